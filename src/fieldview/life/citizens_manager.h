#pragma once

#include "engine/core/math.h"
#include "field/fwd.h"
#include "fieldview/life/pedestrian_path.h"
#include "foundation/core/singleton.h"

#include <vector>

namespace brumvale {

class AnimatedPedestrians;

/// The pedestrians of the field that is shown: decides when one sets out, from which building and along which
/// path. It outlives game sessions.
class CitizensManager : public Singleton<CitizensManager> {
public:
    using Road = PedestrianStep;
    using Path = PedestrianPath;

    static constexpr int PEDESTRIANS_LIMIT = 40;
    static constexpr float PEDESTRIANS_PER_CROSSWALK = 1.2f;
    /// The longest gap between two starts, in seconds.
    static constexpr float PEDESTRIANS_FREQ = 1.2f;

    /// Call RefreshPaths next.
    void setGameField(const GameFieldPtr& field) { _gameField = field; }
    bool IsFriendField() const { return _isFriendField; }
    void SetIsFriendField(bool isFriendField) { _isFriendField = isFriendField; }
    bool IsPaused() const { return _isPaused; }
    void SetIsPaused(bool paused) { _isPaused = paused; }

    void Initialize();
    /// After a road or a building has come or gone. The pedestrians vanish at once, but the crosswalks are
    /// only listed anew in the next frame, so it is cheap to call for each object of a loading farm.
    void RefreshPaths();
    /// Forgets all pedestrians and crosswalks; the pedestrians go down with their field.
    void Kill();

    /// In the order in which they set out.
    const std::vector<engine::Handle<AnimatedPedestrians>>& pedestrians() const { return _pedestrians; }
    /// Starts one who only crosses there.
    void StartPedestrian(const GameFieldObjectPtr& crosswalk);
    void StartWalkingPedestrian(const Path& path);
    /// Back to the pool; ignores one that is not listed.
    void RemovePedestrian(AnimatedPedestrians& pedestrian);

    /// For debugging: shows the path on the field for a while.
    static void DrawPath(const Path& path, engine::Color color);

    void OnFrame() override;

private:
    void TryToStartPedestrian(const GameField& field);
    AnimatedPedestrians& TakePedestrian();

    std::weak_ptr<GameField> _gameField;
    std::vector<engine::Handle<GameFieldObject>> _crosswalks;
    std::vector<engine::Handle<AnimatedPedestrians>> _pedestrians;
    double _lastPedestrianTime = 0.1;
    bool _crosswalksStale = false;
    bool _initialized = false;
    bool _isFriendField = false;
    bool _isPaused = true;
};

} // namespace brumvale
