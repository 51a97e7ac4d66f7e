/*
 * Builds the owner plate and fills it for each visit. Create makes the elements, adds the
 * component to the row's node and binds its handles; Initialize then writes the name and passes
 * the avatar's address on to RefreshAvatar. The handles are used without a check, so the panel
 * must come from Create.
 */
#include "friends/hud/field_owner_info_panel.h"

#include "content/icons/asset_icon.h"
#include "content/player/player.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/label.h"
#include "foundation/util/string_utils.h"
#include "ui/kit/kit.h"
#include "ui/kit/skin.h"

namespace brumvale {
namespace {

constexpr float kAvatarSize = 64.0f;
constexpr float kTextWidth = 250.0f;
constexpr float kGap = 12.0f;
constexpr const char* kDefaultAvatar = "hud/avatar";

} // namespace

kit::Element FieldOwnerInfoPanel::Create() {
    using namespace kit;
    // The default face and the loaded one share a place, so the plate has a face even while no
    // avatar is loaded.
    const Element avatar = Layers(Icon(kDefaultAvatar, kAvatarSize), ItemIcon({}, kAvatarSize));
    const Element text = Paragraph({}, kTextWidth, skin::kSmallNumber);
    const Element panel = Row(Disc(avatar, kAvatarSize + 12), text)
                              .Named("FieldOwner")
                              .Frame(skin::kDarkPlate)
                              .Pad({10, 8, 18, 8})
                              .Gap(kGap);
    // The component has to exist before the elements can be bound to its handles.
    auto& owner = panel.node().Add<FieldOwnerInfoPanel>();
    avatar.Into(owner._avatar);
    text.Into(owner._text);
    return panel;
}

void FieldOwnerInfoPanel::Initialize(const Player& player) {
    _text->SetText(
        StringUtils::Replace(VantrelTexts::Get("TXT_CURR_FARM_OWNER"), "{1}", "\n" + player.displayName));
    RefreshAvatar(player.avatarURL());
}

void FieldOwnerInfoPanel::RefreshAvatar(const std::optional<std::string>& url) {
    // Resets the icon before the address is looked at, so that an absent or empty one can't leave
    // the previous face in place.
    _avatar->Initialize();
    if (url && !url->empty()) {
        _avatar->Load(*url);
    }
}

} // namespace brumvale
