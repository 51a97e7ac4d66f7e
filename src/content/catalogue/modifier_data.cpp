/*
 * Reads an object's effects on the town and works out from its vehicle places what type of garage
 * it is. Reading and classifying both walk the table from GarageKinds, which ties an attribute to
 * a member and a type.
 */
#include "content/catalogue/modifier_data.h"

#include "content/catalogue/garage_kinds.h"
#include "content/catalogue/xml_attributes.h"

namespace brumvale {

LibraryItemModifierData& LibraryItemModifierData::parseFromXMLNode(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    population = attributes.Int("population");
    electricity = attributes.Int("electricity");
    government = attributes.Int("modGovernment");
    commerce = attributes.Int("modCommerce");
    ecology = attributes.Int("modEcology");
    beauty = attributes.Int("modBeauty");
    warehouseCapacity = attributes.Int("modWarehouse");
    warehouse2Capacity = attributes.Int("modWarehouse2");

    for (const GarageKind& kind : GarageKinds()) {
        if (!kind.attribute.empty()) {
            this->*kind.places = attributes.Int(kind.attribute);
        }
    }
    // An older name of the ordinary garage's places, read when the newer is absent.
    garageCapacity = attributes.Int("modGarage", attributes.Int("garageCapacity"));

    // The order matters: the type can be found only once all places are read, and getCapacity
    // looks up the type just stored.
    garageType = getGarageType();
    capacity = getCapacity();
    return *this;
}

int LibraryItemModifierData::getGarageType() const {
    for (const GarageKind& kind : GarageKinds()) {
        // A negative number counts as well, and with two kinds filled the earlier in the table
        // wins.
        if (this->*kind.places != 0) {
            return kind.type;
        }
    }
    return GarageType::NOT_GARAGE;
}

int LibraryItemModifierData::getCapacity() const {
    const GarageKind* kind = FindGarageKind(garageType);
    return kind ? this->*kind->places : 0;
}

} // namespace brumvale
