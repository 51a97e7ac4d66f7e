#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "field/fwd.h"

#include <memory>
#include <vector>

namespace brumvale {

/// Fades the field's objects while the player holds one in hand, and brings them back at once afterwards.
/// Concealing an object that is concealed already costs only a look at its material, so that the whole field
/// can be concealed again each time the next object is taken in hand.
class ObjectConcealer : public engine::Component {
public:
    static constexpr float kDefaultConcealSpeed = 0.1f;

    /// `concealSpeed` is the progress made in a second.
    ObjectConcealer(engine::MaterialPtr normalMaterial, engine::MaterialPtr hiddenMaterial,
                    float concealSpeed = kDefaultConcealSpeed);

    /// Leaves out dirt, and the objects that are concealed already.
    void ConcealObjects(const GameFieldObjects& objects);
    void ConcealObject(const GameFieldObjectPtr& object);
    void RevealAll();
    void RevealObject(const GameFieldObjectPtr& object);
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
    /// Gives one object the hidden material and lists it, leaving the mode as it is.
    void Conceal(const GameFieldObjectPtr& object);
    void UpdateEnabled();

    engine::MaterialPtr _normalMaterial;
    engine::MaterialPtr _hiddenMaterial;
    float _concealSpeed;
    /// In the order concealed.
    std::vector<std::weak_ptr<GameFieldObject>> _concealedObjects;
    float _progress = 0.0f;
    bool _concealed = false;
};

} // namespace brumvale
