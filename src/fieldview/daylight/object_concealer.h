#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "field/fwd.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brumvale {

/// Fades the field's objects while the player holds one in hand, and brings them back at once afterwards.
/// Concealing an object that is concealed already costs only a look at its material, so that the whole field
/// can be concealed again each time the next object is taken in hand.
///
/// Giving a large field the hidden material at once would cost a frame or more, yet only a part of it is on
/// the screen. So the objects that can be seen get it at once, and the others wait: each gets it at the end
/// of the frame in which it may come into view, and a hundred others a frame, few enough that the frames
/// after the first, which may still be busy with a closing window, gain little. No object is ever drawn
/// unconcealed while the field is concealed, and once none waits, the objects concealed and their order are
/// those of concealing them all at once. The one difference: a new picture brings back the normal material,
/// and an object whose picture changes while it waits is concealed in its turn all the same.
class ObjectConcealer : public engine::Component {
public:
    static constexpr float kDefaultConcealSpeed = 0.1f;
    /// How many waiting objects that are out of sight get the hidden material in a frame, unless told.
    static constexpr int kConcealedAFrame = 100;

    /// `concealSpeed` is the progress made in a second.
    ObjectConcealer(engine::MaterialPtr normalMaterial, engine::MaterialPtr hiddenMaterial,
                    float concealSpeed = kDefaultConcealSpeed);

    /// Leaves out dirt, and the objects that are concealed already. Those out of sight wait their turn. One
    /// named twice in `objects` is listed twice, which does no harm: it is given each material twice.
    void ConcealObjects(const GameFieldObjects& objects);
    void ConcealObject(const GameFieldObjectPtr& object);
    void RevealAll();
    void RevealObject(const GameFieldObjectPtr& object);
    /// Gives the hidden material to the waiting objects that may be seen now, and to a few others. Called at
    /// the end of each frame, once the camera has moved.
    void ConcealWaiting();
    void SetConcealedAFrame(int count) { _concealedAFrame = count; }
    /// Whether some objects still wait for the hidden material.
    bool waiting() const { return _waiting > 0; }
    /// The objects concealed, in the order concealed; those that wait are left out.
    GameFieldObjects ConcealedObjects() const;
    static void SetGameFieldObjectMaterial(const GameFieldObjectPtr& object,
                                           const engine::MaterialPtr& material);

    void SetConcealed(bool concealed);
    /// How far the fade has come, in 0..1.
    float Progress() const { return _progress; }
    void SetProgress(float progress);
    /// What concealed objects are drawn with.
    const engine::MaterialPtr& HiddenMaterial() const { return _hiddenMaterial; }

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    struct Concealed {
        std::weak_ptr<GameFieldObject> object;
        bool waiting = false;
    };
    /// One that waits, apart from the list, so that the walk at the end of each frame reads little. There is
    /// a record for each listed object that waits, and for no other.
    struct Waiting {
        /// Where in the world its pictures may be drawn.
        engine::Rect reach;
        /// In the list.
        std::uint32_t place = 0;
    };

    /// Gives one object the hidden material and lists it, leaving the mode as it is.
    void Conceal(const GameFieldObjectPtr& object);
    /// Gives an object the hidden material now, unless it has been taken in hand since it was listed.
    void ConcealNow(const GameFieldObjectPtr& object);
    /// Those that may be seen, and `budget` others.
    void ConcealWaiting(int budget);
    /// Gives the hidden material to those gathered in `_seen`, in order, but for those taken in hand since
    /// they were listed, and empties it. The caller holds them.
    void ConcealSeen();
    void UpdateEnabled();

    engine::MaterialPtr _normalMaterial;
    engine::MaterialPtr _hiddenMaterial;
    float _concealSpeed;
    int _concealedAFrame = kConcealedAFrame;
    /// In the order concealed, those that wait included.
    std::vector<Concealed> _concealedObjects;
    /// In the order of the list.
    std::vector<Waiting> _waitingObjects;
    /// Those of the call under way that are given the hidden material at once; kept to keep its room.
    std::vector<GameFieldObject*> _seen;
    int _waiting = 0;
    float _progress = 0.0f;
    bool _concealed = false;
};

} // namespace brumvale
