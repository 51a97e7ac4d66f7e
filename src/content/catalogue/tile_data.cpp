/*
 * Reads the picture addresses of road tiles and of connectable objects. Road pictures are taken as
 * given, and an absent one stays empty. Connectable pieces may borrow another picture, so the
 * order in which they are read matters.
 */
#include "content/catalogue/tile_data.h"

#include "content/catalogue/xml_attributes.h"
#include "foundation/util/string_utils.h"

namespace brumvale {

LibraryItemRoadData& LibraryItemRoadData::parseFromXMLNode(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    url1 = attributes.Text("url1");
    url2 = attributes.Text("url2");
    url3 = attributes.Text("url3");
    urls1 = attributes.Text("urls1");
    urls2 = attributes.Text("urls2");
    urls3 = attributes.Text("urls3");
    urls4 = attributes.Text("urls4");
    urlz1 = attributes.Text("urlz1");
    urlz2 = attributes.Text("urlz2");
    urlc1 = attributes.Text("urlc1");
    urlc2 = attributes.Text("urlc2");
    urlc3 = attributes.Text("urlc3");
    urlc4 = attributes.Text("urlc4");
    urlt1 = attributes.Text("urlt1");
    urlt2 = attributes.Text("urlt2");
    urlt3 = attributes.Text("urlt3");
    urlt4 = attributes.Text("urlt4");
    return *this;
}

LibraryItemConnectableData& LibraryItemConnectableData::parseFromXMLNode(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    url_single = attributes.Text("url_single");
    url_center = attributes.Text("url_center");
    url_h = attributes.Text("url_h");
    url_straight_top = attributes.Text("url_straight_top");
    url_straight_right = attributes.Text("url_straight_right");
    url_straight_bottom = attributes.Text("url_straight_bottom");
    url_straight_left = attributes.Text("url_straight_left");

    // Falls back only when the attribute is absent. The fallback is copied as it is at that
    // moment, so it has to be read beforehand and may itself be empty.
    const auto ownOr = [&](std::string_view name, const OptionalUrl& fallback) {
        return attributes.Has(name) ? attributes.Text(name) : fallback;
    };
    // Comes before the dead ends, because the top and bottom ones borrow from it. If only url_h is
    // given, `url_v` takes it and `url_impasse_top` then gets the same picture through `url_v`.
    url_v = ownOr("url_v", url_h);
    url_corner_top = ownOr("url_corner_top", url_h);
    url_corner_right = ownOr("url_corner_right", url_h);
    url_corner_bottom = ownOr("url_corner_bottom", url_h);
    url_corner_left = ownOr("url_corner_left", url_h);
    url_impasse_top = ownOr("url_impasse_top", url_v);
    url_impasse_right = ownOr("url_impasse_right", url_h);
    url_impasse_bottom = ownOr("url_impasse_bottom", url_v);
    url_impasse_left = ownOr("url_impasse_left", url_h);

    if (const char* listed = attributes.Find("siblings")) {
        // Held in a local so that both iterators below belong to the same vector. The set drops
        // repeated ids.
        const std::vector<std::string> ids = StringUtils::Split(listed, ',');
        siblings.insert(ids.begin(), ids.end());
    }
    return *this;
}

} // namespace brumvale
