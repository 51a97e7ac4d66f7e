#pragma once

#include "engine/widgets/fwd.h"
#include "fieldview/effects/effect_factory_item.h"

#include <string>

namespace brumvale {

/// A mission's progress, which flies up from the missions button.
class ProgressCounter : public EffectFactoryItem {
public:
    ProgressCounter();

    void ShowProgress(const std::string& text);

    using EffectFactoryItem::OnCreate;
    void OnCreate() override;

private:
    engine::Handle<engine::Label> _text;
};

} // namespace brumvale
