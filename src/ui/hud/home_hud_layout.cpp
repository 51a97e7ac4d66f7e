/*
 * Builds the home HUD's widget tree in code and fills the handles that the rest of HomeHud works
 * through. Build runs the steps in turn: the bottom row, the side column, the counters, the mode
 * panels and then the animations, after which it gathers the buttons and applies the current mode.
 * Into stores an element in a handle, while Named gives it the name by which paths such as
 * "UseMode/MissionsButton" find it, so changing a name also means changing the paths that use it.
 * The last step prepares glyphs and kerning for the windows that open from here.
 */
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/text/font.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "missions/events/game_event_button.h"
#include "missions/ui/mission_progress_badge.h"
#include "shop/safe/safe_hud_element.h"
#include "shop/window/shop_window_item.h"
#include "ui/facade/templates_list.h"
#include "ui/hud/counters/experience_counter.h"
#include "ui/hud/counters/oil_counter.h"
#include "ui/hud/counters/rolling_number.h"
#include "ui/hud/counters/trip_timer.h"
#include "ui/hud/home_hud.h"
#include "ui/hud/hud_kit.h"
#include "ui/hud/panels/home_hud_quick_plant.h"
#include "ui/hud/panels/info_panel.h"
#include "ui/hud/panels/sliding_panel.h"
#include "ui/kit/skin.h"

#include <array>

namespace brumvale {
namespace {

using namespace kit;

constexpr float kButtonGap = 12.0f;
constexpr float kSettingsSize = 66.0f;
/// The progress badge stands above the missions button, but begins past its middle, where the small help
/// arrow over the button would cover the badge's first words.
constexpr float kProgressBadgeLeft = kHudMargin + kHudMainButtonSize * 0.75f;

// A gauge whose text follows its RollingNumber: each Rolled value is written to the "Amount" label
// as a plain decimal, so 1500 reads "1500" with no separators. The RollingNumber is the one that
// Gauge adds to the node, which is why Get finds it here and why the caller can store the result
// in a RollingNumber handle.
Element BalanceGauge(std::string_view icon, engine::Callback onClick) {
    const Element amount = Readout(kGaugeTextWidth).Named("Amount");
    const Element gauge = RefillGauge(icon, amount, std::move(onClick));
    auto* text = &amount.Get<engine::Label>();
    gauge.Get<RollingNumber>().Rolled.Add(
        {text, [text](std::int64_t value) { text->SetText(std::to_string(value)); }});
    return gauge;
}

/// A part that builds itself, under `parent`.
template <class T>
Element Part(engine::Node& parent, engine::Handle<T>& handle) {
    // The handle refers to the component, while the returned Element wraps its node. The caller
    // can therefore go on naming, pinning or hiding the part without losing typed access to it.
    handle = TemplatesList::Instantiate<T>(parent);
    return Element(handle->node());
}

/// The fonts of the windows that open most, the shop's above all.
constexpr std::array kWindowFonts{skin::kTitle,    skin::kHeading,     skin::kBody,        skin::Plain(21),
                                  skin::Plain(20), skin::Plain(18),    skin::Outlined(25), skin::Outlined(21),
                                  skin::kNumber,   skin::Outlined(17), skin::Outlined(16)};
/// Prices and amounts are set from them, and few texts hold them all.
constexpr std::u32string_view kDigits = U"0123456789";
/// Amounts such as "12/50" pair every digit with every other.
constexpr std::u32string_view kAmountLetters = U"0123456789/ ";

} // namespace

// The glyphs depend on the canvas's scale factor, so the HUD must already stand below a Canvas.
// Without one this returns early, and the kerning is left unprepared too.
void HomeHud::PrepareWindowGlyphs() {
    const auto* canvas = node().GetAbove<engine::Canvas>();
    if (!canvas) {
        return;
    }
    // The digits are added separately because amounts are put together at run time and need not
    // occur in the texts.
    const std::u32string letters = VantrelTexts::Letters() + std::u32string(kDigits);
    for (const skin::Font& font : kWindowFonts) {
        engine::Label::PrepareGlyphs(letters, font.style, canvas->scaleFactor());
    }
    // The shop's cards show their prices in a size of their own.
    engine::Label::PrepareGlyphs(kDigits, PriceFont(ShopWindowItem::kPriceIconSize).style,
                                 canvas->scaleFactor());
    std::vector<engine::Font::Pair> pairs = VantrelTexts::LetterPairs();
    // The twelve characters give 12 × 12 = 144 ordered pairs, so both "1/" and "/1" are covered.
    // They are added to the pairs that the texts already use.
    for (const char32_t left : kAmountLetters) {
        for (const char32_t right : kAmountLetters) {
            pairs.emplace_back(left, right);
        }
    }
    engine::Scene::Get<engine::Font>().PrepareKerning(pairs);
}

// The order matters: the animations address nodes that BuildUseMode creates, and the search for
// buttons has to follow every step that adds some, or the late ones would be absent from _buttons.
// ApplyMode comes after the panels it may need exist.
void HomeHud::Build() {
    engine::Widget::Of(node()).Stretch();
    BuildUseMode();
    BuildSideButtons();
    BuildCounters();
    BuildPanels();
    BuildAnimations();
    for (engine::Button* button : node().GetAllBelow<engine::Button>()) {
        _buttons.emplace_back(button);
    }
    ApplyMode();
    PrepareWindowGlyphs();
}

void HomeHud::BuildCounters() {
    // The star is taller than the gauges, and sticks out beyond the end of its own.
    constexpr engine::Insets kMargins(kHudMargin + 6, kHudMargin + 8, kHudMargin, 0);
    const Element row = Row(ExperienceCounter::Create().Into(_experience), Spacer(),
                            OilCounter::Create({this, &HomeHud::OnFuelClick}).Named("FuelButton").Into(_oil),
                            BalanceGauge("content/icons/item_coin", {this, &HomeHud::OnBankClick})
                                .Named("CoinsButton")
                                .Into(_coins),
                            BalanceGauge("content/icons/item_money", {this, &HomeHud::OnBankClick})
                                .Named("BankButton")
                                .Into(_real));
    row.Named("Counters").Gap(20).Pad(kMargins).Pin(anchor::kTop).Under(node());
    // Pin ties the row to one point at the top. Anchoring it to both top corners instead lets it
    // span the HUD's width, which gives the Spacer room to push the fuel and balance gauges to the
    // right.
    row.widget().SetAnchors(anchor::kTopLeft, anchor::kTopRight);
}

void HomeHud::BuildUseMode() {
    // The negative fill lets the glow reach 42 units beyond the button on every side. It passes
    // the pointer through, so that this larger area does not take clicks meant for its neighbours.
    const Element glow = Element::Create("Hilighter").Frame("hud/glow").Fill(-42).PassPointer().Hidden();
    const Element missions = HudButton("hud/missions", "TXT_MISSIONS_LIST_WINDOW",
                                       {this, &HomeHud::OnMissionsClick}, kHudMainButtonSize)
                                 .Add(glow.Into(_missionButtonHilighter), CountBadge().Into(_missionsBadge))
                                 .Hidden(VantrelGlobals::FIELD_MISSIONS_ENABLED);
    // As the first child the glow lies behind the key's face, icon and caption, though it was
    // added after them.
    glow.node().MoveToFirst();
    const Element shop =
        HudButton("hud/shop", "TXT_SHOP_TITLE", {this, &HomeHud::OnShopClick}, kHudMainButtonSize)
            .Add(CountBadge().Into(_shopBadge));
    const Element row =
        Row(missions.Named("MissionsButton").Into(MissionsButton),
            HudButton("hud/friends", "TXT_FRIENDS_WINDOW_TITLE", {this, &HomeHud::OnFriendsClick})
                .Named("FriendsButton")
                .Into(FriendsButton),
            HudButton("hud/trips", "TXT_TRIPS_TITLE", {this, &HomeHud::OnTripsClick}).Named("TripsButton"),
            Spacer(),
            HudButton("hud/roads", "TXT_HUD_ROADS", {this, &HomeHud::OnRoadsClick})
                .Named("RoadsButton")
                .Into(RoadsButton),
            HudButton("hud/edit", "TXT_HUD_EDIT", {this, &HomeHud::OnEditClick}).Named("EditButton"),
            HudButton("hud/warehouse", "TXT_INVENTORY_TITLE", {this, &HomeHud::OnInventoryClick})
                .Named("InventoryButton")
                .Into(InventoryButton),
            shop.Named("ShopButton").Into(ShopButton));
    row.Named("UseMode")
        .Gap(kButtonGap)
        .AlignItems(Align::End)
        .Pad({kHudMargin, 0, kHudMargin, kHudMargin + kHudCaptionDrop});
    row.Pin(anchor::kBottom).Under(node()).With<SlidingPanel>(engine::Vec2(0, -150)).Into(_useMode);
    row.widget().SetAnchors(anchor::kBottomLeft, anchor::kBottomRight);

    // The badge is a child of the row, so it slides away together with the buttons.
    Part(row.node(), _missionProgressBadge)
        .Pin(anchor::kBottomLeft, {kProgressBadgeLeft, kHudMainButtonSize + 48});
}

// The event and safe faces are first instantiated under the HUD, then wrapped in keys and taken
// into the column. Each has two handles: _gameEventButton and _safeHudElement reach the face's
// content, while _eventButton and _safeButton hold the whole key. Showing or hiding must go
// through the latter, or an empty key would stay behind. Both keys start hidden.
void HomeHud::BuildSideButtons() {
    const Element event =
        HudKey(Part(node(), _gameEventButton), kHudButtonSize, {this, &HomeHud::OnEventClick});
    const Element safe = HudKey(Part(node(), _safeHudElement), kHudButtonSize, {this, &HomeHud::OnSafeClick});
    Column(
        HudKey(Icon("hud/settings", kSettingsSize * 0.72f), kSettingsSize, {this, &HomeHud::OnSettingsClick})
            .Named("SettingsButton"),
        safe.Named("SafeButton").Into(_safeButton).Hidden(),
        event.Named("EventButton").Into(_eventButton).Hidden())
        .Named("SideButtons")
        .Gap(kButtonGap)
        .AlignItems(Align::Start)
        .Pin(anchor::kTopLeft, {kHudMargin, -kHudTopBarHeight})
        .Under(node())
        .With<SlidingPanel>(engine::Vec2(-120, 0))
        .Into(_sideButtons);
}

void HomeHud::BuildPanels() {
    Part(node(), _tripTimer).Pin(anchor::kTopRight, {-kHudMargin, -kHudTopBarHeight}).Hidden();
    Part(node(), _buildModeSelect).Named("BuildingModeSelect");
    Part(node(), _buildModeRoad).Named("BuildingModeRoad");
    Part(node(), _buildMode).Named("BuildingModeBar");
    Part(node(), _quickPlantPanel).Named("QuickPlant");
    Part(node(), _infoPanel);
}

// The paths are relative to the HUD's node, and "Icon" is the name that HudKey gives to a key's
// face. "MissionsHilight" has a layer of its own, so the looping highlight and the short
// "MissionsPop" can play together. In each 2.4 s cycle the icon shakes for the first 0.55 s and
// then rests for 1.85 s, while the glow keeps turning and pulsing.
void HomeHud::BuildAnimations() {
    using namespace engine::anim;
    const std::string button = "UseMode/MissionsButton";
    const std::string glow = button + "/Hilighter";
    constexpr float kCycle = 2.4f;
    _animator = Animate(
        node(),
        {State("MissionsPop", Scale({{0, 1}, {0.12f, 1.14f, Ease::Out}, {0.45f, 1, Ease::OutBack}}, button)),
         State("MissionsHilight", Rotate({{0, 0}, {kCycle, -60}}, glow), Scale(Wave(0.07f, kCycle, 1), glow),
               Rotate({{0, 0}, {0.1f, 9}, {0.25f, -9}, {0.4f, 6}, {0.55f, 0}}, button + "/Icon"))
             .OnLayer("Hilight")
             .Loop()});
}

} // namespace brumvale
