#pragma once

#include <optional>

#include "ui/kit/kit.h"

// The kit's builders for what lies over the field. The pictures are drawn from data/art/hud.art.
namespace brumvale::kit {

/// Between the HUD and the edge of the screen.
inline constexpr float kHudMargin = 14.0f;
/// The strip along the top that the counters and the fuel timer take up.
inline constexpr float kHudTopBarHeight = 100.0f;
/// The room for the amount in a RefillGauge.
inline constexpr float kGaugeTextWidth = 108.0f;
inline constexpr float kHudButtonSize = 100.0f;
inline constexpr float kHudMainButtonSize = 120.0f;
/// How far the name plate of a HudButton hangs below its key.
inline constexpr float kHudCaptionDrop = 12.0f;
/// The panels of the other modes stand this far up, clear of where the row of buttons along the foot of the
/// screen is in use mode: a tap meant for one of those must not land on them.
inline constexpr float kModePanelFoot = kHudMargin + kHudCaptionDrop + kHudMainButtonSize + 2 * kHudMargin;

/// Keeps the element's label at the text of that id, also when the texts are loaded later.
Element Translated(Element text, std::string id);

/// A text in a box of a fixed size, which therefore can change without anything being laid out again.
Element Readout(float width, const skin::Font& font = skin::kNumber);

/// A golden key around a face, which is its child "Icon".
Element HudKey(Element face, float size, engine::Callback onClick);
/// A key with a picture, and a "Caption" on a plate that is as wide as the key.
Element HudButton(std::string_view icon, std::string captionId, engine::Callback onClick,
                  float size = kHudButtonSize);

/// The frame of a counter: a dark well whose left end lies under its "Icon", with `content` in between.
/// Gives a RollingNumber, at whose rise the icon jumps, as it does at the trigger "Pulse".
Element Gauge(Element icon, Element content, float width);
/// A gauge that is a button for getting more, and says so with a plus.
Element RefillGauge(std::string_view icon, Element content, engine::Callback onClick);

/// Makes the node a framed row at the bottom of the screen that begins with that icon and slides in and out.
Element ModeBar(engine::Node& node, std::string_view icon);
/// The round "Confirm" and "Cancel" buttons of the mode panels.
Element ConfirmKey(engine::Callback onClick);
Element CancelKey(engine::Callback onClick);

/// Puts the widget's pivot on that screen point, or as near to it as leaves the widget inside its parent and
/// clear of the counters, and, with `clearOfButtonRow`, of the use mode's row of buttons. Where the top of
/// the screen would push it down from the point, and a point below is given, its top goes to that point
/// instead.
void StandInSight(engine::Widget& widget, engine::Vec2 screenPoint,
                  std::optional<engine::Vec2> pointBelow = std::nullopt, bool clearOfButtonRow = false);

/// A line of advice, through which the pointer passes. Gives engine::Label.
Element Hint(Element text);
/// A hand that shows, again and again, a drag by that much from where it is pinned.
Element DragDemo(engine::Vec2 way);

/// An arrow whose tip bobs over its parent's middle. Gives engine::Image.
Element BobbingArrow(float scale);

} // namespace brumvale::kit
