/*
 * Checks a laid-out HUD in two passes: the first tests each label for overflow and gathers the
 * parts whose place matters, the second compares their screen rectangles with the screen and with
 * one another.
 */
#pragma once

#include "engine/render/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/group.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>

namespace brumvale {

/// The screens and languages in which the HUD must look right.
inline constexpr std::array<glm::ivec2, 4> kHudScreens{{{800, 500}, {1280, 720}, {2340, 1080}, {1024, 768}}};
inline constexpr std::array kHudLanguages{"en", "de", "ru"};

/// Fails on each text, button, list and hint below `root` that is cut off or that covers another.
inline void ExpectNothingClippedOrCovered(const engine::Node& root) {
    std::vector<engine::Widget*> parts;
    for (engine::Widget* widget : root.GetAllBelow<engine::Widget>(engine::Search::ActiveOnly)) {
        const engine::Node& node = widget->node();
        auto* label = node.Get<engine::Label>();
        EXPECT_FALSE(label && label->Overflows()) << node.Path() << ": " << label->text();
        // What lies in a scrolling list may rightly be out of sight, so only its text is checked
        // for overflow; the list itself still counts as a part.
        const bool scrolls = node.parent()->GetAbove<engine::ScrollView>();
        if (!scrolls && (label || node.Get<engine::Button>() || node.Get<engine::ScrollView>() ||
                         node.name() == "Hint")) {
            parts.push_back(widget);
        }
    }
    for (engine::Widget* part : parts) {
        const engine::Rect rect = part->ScreenRect();
        // The intersection equals the rectangle only when the whole part is on the screen.
        EXPECT_EQ(rect.Intersection(engine::Screen::Get().bounds()), rect)
            << part->node().Path() << " is cut off";
        // Shrunk by one unit a side, so that neighbours may touch: a part from 0 to 100 counts as
        // 1 to 99, and one that starts at 99.5 does not overlap it.
        const engine::Rect core = engine::Insets(1.0f).Inside(rect);
        for (engine::Widget* other : parts) {
            const bool nested = other->node().IsInside(part->node()) || part->node().IsInside(other->node());
            EXPECT_TRUE(nested || !core.Overlaps(other->ScreenRect()))
                << part->node().Path() << " covers " << other->node().Path();
        }
    }
}

} // namespace brumvale
