/*
 * Opens a character's message in one of two windows: plain text goes through VantrelGUI, and text
 * with a price through UserInterface.
 */
#include "gameplay/common/npc_message.h"

#include "foundation/util/string_utils.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {

void NpcSays(std::string_view npc, const std::string& text, engine::Callback onClose) {
    VantrelGUI::instance().openMessageWindow("", text, std::string(npc), true, std::move(onClose));
}

void NpcAsksFor(std::string_view npc, const std::string& text, const PriceVO& need,
                engine::Callback onClose) {
    // Turns each typed backslash and n into a real line break; NpcSays passes its text on
    // unchanged.
    UserInterface::Instance().ShowMessageWindow("", StringUtils::Replace(text, "\\n", "\n"), std::string(npc),
                                                true, std::move(onClose), {need});
}

} // namespace brumvale
