#include "fieldview/daylight/object_concealer.h"

#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/render/material.h"
#include "engine/scene/clock.h"
#include "field/object/game_field_object.h"

namespace brumvale {

ObjectConcealer::ObjectConcealer(engine::MaterialPtr normalMaterial, engine::MaterialPtr hiddenMaterial,
                                 float concealSpeed)
    : _normalMaterial(std::move(normalMaterial)), _hiddenMaterial(std::move(hiddenMaterial)),
      _concealSpeed(concealSpeed) {}

void ObjectConcealer::OnCreate() {
    SetProgress(0.0f);
}

void ObjectConcealer::ConcealObjects(const GameFieldObjects& objects) {
    _concealedObjects.reserve(_concealedObjects.size() + objects.size());
    bool concealing = false;
    for (const GameFieldObjectPtr& object : objects) {
        if (object->libraryItem()->id != GameConstants::DIRT) {
            Conceal(object);
            concealing = true;
        }
    }
    // Once for the whole field rather than for each object.
    if (concealing) {
        SetConcealed(true);
    }
}

void ObjectConcealer::ConcealObject(const GameFieldObjectPtr& object) {
    Conceal(object);
    SetConcealed(true);
}

void ObjectConcealer::Conceal(const GameFieldObjectPtr& object) {
    // Only this gives a field object the hidden material, so one that has it is in the list already. A new
    // picture comes with the normal material, and its object is listed again here, which does no harm.
    if (!object || object->Material() == _hiddenMaterial) {
        return;
    }
    _concealedObjects.emplace_back(object);
    SetGameFieldObjectMaterial(object, _hiddenMaterial);
}

void ObjectConcealer::RevealAll() {
    for (const std::weak_ptr<GameFieldObject>& object : std::exchange(_concealedObjects, {})) {
        SetGameFieldObjectMaterial(object.lock(), _normalMaterial);
    }
    SetConcealed(false);
}

void ObjectConcealer::RevealObject(const GameFieldObjectPtr& object) {
    std::erase_if(_concealedObjects, [&](const std::weak_ptr<GameFieldObject>& concealed) {
        return !concealed.owner_before(object) && !object.owner_before(concealed);
    });
    SetGameFieldObjectMaterial(object, _normalMaterial);
}

void ObjectConcealer::SetGameFieldObjectMaterial(const GameFieldObjectPtr& object,
                                                 const engine::MaterialPtr& material) {
    if (object) {
        object->SetMaterial(material);
    }
}

void ObjectConcealer::SetConcealed(bool concealed) {
    _concealed = concealed;
    UpdateEnabled();
}

void ObjectConcealer::SetProgress(float progress) {
    _progress = engine::Clamp01(progress);
    _hiddenMaterial->SetFloat("_Progress", _progress);
    UpdateEnabled();
}

void ObjectConcealer::UpdateEnabled() {
    SetEnabled(_concealed ? _progress < 1.0f : _progress > 0.0f);
}

void ObjectConcealer::OnFrame() {
    SetProgress(_progress + (_concealed ? _concealSpeed : -_concealSpeed) * engine::Time().delta);
}

void ObjectConcealer::OnLateFrame() {
    if (_concealedObjects.empty()) {
        SetProgress(0.0f);
    }
}

} // namespace brumvale
