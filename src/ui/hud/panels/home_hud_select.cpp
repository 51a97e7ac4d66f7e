/*
 * Builds the edit mode bar, whose confirm button emits ConfirmClick; Build must run before
 * SetIntroText, which writes to the heading handle that Build fills.
 */
#include "ui/hud/panels/home_hud_select.h"

#include "ui/hud/hud_kit.h"

namespace brumvale {

void HomeHudSelect::Build() {
    using namespace kit;
    const Element done = IconButton(skin::kTick, " ", Tone::Primary, {this, [this] { ConfirmClick.Emit(); }});
    ModeBar(node(), "hud/edit")
        .Add(Translated(Heading(), "TXT_BUILDING_PANEL_INTRO").Into(_introText),
             Translated(done, "TXT_HUD_DONE").Named("Confirm"));
}

void HomeHudSelect::SetIntroText(const std::string& text) {
    _introText->SetText(text);
}

} // namespace brumvale
