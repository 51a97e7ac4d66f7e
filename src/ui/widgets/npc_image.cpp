/*
 * Shows a character's portrait undistorted, and enables the image in case it was switched off
 * until then.
 */
#include "ui/widgets/npc_image.h"

#include "engine/widgets/image.h"
#include "foundation/icons/sprites_list.h"

namespace brumvale {

NpcImage::NpcImage(engine::Image& image) : _image(image) {}

void NpcImage::SetNpc(std::string_view npc) {
    _image->SetSprite(SpritesList::Instance().GetNpcSprite(npc));
    _image->SetKeepAspect(true);
    _image->SetEnabled(true);
}

} // namespace brumvale
