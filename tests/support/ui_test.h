#pragma once

#include "content/catalogue/library.h"
#include "content/reset.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/input/input.h"
#include "engine/platform/system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/text/text_block.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/loading/assets_manager_new.h"
#include "missions/help/tutorial_arrow.h"
#include "support/engine_test.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <utility>

namespace brumvale {

/// Adds to a fixture the means to press windows and to look at them.
template <class Fixture>
class WithWindows : public Fixture {
protected:
    using Fixture::Fixture;
    using Fixture::Shot;
    using Fixture::Step;

    /// Lets windows finish their animations and pictures arrive.
    void Settle() {
        constexpr int kFrames = 30;
        for (int frame = 0; frame < kFrames; ++frame) {
            AssetsManager::instance().update();
            Step();
        }
    }

    /// The node of the top window; throws when none is open.
    engine::Node& Top() const {
        const StackItem* top = windows.CurrentStackItem();
        return *engine::Handle(top ? top->WindowNode() : nullptr);
    }

    /// The active node of that name in the top window; throws when there is none.
    engine::Node& Part(std::string_view name) const {
        return *engine::Handle(Top().FindByName(name, engine::Search::ActiveOnly));
    }

    static std::vector<std::string> TextsOf(const engine::Node& node) {
        std::vector<std::string> texts;
        for (const engine::Label* label : node.GetAllBelow<engine::Label>(engine::Search::ActiveOnly)) {
            texts.push_back(label->PlainText());
        }
        return texts;
    }

    void Tap(engine::Vec2 point) {
        input.PressMouse(point);
        Step();
        input.ReleaseMouse(point);
        Step();
    }

    void Tap(engine::Node& node) { Tap(engine::Widget::Of(node).ScreenRect().center()); }

    /// Fails on a text that overflows, sticks out of its parent or shows a text id, a marker or a gap of
    /// blanks between words, on the picture
    /// that stands in for a missing one and on a button off the screen. Saves "<name>.png" if BRUMVALE_SHOTS
    /// names a folder.
    void ExpectTidy(const engine::Node& root, const std::string& name) {
        if (const char* folder = std::getenv("BRUMVALE_SHOTS")) {
            Shot(std::filesystem::path(folder) / (name + ".png"));
        }
        for (engine::Label* label : root.GetAllBelow<engine::Label>(engine::Search::ActiveOnly)) {
            EXPECT_FALSE(label->Overflows()) << name << ": " << label->text();
            EXPECT_THAT(label->PlainText(), testing::Not(testing::ContainsRegex("TXT_|item_|[{}\\]")))
                << name << ": " << label->node().Path();
            EXPECT_THAT(label->PlainText(), testing::Not(testing::ContainsRegex("[^ ]  +[^ ]")))
                << name << ": a gap of blanks in " << label->text();
            EXPECT_TRUE(WithinItsParent(label->widget())) << name << ": " << label->text();
        }
        const engine::SpritePtr& missing = AssetsManagerNew::Instance().DefaultSprite();
        for (const engine::Image* image : root.GetAllBelow<engine::Image>(engine::Search::ActiveOnly)) {
            const engine::SpritePtr& sprite = image->sprite();
            EXPECT_FALSE(image->enabled() && sprite && sprite->texture() == missing->texture() &&
                         sprite->name() == missing->name())
                << name << ": " << image->node().Path();
        }
        for (const engine::Button* button : root.GetAllBelow<engine::Button>(engine::Search::ActiveOnly)) {
            const engine::Rect rect = button->widget().ScreenRect();
            const bool onScreen = rect.Intersection(engine::Screen::Get().bounds()) == rect;
            EXPECT_TRUE(onScreen || button->node().GetAbove<engine::ScrollView>())
                << name << ": " << button->node().Path();
            for (engine::Label* label : root.GetAllBelow<engine::Label>(engine::Search::ActiveOnly)) {
                EXPECT_FALSE(Covers(*button, *label))
                    << name << ": " << button->node().Path() << " covers " << label->text();
            }
        }
        ExpectButtonsApart(root, name);
        ExpectSpeechFillsItsBubble(root, name);
        ExpectArrowCoversNothing(root, name);
    }

    /// Two buttons, neither inside the other, do not lie over each other: a button too wide for its card
    /// reaches over its neighbour's. Only buttons of the same list are compared, as a notice may stand over a
    /// list by design, and a backdrop that takes taps anywhere lies under all of them.
    static void ExpectButtonsApart(const engine::Node& root, const std::string& name) {
        constexpr float kTolerance = 2.0f;
        const std::vector<engine::Button*> buttons =
            root.GetAllBelow<engine::Button>(engine::Search::ActiveOnly);
        for (std::size_t first = 0; first < buttons.size(); ++first) {
            for (std::size_t second = first + 1; second < buttons.size(); ++second) {
                const engine::Node& one = buttons[first]->node();
                const engine::Node& other = buttons[second]->node();
                if (IsBackdrop(*buttons[first]) || IsBackdrop(*buttons[second]) || one.IsInside(other) ||
                    other.IsInside(one) ||
                    one.GetAbove<engine::ScrollView>() != other.GetAbove<engine::ScrollView>()) {
                    continue;
                }
                const engine::Rect shared = buttons[first]->widget().ScreenRect().Intersection(
                    buttons[second]->widget().ScreenRect());
                EXPECT_FALSE(shared.width() > kTolerance && shared.height() > kTolerance)
                    << name << ": " << one.Path() << " lies over " << other.Path();
            }
        }
    }

    /// A bubble is as wide as the row that holds it: a long text in it should use that width, not stand in a
    /// narrow column with empty sides.
    static void ExpectSpeechFillsItsBubble(const engine::Node& root, const std::string& name) {
        constexpr float kLeastShare = 0.7f;
        constexpr int kFewLines = 2;
        for (engine::Widget* bubble : root.GetAllBelow<engine::Widget>(engine::Search::ActiveOnly)) {
            if (bubble->node().name() != "Bubble") {
                continue;
            }
            for (engine::Label* label :
                 bubble->node().GetAllBelow<engine::Label>(engine::Search::ActiveOnly)) {
                if (label->style().wrap && label->LineCount() > kFewLines) {
                    EXPECT_GE(label->widget().ScreenRect().width(),
                              bubble->ScreenRect().width() * kLeastShare)
                        << name << ": " << label->text();
                }
            }
        }
    }

    /// The help arrow, where it shows, lies over no text or button but the one it points at.
    void ExpectArrowCoversNothing(const engine::Node& root, const std::string& name) {
        constexpr float kTolerance = 2.0f;
        const TutorialArrow& arrow = ui.GetTutorialArrow();
        const engine::Node* target = arrow.TargetNode();
        if (!arrow.Visible() || arrow.Suspended() || !arrow.node().activeInHierarchy()) {
            return;
        }
        // The shop points at its Buy and Use buttons from above, and its row of cards stands right over them,
        // with less room between than the arrow is tall: there the arrow may reach over the card above.
        const bool shopButton = arrow.TargetType() == TargetTypeEnum::ShopBuyButton ||
                                arrow.TargetType() == TargetTypeEnum::ShopUseButton;
        engine::Widget* targetWidget = nullptr;
        for (engine::Widget* widget : root.GetAllBelow<engine::Widget>(engine::Search::ActiveOnly)) {
            targetWidget = &widget->node() == target ? widget : targetWidget;
        }
        const auto cardAbove = [&](engine::Widget& widget) {
            return shopButton && targetWidget && widget.node().GetAbove<engine::ScrollView>() &&
                   widget.ScreenRect().min.y >= targetWidget->ScreenRect().max.y;
        };
        for (const engine::Image* image :
             arrow.node().GetAllBelow<engine::Image>(engine::Search::ActiveOnly)) {
            const engine::Rect drawn = image->widget().ScreenRect();
            for (engine::Widget* widget : root.GetAllBelow<engine::Widget>(engine::Search::ActiveOnly)) {
                const engine::Node& node = widget->node();
                const bool pointedAt = target && (&node == target || node.IsInside(*target));
                if (pointedAt || cardAbove(*widget) ||
                    !(node.Get<engine::Label>() || node.Get<engine::Button>())) {
                    continue;
                }
                const engine::Rect shared = drawn.Intersection(widget->ScreenRect());
                EXPECT_FALSE(shared.width() > kTolerance && shared.height() > kTolerance)
                    << name << ": the help arrow covers " << node.Path();
            }
        }
    }

    /// A button lying over a text beside it, such as a close button over its window's title. A popup over
    /// the window and a backdrop that takes taps anywhere lie over texts by design.
    static bool Covers(const engine::Button& button, engine::Label& label) {
        constexpr float kTolerance = 2.0f;
        const engine::Node* parent = button.node().parent();
        bool beside = false;
        for (const engine::Node* above = &label.node(); above; above = above->parent()) {
            if (above == &button.node()) {
                return false;
            }
            beside = beside || above == parent;
        }
        if (!beside || label.text().empty() || button.node().GetAbove<engine::ScrollView>() ||
            IsBackdrop(button)) {
            return false;
        }
        const engine::Rect shared = button.widget().ScreenRect().Intersection(label.widget().ScreenRect());
        return shared.width() > kTolerance && shared.height() > kTolerance;
    }

    /// A button that fills the whole of its parent, such as the backdrop of a pop-up.
    static bool IsBackdrop(const engine::Button& button) {
        const engine::Rect rect = button.widget().ScreenRect();
        const engine::Node* parent = button.node().parent();
        engine::Widget* box = parent ? parent->Get<engine::Widget>() : nullptr;
        const engine::Rect room = box ? box->ScreenRect() : rect;
        return rect.Intersection(room) == room;
    }

    /// A long word may shrink a card's title a little, but one far smaller than its neighbours' looks wrong:
    /// such a title wraps, or its name says where it may break.
    static void ExpectTitlesAtAboutTheirSize(const engine::Node& root, const std::string& name) {
        constexpr float kLeastShare = 0.95f;
        for (engine::Label* label : root.GetAllBelow<engine::Label>(engine::Search::ActiveOnly)) {
            if (label->node().name() != "Title") {
                continue;
            }
            const engine::TextBlock block(label->text(), label->style());
            EXPECT_GE(block.Fit(label->widget().size()).size, label->style().size * kLeastShare)
                << name << ": " << label->text();
        }
    }

    /// The same for the window that `open` shows, on a small and on a large screen, as "<name>_<width>".
    void ExpectTitlesAtAboutTheirSizeOnBothScreens(const std::string& name,
                                                   const std::function<void()>& open) {
        constexpr std::array kScreens{std::pair(800, 500), std::pair(1920, 1080)};
        for (const auto& [width, height] : kScreens) {
            engine::Screen::Get().Resize(width, height);
            Settle();
            open();
            Settle();
            Settle();
            ExpectTitlesAtAboutTheirSize(Top(), fmt::format("{}_{}", name, width));
            windows.CloseAllWindows();
        }
    }

    /// Checks the top window on a small and on a large screen, as "<name>_<width>". With `open`, the window
    /// is opened anew on each screen, and closed after.
    void ExpectTidyOnBothScreens(const std::string& name, const std::function<void()>& open = {}) {
        constexpr std::array kScreens{std::pair(800, 500), std::pair(1920, 1080)};
        for (const auto& [width, height] : kScreens) {
            engine::Screen::Get().Resize(width, height);
            Settle();
            if (open) {
                open();
                Settle();
                Settle();
            }
            ExpectTidy(Top(), fmt::format("{}_{}", name, width));
            if (open) {
                windows.CloseAllWindows();
            }
        }
    }

    /// A text that has pushed its parent's frame aside, or has been given more room than its parent has. A
    /// parent of no size is only a point that its children are placed around, such as a prize on the wheel.
    static bool WithinItsParent(engine::Widget& widget) {
        constexpr float kTolerance = 1.0f;
        engine::Node* parent = widget.node().parent();
        engine::Widget* box = parent ? parent->Get<engine::Widget>() : nullptr;
        if (!box) {
            return true;
        }
        const engine::Rect inner = widget.ScreenRect();
        const engine::Rect outer = box->ScreenRect();
        if (outer.width() <= 0 && outer.height() <= 0) {
            return true;
        }
        return inner.min.x >= outer.min.x - kTolerance && inner.min.y >= outer.min.y - kTolerance &&
               inner.max.x <= outer.max.x + kTolerance && inner.max.y <= outer.max.y + kTolerance;
    }

    engine::Input& input = engine::Scene::Get<engine::Input>();
    UserInterface& ui = UserInterface::Instance();
    WindowsManager& windows = ui.Windows();
};

/// The interface with the game's own catalogue and English texts, but no game session.
class UiTest : public WithWindows<EngineTest> {
protected:
    UiTest() {
        UseLanguage("en");
        engine::Camera::Main().SetBackground(engine::Color::Hex(0x8CCB45));
    }

    ~UiTest() override {
        AssetsManager::setInstance(nullptr);
        ResetContent();
    }

    static void UseLanguage(const std::string& language) {
        const std::filesystem::path folder = engine::ExecutableFolder() / "content" / language;
        LocalTexts::Language = language;
        VantrelTexts::ParseTexts(engine::ReadFile(folder / "texts.xml").value(), false);
        VantrelTexts::OnTranslationLoaded();
        Library::setInstance(nullptr);
        Library::instance().Load(engine::ReadFile(folder / "library.xml").value());
    }
};

} // namespace brumvale
