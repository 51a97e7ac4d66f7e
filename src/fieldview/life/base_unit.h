#pragma once

#include "fieldview/life/unit_template.h"

#include <memory>

namespace brumvale {

class BaseUnitAction;

/// One animal: its kind, its body and the one action that it follows. While it moves it still counts as
/// standing on the cell that it left.
class BaseUnit {
public:
    BaseUnit(std::string animalType, UnitTemplate& model);
    ~BaseUnit();

    /// The depth places it among the pieces that stand on the ground.
    static engine::Vec3 IsoCoordinatesToWorld(float isoX, float isoY);

    const std::string& UnitType() const { return _animalType; }
    UnitTemplate& Model() const { return *_model; }

    Cell PositionIso() const { return _positionIso; }
    void SetPositionIso(Cell cell);
    /// Shows it that far from its cell.
    void SetOffsetIso(engine::Vec2 offset);

    void StartAction(std::unique_ptr<BaseUnitAction> action);
    void CancelCurrentAction();
    bool HasAction() const;
    void OnUpdate();

private:
    std::string _animalType;
    engine::Handle<UnitTemplate> _model;
    std::unique_ptr<BaseUnitAction> _activeAction;
    Cell _positionIso;
};

} // namespace brumvale
