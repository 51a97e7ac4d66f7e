/*
 * Builds the title, text and picture address of a post about a level, a mission or a vehicle.
 * Texts with several variants are picked at random, so the same achievement can read differently
 * each time.
 */
#include "server/social/share_post.h"

#include "content/catalogue/library_item.h"
#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/util/collections_utils.h"
#include "missions/mission/mission.h"
#include "services/settings.h"

namespace brumvale {
namespace {

// The path must come without a leading slash, as the prefix already ends in one.
std::string PictureUrl(const std::string& path) {
    return services::CurrentSettings().sharePictureHost + "/vt/content/" + path;
}

} // namespace

SharePost SharePost::OfLevelUp(int level) {
    return {fmt::format("I just get {} level! WOW!", level),
            FillText(CollectionsUtils::Random(VantrelTexts::TXT_SHARE_LEVEL_UP), level),
            PictureUrl("logo/promo_492x364_en_v1.jpg")};
}

std::optional<SharePost> SharePost::OfMission(const Mission& mission) {
    if (mission.title.empty() || mission.id.empty()) {
        return std::nullopt;
    }
    // A mission without a character passes an empty name to GetCorrectNPC, so it still gets a
    // post.
    return SharePost{mission.title,
                     FillText(CollectionsUtils::Random(VantrelTexts::TXT_SHARE_MISSION), mission.title),
                     PictureUrl(fmt::format("npc/banner_400x400_v2/{}.png",
                                            NPC::GetCorrectNPC(mission.npc.value_or(""))))};
}

std::optional<SharePost> SharePost::OfVehicle(const LibraryItem& vehicle, std::string_view networkCode) {
    if (vehicle.title.empty()) {
        return std::nullopt;
    }
    // For network code "x" and vehicle id "12" the picture path is cars/stream_x/12.jpg.
    return SharePost{VantrelTexts::TXT_SHARE_TITLE_NEW_VEHICLE,
                     FillText(VantrelTexts::TXT_SHARE_I_DISCOVERED_NEW_VEHICLE, vehicle.title),
                     PictureUrl(fmt::format("cars/stream_{}/{}.jpg", networkCode, vehicle.id))};
}

} // namespace brumvale
