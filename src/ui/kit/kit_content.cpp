/*
 * Builds the parts of a window that show something: texts, pictures, prices and small marks. The
 * builders make a node, chain Element operations on it and return a reference to it, and the
 * larger ones are put together from the smaller, as a slot is from an ItemIcon and a Number. Where
 * a component has to know its label or image, those parts are built first and handed to its
 * constructor, so that order matters. Pictures of items, shop goods and characters may also be
 * chosen after building.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "ui/kit/kit.h"

namespace brumvale::kit {
namespace {

using engine::Vec2;

/// Pictures are drawn at twice their logical size, so they stay sharp up to here.
constexpr float kMostEnlargement = 2.0f;
// For one full turn, so the rays move 15 degrees a second.
constexpr float kRaysTurnSeconds = 24.0f;

/// Scales and moves `holder` so that what is drawn of the image inside it fills the middle of `box`.
void FitPicture(engine::Widget& holder, engine::Image& image, Vec2 box) {
    // The sprite is dereferenced, so there must be one by now; ShopPicture therefore calls this
    // from Shown and not while it builds.
    const engine::Sprite& sprite = *image.sprite();
    const engine::Rect drawn = sprite.trimmedBounds();
    // With nothing drawn there is nothing to divide by; the holder keeps the scale and offset it
    // had.
    if (drawn.empty()) {
        return;
    }
    // The tighter side decides, up to the limit. In a box of 200 by 100, a drawn part of 50 by 80
    // gives min(4, 1.25, 2) = 1.25, and one of 20 by 20 gives 2 instead of 5.
    const float scale = std::min({box.x / drawn.width(), box.y / drawn.height(), kMostEnlargement});
    // Corrects for a sprite whose pivot differs from the widget's: with pivots of 0.5 and 0 and a
    // sprite 100 wide, the middle moves by 50.
    const Vec2 middle = drawn.center() + (sprite.pivot() - image.widget().pivot()) * sprite.size();
    holder.node().SetLocalScale(scale);
    // The middle is measured before scaling, hence the factor: a middle at 10 with a scale of 1.25
    // needs an offset of -12.5.
    holder.SetOffset(-middle * scale);
}

Element Tag(std::string text, Tone tone) {
    return Row(Text(std::move(text), skin::FontOn(tone, 18)))
        .With<engine::Image>(skin::Find(skin::Shape::Badge, tone))
        .Pad({12, 0, 12, 2})
        .Height(36)
        .PassPointer();
}

// Mark is constructed from the tag's label, so it needs a constructor that takes an
// engine::Label&.
template <class Mark>
Element CornerTag(std::string text, Tone tone) {
    constexpr float kTiltDegrees = 4.0f;
    // This height replaces the 36 that Tag has set, and the offset lets the tag stick out 7 to the
    // left of its parent.
    const Element tag = Tag(std::move(text), tone).Height(30).Pin(anchor::kTopLeft, {-7, 2});
    tag.node().SetLocalRotation(kTiltDegrees);
    return tag.With<Mark>(tag.Get<engine::Label>());
}

} // namespace

Element Text(std::string text, const skin::Font& font) {
    return Element::Create("Text").With<engine::Label>(std::move(text), font.style, font.color);
}

Element Heading(std::string text) {
    return Text(std::move(text), skin::kHeading);
}

Element Caption(std::string text) {
    return Text(std::move(text), skin::kCaption);
}

Element Number(std::string text) {
    return Text(std::move(text), skin::kNumber);
}

Element Paragraph(std::string text, float maxWidth, const skin::Font& font) {
    // A copy, since the font passed in may be a shared one such as skin::kBody.
    skin::Font wrapping = font;
    wrapping.style.wrap = true;
    wrapping.style.lineHeight = 1.35f;
    return Text(std::move(text), wrapping).MaxSize(maxWidth);
}

Element Picture(std::string_view path) {
    const Element picture = Element::Create("Picture").Frame(path);
    // Comes after Frame, which puts the Image on the node.
    picture.Get<engine::Image>().SetNaturalSize();
    return picture;
}

Element Icon(std::string_view path, float size) {
    return Icon(skin::Find(path), size);
}

Element Icon(engine::SpritePtr sprite, float size) {
    const Element icon = Element::Create("Icon").With<engine::Image>(std::move(sprite)).Size(size);
    icon.Get<engine::Image>().SetKeepAspect(true);
    return icon;
}

Element ItemIcon(std::string_view itemId, float size) {
    const Element icon =
        Element::Create("Icon").Size(size).With<AssetIcon>(AssetIcon::Options{.pivotPoint = anchor::kCenter});
    // Without an id the icon still has its size and its AssetIcon, so the layout holds its place
    // and the caller can load a picture later.
    if (!itemId.empty()) {
        icon.Get<AssetIcon>().LoadByResourceId(itemId);
    }
    return icon;
}

Element ItemSlot(std::string_view itemId, std::string count, float size) {
    constexpr float kIconShare = 0.72f;
    // The count follows the icon, to be drawn over it, and is pinned, so that it takes no room.
    // MaxSize keeps it within the slot's width, where a long number shrinks. A slot of 100 has an
    // icon of 72.
    const Element slot =
        Layers(ItemIcon(itemId, size * kIconShare),
               Number(std::move(count)).Named("Count").MaxSize(size).Pin(anchor::kBottomRight, {-6, 1}));
    // Get on the whole slot finds the right parts because it holds just one AssetIcon and one
    // Label; another Label placed before the count would be taken for it.
    return slot.Named("Slot")
        .Frame(skin::kSlot)
        .Size(size)
        .With<AssetIconWithCount>(slot.Get<AssetIcon>(), slot.Get<engine::Label>());
}

// Uses three nested nodes: the outer one keeps the fixed size that the layout sees, the holder is
// scaled and moved by FitPicture, and the innermost shows the sprite.
Element ShopPicture(float width, float height) {
    const Element picture = Element::Create("Image").With<engine::Image>().With<ShopAssetIcon>();
    const Element holder = Element::Create("Holder").Add(picture);
    auto* image = &picture.Get<engine::Image>();
    auto* fitted = &holder.widget();
    // The handler runs after this function has returned, so it captures the widget and image
    // pointers and the sizes by value, and no reference to the local Elements.
    picture.Get<ShopAssetIcon>().Shown.Add({fitted, [=] { FitPicture(*fitted, *image, {width, height}); }});
    return Element::Create("ShopPicture").Add(holder).Size(width, height);
}

Element Disc(Element picture, float size) {
    return Layers(picture).Named("Disc").Frame(skin::kDisc).Size(size);
}

Element Shine(Element picture, float size) {
    using namespace engine::anim;
    // Negative margins let the rays reach a quarter of the size past each edge: at 100 they are
    // 150 across. They ignore the pointer, so that they don't cover neighbouring controls.
    const Element rays = Element::Create("Rays").Frame(skin::kRays).Fill(-size / 4).PassPointer();
    Animate(rays.node(), {State("Turn", Rotate({{0, 0}, {kRaysTurnSeconds, -360}})).Loop().Initial()});
    return Layers(rays, picture).Named("Shine").Size(size);
}

Element Stat(std::string_view icon, std::string value) {
    return Row(Icon(icon, 32), Text(std::move(value), skin::Plain(21))).Named("Stat").Gap(8);
}

Element Portrait(std::string_view npc, float size) {
    // Of the frame's picture: its shape, and the opening on whose sill the bust stands.
    constexpr float kFrameAspect = 184.0f / 208.0f;
    // Fractions of the picture's height of 208, as the size is a height too. At a size of 208 the
    // frame is 184 wide, and the face measures 160 by 192 and stands 15 above the bottom.
    constexpr Vec2 kOpening{160.0f / 208.0f, 192.0f / 208.0f};
    constexpr float kSill = 15.0f / 208.0f;
    const Element face = Icon("").Named("Face").Size(size * kOpening.x, size * kOpening.y);
    auto& image = face.node().Add<NpcImage>(face.Get<engine::Image>());
    if (!npc.empty()) {
        image.SetNpc(npc);
    }
    return Element::Create("Portrait")
        .Frame(skin::kPortrait)
        .Size(size * kFrameAspect, size)
        .Add(face.Pin(anchor::kBottom, {0, size * kSill}));
}

Element Speech(Element portrait, Element content) {
    const Element tail = Picture(skin::kBubbleTail).Named("Tail").Pin(anchor::kLeft, {-18, 0});
    // The tail is pinned outside the left edge, towards the portrait, so it neither widens the
    // bubble nor shifts the content.
    const Element bubble =
        Layers(content, tail).Named("Bubble").Frame(skin::kBubble).Pad({28, 20, 28, 24}).MinSize(280, 120);
    return Row(portrait, bubble.Grow()).Named("Speech").Gap(22);
}

skin::Font PriceFont(float iconSize) {
    constexpr float kFontShare = 0.63f;
    constexpr float kLargestFont = 30.0f;
    // An icon of 40 gets a font of 25.2; from an icon of about 48 on, the font stays at 30.
    return skin::Outlined(std::min(iconSize * kFontShare, kLargestFont));
}

Element PriceTag(float iconSize) {
    const Element tag = Row(ItemIcon({}, iconSize), Text({}, PriceFont(iconSize)));
    return tag.Named("Price")
        .Gap(skin::kSmallGap)
        .With<PriceElement>(tag.Get<AssetIcon>(), tag.Get<engine::Label>());
}

Element PriceRow(const PriceList& prices, float iconSize) {
    const Element row = Row().Named("Prices");
    // Each call of the lambda builds a new tag. The reference it returns outlives the temporary
    // Element, which only points at the node. The icon size is captured by value because
    // PriceSprite keeps the lambda beyond this call.
    row.node()
        .Add<PriceSprite>([iconSize]() -> PriceElement& { return PriceTag(iconSize).Get<PriceElement>(); })
        .Initialize(prices);
    return row;
}

Element Progress(Tone tone) {
    // Fill takes the bar out of the row's layout, so the text alone is centred, and being added
    // later it is drawn over the bar.
    const Element fill =
        Element::Create("Fill").With<engine::Image>(skin::Find(skin::Shape::Fill, tone)).Fill(4);
    const Element text = Text({}, skin::kSmallNumber);
    return Row(fill, text)
        .Named("Progress")
        .Frame(skin::kTrack)
        .Pad({skin::kGap, 0})
        .Height(34)
        .MinSize(140)
        .With<ProgressMeter>(fill.Get<engine::Image>(), text.Get<engine::Label>());
}

Element CountBadge(Tone tone) {
    // The minimum width keeps a single digit from making the badge narrower than it is high.
    const Element badge = Tag({}, tone).Named("Badge").MinSize(38).Pin(anchor::kTopRight, {8, 8});
    return badge.With<Badge>(&badge.Get<engine::Label>()).Hidden();
}

Element NewTag(std::string text) {
    return CornerTag<NewMark>(std::move(text), Tone::Info).Named("NewMark");
}

Element SaleTag(std::string text) {
    return CornerTag<SaleLabel>(std::move(text), Tone::Danger).Named("SaleLabel");
}

} // namespace brumvale::kit
