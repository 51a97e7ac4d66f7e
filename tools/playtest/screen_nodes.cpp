/*
 * Finds the interface nodes that a player could see, and prints them as an indented description.
 * The three searches all begin with the same walk down from the canvases, which lists a parent
 * before its children; they narrow that list by name or text and drop what is out of reach last.
 * The description walks the tree by itself, since it folds and joins levels that a flat list would
 * lose. Lists hold bare pointers into the running scene and are gathered anew for each call, so
 * they should not be kept over frames.
 */
#include "playtest/screen_nodes.h"

#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/control.h"
#include "engine/widgets/group.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <fnmatch.h>

#include <set>

namespace brumvale::playtest {
namespace {

using engine::Node;

constexpr std::string_view kIndent = "  ";

/// The names that the kit gives to nodes which nobody has named.
bool IsTelling(const std::string& name) {
    static const std::set<std::string> kPlain = {"Row",     "Column",        "Layers",        "Grid",
                                                 "Frame",   "Holder",        "Body",          "Windows",
                                                 "Content", "UserInterface", "WindowsManager"};
    return !kPlain.contains(name);
}

// Looks at the node's own fading alone. A faded parent hides its children because both walks stop
// at the first node that fails here.
bool IsShown(const Node& node) {
    const auto* group = node.Get<engine::Group>();
    return node.activeInHierarchy() && (!group || group->alpha() > 0.0f);
}

// A node below a scroll view is judged by the list's rectangle instead of its own, so a row that
// is scrolled away still counts: it can be brought into view. A node with neither a list nor a
// widget is out of reach.
bool IsInReach(Node& node) {
    auto* list = node.GetAbove<engine::ScrollView>();
    auto* widget = list ? &list->widget() : node.Get<engine::Widget>();
    return widget && widget->ScreenRect().Overlaps(ScreenArea());
}

/// The field's many nodes are passed over: a canvas stands at the top of the scene.
Nodes Canvases() {
    Nodes tops = engine::Scene::Current().root().children().Copy();
    std::erase_if(tops, [](const Node* node) { return !node->Get<engine::Canvas>(); });
    return tops;
}

void CollectShown(Node& node, Nodes& found) {
    if (!IsShown(node)) {
        return;
    }
    found.push_back(&node);
    for (Node* child : node.children()) {
        CollectShown(*child, found);
    }
}

Nodes ShownNodes() {
    Nodes found;
    for (Node* canvas : Canvases()) {
        CollectShown(*canvas, found);
    }
    return found;
}

Nodes ThoseInReach(Nodes nodes) {
    // The widget is asked for first, because a node without one would otherwise pass on the
    // strength of the list around it.
    std::erase_if(nodes, [](Node* node) { return !node->Get<engine::Widget>() || !IsInReach(*node); });
    return nodes;
}

// Picks nodes by one step of a path. For "Card[2]" the bracket is at 4, the name is "Card" and the
// digits between the brackets give place 2, counted from 1 among the nodes left after the name
// filter. Places 0 and beyond the last give an empty list.
Nodes ThoseNamed(Nodes nodes, const std::string& step) {
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string::npos;
    const std::string name = step.substr(0, bracket);
    std::erase_if(nodes, [&](const Node* node) { return node->name() != name; });
    if (bracket == std::string::npos) {
        return nodes;
    }
    const size_t place = ParseUInt(step.substr(bracket + 1, step.size() - bracket - 2));
    return place >= 1 && place <= nodes.size() ? Nodes{nodes[place - 1]} : Nodes{};
}

// Any depth below an ancestor will do, which is what lets a path leave nodes out. A node is not
// below itself, so "Row/Row" needs one Row within another.
Nodes ThoseBelow(Nodes nodes, const Nodes& ancestors) {
    std::erase_if(nodes, [&](const Node* node) {
        return std::ranges::none_of(
            ancestors, [&](const Node* above) { return node != above && node->IsInside(*above); });
    });
    return nodes;
}

std::string TextOf(const Node& node) {
    const auto* label = node.Get<engine::Label>();
    return label && label->running() ? StringUtils::Replace(label->PlainText(), "\n", " ") : "";
}

/// One line of the description, and those below it.
struct Entry {
    std::string name;
    std::string texts;
    std::string place;
    bool reacts = false;
    std::vector<Entry> children;
};

std::string PlaceOf(Node& node) {
    const engine::Rect rect = engine::Widget::Of(node).ScreenRect();
    // The centre is flipped before half the size is taken off, which gives the top left corner. On
    // a screen 800 high, a node 100 high with its centre at 700 has a flipped centre of 100 and a
    // top of 50.
    const engine::Vec2 corner = FlipY(rect.center()) - rect.size() / 2.0f;
    const auto* control = node.Get<engine::Control>();
    auto* label = node.Get<engine::Label>();
    return fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]{}{}", corner.x, corner.y, rect.width(), rect.height(),
                       control && !control->interactable() ? " disabled" : "",
                       label && label->Overflows() ? " overflows" : "");
}

bool IsPlainText(const Entry& entry) {
    return !entry.reacts && entry.children.empty();
}

// Children are described first, since their entries decide the node's own. A node that can be read
// or pressed gets a line; otherwise a plain name hands its children up, a single child takes the
// name as a prefix, as in "Shop/Buy", several children stay below the name, and a node with none
// disappears.
void Describe(Node& node, std::vector<Entry>& siblings) {
    if (!IsShown(node)) {
        return;
    }
    Entry entry{.name = node.name(), .reacts = Reacts(node)};
    for (Node* child : node.children()) {
        Describe(*child, entry.children);
    }
    const std::string text = TextOf(node);
    if ((entry.reacts || !text.empty()) && node.Get<engine::Widget>() && IsInReach(node)) {
        entry.place = PlaceOf(node);
        entry.texts = text.empty() ? "" : fmt::format(" \"{}\"", text);
        // A button and its captions share a line.
        if (std::ranges::all_of(entry.children, IsPlainText)) {
            // Folding drops the captions' own places. One child that reacts or has children of its
            // own keeps them all on separate lines.
            for (const Entry& caption : std::exchange(entry.children, {})) {
                entry.texts += caption.texts;
            }
        }
        siblings.push_back(std::move(entry));
    } else if (!IsTelling(entry.name)) {
        std::ranges::move(entry.children, std::back_inserter(siblings));
    } else if (entry.children.size() == 1) {
        siblings.push_back(std::move(entry.children.front()));
        siblings.back().name = entry.name + "/" + siblings.back().name;
    } else if (!entry.children.empty()) {
        siblings.push_back(std::move(entry));
    }
}

std::string Print(const std::vector<Entry>& entries, const std::string& indent) {
    std::string text;
    for (const Entry& entry : entries) {
        text += fmt::format("{}{}{}{}{}\n", indent, entry.name, entry.reacts ? "*" : "", entry.texts,
                            entry.place);
        text += Print(entry.children, indent + std::string(kIndent));
    }
    return text;
}

} // namespace

Nodes VisibleNodes() {
    return ThoseInReach(ShownNodes());
}

Nodes NodesAt(std::string_view path) {
    const Nodes shown = ShownNodes();
    std::optional<Nodes> found;
    for (const std::string& step : StringUtils::Split(path, '/')) {
        // The first step searches all shown nodes, later ones below what was found. Once a step
        // finds nothing, the result stays empty. Reach is tested after the last step, so a node
        // without a widget can still serve as a step on the way.
        found = ThoseNamed(found ? ThoseBelow(shown, *found) : shown, step);
    }
    return ThoseInReach(found.value_or(Nodes{}));
}

Nodes NodesWithText(const std::string& pattern) {
    // fnmatch would read ? and [ as wildcards too, so they are escaped: "Sell?" becomes "Sell\?"
    // and matches just that. With no flags set, * also runs across slashes, as in "3/5".
    const std::string starsOnly = StringUtils::Replace(StringUtils::Replace(pattern, "[", "\\["), "?", "\\?");
    Nodes nodes = ShownNodes();
    std::erase_if(nodes, [&](const Node* node) {
        const std::string text = TextOf(*node);
        return text.empty() || fnmatch(starsOnly.c_str(), text.c_str(), 0) != 0;
    });
    return ThoseInReach(std::move(nodes));
}

bool Reacts(const Node& node) {
    using enum engine::Gesture;
    return std::ranges::any_of(node.components(), [](const auto& component) {
        const auto* handler = dynamic_cast<const engine::PointerHandler*>(component.get());
        return handler && component->running() &&
               (handler->Takes(Press) || handler->Takes(Click) || handler->Takes(Drag));
    });
}

engine::Rect ScreenArea() {
    return engine::Rect::FromCorner(engine::Vec2(0.0f), engine::Screen::Get().size());
}

engine::Vec2 FlipY(engine::Vec2 point) {
    return {point.x, ScreenArea().height() - point.y};
}

// The node's own name stays even if it is a plain one. NodesAt can read the result, but other
// nodes may match it as well.
std::string ShortPath(const Node& node) {
    std::string path = node.name();
    for (const Node* above = node.parent(); above; above = above->parent()) {
        if (IsTelling(above->name())) {
            path = above->name() + "/" + path;
        }
    }
    return path;
}

std::string DescribeScreen() {
    std::vector<Entry> entries;
    for (Node* canvas : Canvases()) {
        Describe(*canvas, entries);
    }
    return Print(entries, "");
}

} // namespace brumvale::playtest
