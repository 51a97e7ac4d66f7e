#pragma once

#include "fieldview/effects/effect_factory_item.h"

#include <string>

namespace brumvale {

/// A mission's progress, which flies up from the missions button.
class ProgressCounter : public EffectFactoryItem {
public:
    void ShowProgress(const std::string& text);
};

} // namespace brumvale
