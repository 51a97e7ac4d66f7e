#include "engine/widgets/widget_system.h"

#include "engine/input/pointer.h"
#include "engine/render/batcher.h"
#include "engine/render/renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/group.h"
#include "engine/widgets/layout.h"

#include <ranges>
#include <typeinfo>
#include <unordered_map>

namespace brumvale::engine {
namespace {

/// How far, in screen pixels, an outline or a shadow may reach out of a rectangle that is itself out of
/// sight.
constexpr float kCullMargin = 32.0f;

template <class T>
T* Running(const Node& node) {
    T* component = node.Get<T>();
    return component && component->running() ? component : nullptr;
}

/// What a node hands down to its descendants as they are drawn.
struct Inherited {
    /// Applied in screen space, after a node's own placement.
    Affine emphasis;
    Color tint;
    float restScale = 1.0f;
};

Affine ScalingAbout(Vec2 center, float scale) {
    return Affine::From(Vec3(center * (1.0f - scale), 0.0f), 0.0f, Vec3(scale, scale, 1.0f));
}

/// What a component is to the drawing of its node.
enum Role : unsigned { kWidget = 1, kGroup = 2, kFit = 4, kGraphic = 8 };

/// Whether a component plays a role depends on its type alone, and the windows are drawn every frame, so each
/// type is asked once rather than each component on each of its nodes' searches.
unsigned RolesOf(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, unsigned> roles;
    const auto [entry, isNew] = roles.try_emplace(&typeid(component));
    if (isNew) {
        entry->second = (dynamic_cast<const Widget*>(&component) ? kWidget : 0u) |
                        (dynamic_cast<const Group*>(&component) ? kGroup : 0u) |
                        (dynamic_cast<const ScaleToFit*>(&component) ? kFit : 0u) |
                        (dynamic_cast<const Graphic*>(&component) ? kGraphic : 0u);
    }
    return entry->second;
}

/// The components of a node that its drawing reads, found in one pass: of each kind the first that is not
/// destroyed, as Node::Get finds it.
struct Parts {
    Widget* widget = nullptr;
    const Group* group = nullptr;
    const ScaleToFit* fit = nullptr;
    bool hasGraphics = false;

    explicit Parts(const Node& node) {
        for (const auto& component : node.components()) {
            const unsigned roles = RolesOf(*component);
            if (roles == 0 || component->destroyed()) {
                continue;
            }
            if ((roles & kWidget) && !widget) {
                widget = static_cast<Widget*>(component.get());
            }
            if ((roles & kGroup) && !group) {
                group = static_cast<const Group*>(component.get());
            }
            if ((roles & kFit) && !fit) {
                fit = static_cast<const ScaleToFit*>(component.get());
            }
            hasGraphics = hasGraphics || (roles & kGraphic);
        }
    }
};

void DrawGraphics(const Node& node, const DrawContext& context) {
    const Rect reach = Insets(-kCullMargin).Inside(context.toScreen.Apply(context.rect));
    if (!reach.Overlaps(context.batcher.clip())) {
        return;
    }
    for (const auto& component : node.components()) {
        if ((RolesOf(*component) & kGraphic) && component->running()) {
            auto* graphic = static_cast<Graphic*>(component.get());
            Guarded([&] { graphic->Draw(context); });
        }
    }
}

void DrawTree(const Node& node, Batcher& batcher, Inherited state) {
    const Parts parts(node);
    if (parts.group && parts.group->running()) {
        state.tint.a *= Clamp01(parts.group->alpha());
    }
    if (state.tint.a <= 0.0f) {
        return;
    }
    Widget* widget = parts.widget;
    if (widget) {
        const Rect rect = widget->placedRect();
        const Widget::Emphasis& emphasis = widget->emphasis();
        state.tint = state.tint * emphasis.tint;
        const Affine& toWorld = node.ToWorld();
        if (emphasis.scale != 1.0f) {
            state.emphasis = state.emphasis * ScalingAbout(toWorld.Apply(rect.center()), emphasis.scale);
        }
        if (parts.fit && parts.fit->running()) {
            state.restScale *= parts.fit->scale();
        }
        const Affine toScreen = state.emphasis * toWorld;
        if (parts.hasGraphics) {
            DrawGraphics(node, {batcher, rect, toScreen, state.tint, state.restScale});
        }
        if (widget->clips()) {
            batcher.PushClip(toScreen.Apply(rect));
        }
    }
    for (const Node* child : node.children()) {
        if (child->activeInHierarchy()) {
            DrawTree(*child, batcher, state);
        }
    }
    if (widget && widget->clips()) {
        batcher.PopClip();
    }
}

bool StopsPointer(const Node& node) {
    return std::ranges::any_of(node.components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return component->running() && ((graphic && graphic->blocksPointer()) ||
                                        dynamic_cast<const PointerHandler*>(component.get()));
    });
}

bool Covers(const Widget& widget, Vec2 point, float margin) {
    const Affine& toScreen = widget.node().ToWorld();
    const Rect rect = Insets(-margin).Inside(widget.placedRect());
    // The first test also rules out a widget that is scaled to nothing, whose inverse would put any point
    // inside.
    return toScreen.Apply(rect).Contains(point) && rect.Contains(toScreen.Inverse().Apply(point));
}

Node* TopmostAt(Node& node, Vec2 point) {
    const Group* group = Running<Group>(node);
    if (!node.activeInHierarchy() || (group && (!group->blocksPointer() || group->alpha() <= 0.0f))) {
        return nullptr;
    }
    const Widget* widget = node.Get<Widget>();
    if (!widget || !widget->clips() || Covers(*widget, point, 0.0f)) {
        const ChildList& children = node.children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (Node* found = TopmostAt(**child, point)) {
                return found;
            }
        }
    }
    return widget && Covers(*widget, point, widget->hitMargin()) && StopsPointer(node) ? &node : nullptr;
}

} // namespace

WidgetSystem::WidgetSystem() {
    Renderer::Get().overlay.Add({this, &WidgetSystem::Draw});
}

std::vector<Canvas*> WidgetSystem::OrderedCanvases() const {
    std::vector<Canvas*> ordered = _canvases;
    std::ranges::sort(ordered, {},
                      [](const Canvas* canvas) { return std::pair(canvas->order(), canvas->node().id()); });
    return ordered;
}

void WidgetSystem::LayOut() {
    for (const Canvas* canvas : _canvases) {
        canvas->widget().LayOutNow();
    }
}

void WidgetSystem::Draw(Batcher& batcher) {
    LayOut();
    for (const Canvas* canvas : OrderedCanvases()) {
        DrawTree(canvas->node(), batcher, {.restScale = canvas->scaleFactor()});
    }
}

Node* WidgetSystem::WidgetAt(Vec2 point) {
    LayOut();
    const std::vector<Canvas*> canvases = OrderedCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* found = TopmostAt((*canvas)->node(), point)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace brumvale::engine
