#pragma once

#include "field/extensions/game_field_object_extension.h"

#include <string>

namespace brumvale {

/// Joins a fence, a hedge or a trail to its like on its four sides, and shows the shape that this makes.
class GameFieldObjectConnectable : public GameFieldObjectExtension {
public:
    enum class ConnectionState {
        Center,
        Vertical,
        Horizontal,
        Impasse_left,
        Impasse_top,
        Impasse_right,
        Impasse_bottom,
        Corner_left,
        Corner_top,
        Corner_right,
        Corner_bottom,
        Straight_top,
        Straight_bottom,
        Straight_left,
        Straight_right,
        Single,
    };

    explicit GameFieldObjectConnectable(GameFieldObject& owner);

    /// Link or unlink the object and reshape it and its neighbours. Both ignore what is not connectable.
    static void onObjectAdded(const GameFieldObjectPtr& obj, const GameField& field);
    static void onObjectRemoved(const GameFieldObjectPtr& obj, const GameField& field);

    /// The shape of a piece that is linked on these sides.
    static ConnectionState ShapeFor(bool nw, bool ne, bool se, bool sw);
    /// The item's picture of that shape, or else its own.
    static std::string UrlFor(const LibraryItem& item, ConnectionState state);

    ConnectionState CurrentState() const { return _currentState; }
    void SetState(ConnectionState state);
    /// Whether that is a connectable object of the same item or of a sibling.
    bool isConnectableTo(const GameFieldObjectPtr& obj) const;
    /// Takes the shape of its links; with `recursive` its neighbours do too.
    void updateObjectsAround(bool recursive);

    /// The linked neighbours at x - 1, y - 1, past its far x and past its far y; always set in pairs.
    engine::Handle<GameFieldObjectConnectable> nw, ne, se, sw;

private:
    void SetLinks(const GameField& field, bool linked);

    ConnectionState _currentState = ConnectionState::Center;
};

} // namespace brumvale
