#pragma once

#include "content/records/constants.h"
#include "content/records/price_vo.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/delegate.h"

#include <string>

namespace brumvale {

/// A character explains something, in a message without a title that opens over the current window.
///
///     NpcSays(NPC::FOREMAN, VantrelTexts::TXT_NO_COMMERCE);
void NpcSays(std::string_view npc, const std::string& text, engine::Callback onClose = {});
/// The same over the amount that the player lacks.
void NpcAsksFor(std::string_view npc, const std::string& text, const PriceVO& need, engine::Callback onClose);

} // namespace brumvale
