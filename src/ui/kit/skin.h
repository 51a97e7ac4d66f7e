#pragma once

// Every colour, font, frame and measure of the interface. The pictures are drawn from data/art/ui_skin.art.

#include "engine/render/fwd.h"
#include "engine/text/text_style.h"

#include <string_view>

namespace brumvale::skin {

using engine::Color;

/// What a button, a bar or a badge means.
enum class Tone {
    Primary, ///< green: go ahead
    Gold,    ///< costs premium currency, or is a reward
    Info,    ///< blue: another way on
    Danger,  ///< red: cannot be undone
    Quiet,   ///< tan: cancel, back
    Disabled
};

/// The canvas is never smaller than this, in the units that all measures are in.
inline constexpr engine::Vec2 kReferenceSize{1152.0f, 720.0f};
inline constexpr float kGap = 14.0f;
inline constexpr float kSmallGap = 6.0f;
/// Room inside a list's clipping edge for the badges and tags of its items.
inline constexpr float kListMargin = 6.0f;
inline constexpr float kButtonHeight = 64.0f;
inline constexpr float kIconSize = 38.0f;
inline constexpr float kSlotSize = 96.0f;
inline constexpr float kPortraitSize = 208.0f;
inline constexpr float kParagraphWidth = 460.0f;

inline constexpr Color kInk = Color::Hex(0x63401E);
inline constexpr Color kFaintInk = Color::Hex(0x94734A);
inline constexpr Color kDarkInk = Color::Hex(0x4A2C14);
inline constexpr Color kGoodInk = Color::Hex(0x3A8A1E);
inline constexpr Color kBadInk = Color::Hex(0xC93A2A);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
/// For an outlined text.
inline constexpr Color kAlarm = Color::Hex(0xFF6A55);
/// Tints: of a sign that leads from one thing to the next, and of a kDisc that stands for water.
inline constexpr Color kRowArrow = Color::Hex(0xFFC93C);
inline constexpr Color kWaterTint = Color::Hex(0x8CCBFF);
inline constexpr Color kFader = Color::Hex(0x0C1408, 0.55f);

struct Font {
    engine::TextStyle style;
    Color color;
};

/// Both kinds shrink by up to a third when they are short of room.
constexpr Font Plain(float size, Color color = kInk) {
    return {{.size = size, .minSize = size * 2 / 3}, color};
}

/// White in a dark outline: legible on anything, the field included.
constexpr Font Outlined(float size, Color outline = kDarkInk) {
    return {{.size = size, .minSize = size * 2 / 3, .outlineWidth = size / 10, .outlineColor = outline},
            kWhite};
}

inline constexpr Font kTitle = Outlined(32, Color::Hex(0x7A2114));
inline constexpr Font kHeading = Plain(27, kDarkInk);
inline constexpr Font kBody = Plain(23);
inline constexpr Font kCaption = Plain(19, kFaintInk);
inline constexpr Font kNumber = Outlined(24);
inline constexpr Font kSmallNumber = Outlined(19);

// Nine-slice frames
inline constexpr const char* kDialog = "ui/dialog";
inline constexpr const char* kPage = "ui/page";
inline constexpr const char* kRibbon = "ui/ribbon";
inline constexpr const char* kCard = "ui/card";
inline constexpr const char* kCardSelected = "ui/card_selected";
inline constexpr const char* kCardLocked = "ui/card_locked";
inline constexpr const char* kCardGold = "ui/card_gold";
inline constexpr const char* kWell = "ui/well";
/// Drawn over a picture, which it frames and rounds off.
inline constexpr const char* kInsetFrame = "ui/inset_frame";
inline constexpr const char* kSlot = "ui/slot";
inline constexpr const char* kDarkPlate = "ui/dark";
inline constexpr const char* kBubble = "ui/bubble";
inline constexpr const char* kPopup = "ui/popup";
inline constexpr const char* kTab = "ui/tab";
inline constexpr const char* kTabSelected = "ui/tab_selected";
inline constexpr const char* kTrack = "ui/track";
inline constexpr const char* kThumb = "ui/thumb";
inline constexpr const char* kDivider = "ui/divider";

// Pictures
inline constexpr const char* kBubbleTail = "ui/bubble_tail";
inline constexpr const char* kPopupTail = "ui/popup_tail";
inline constexpr const char* kPortrait = "ui/portrait";
inline constexpr const char* kDisc = "ui/disc";
inline constexpr const char* kRays = "ui/rays";
inline constexpr const char* kKnob = "ui/knob";
inline constexpr const char* kHoldRing = "ui/hold_ring";

// Signs for buttons
inline constexpr const char* kCross = "ui/cross";
inline constexpr const char* kPlus = "ui/plus";
inline constexpr const char* kMinus = "ui/minus";
inline constexpr const char* kTick = "ui/tick";
inline constexpr const char* kInfo = "ui/info";
inline constexpr const char* kLens = "ui/lens";
inline constexpr const char* kLock = "ui/lock";
inline constexpr const char* kArrowLeft = "ui/arrow_left";
inline constexpr const char* kArrowRight = "ui/arrow_right";
inline constexpr const char* kArrowUp = "ui/arrow_up";
inline constexpr const char* kArrowDown = "ui/arrow_down";

// Icons that the kit itself needs; SpritesList has the rest.
inline constexpr const char* kMoneyIcon = "icons/real_medium";
inline constexpr const char* kOilIcon = "icons/oil_medium";

/// The packaged picture of that path; a missing one is logged. Null for the empty path.
engine::SpritePtr Find(std::string_view path);

/// The pictures that come in every tone.
enum class Shape { Button, Round, Fill, Badge };
engine::SpritePtr Find(Shape shape, Tone tone);
/// For a text on a picture of that tone.
Font FontOn(Tone tone, float size = 25.0f);

} // namespace brumvale::skin
