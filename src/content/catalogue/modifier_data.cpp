#include "content/catalogue/modifier_data.h"

#include "content/catalogue/xml_attributes.h"

namespace brumvale {
namespace {

using Data = LibraryItemModifierData;

/// Which field holds the places of each garage type. A building with several is of the first.
constexpr std::pair<int, int Data::*> kGaragePlaces[] = {
    {GarageType::GARAGE, &Data::garageCapacity},   {GarageType::POLICE, &Data::police},
    {GarageType::AMBULANCE, &Data::ambulance},     {GarageType::FIRE, &Data::fire},
    {GarageType::TAXI, &Data::taxiCapacity},       {GarageType::TERMINAL, &Data::terminalCapacity},
    {GarageType::SCHOOL, &Data::schoolCapacity},   {GarageType::PORT, &Data::portCapacity},
    {GarageType::HELIPAD, &Data::helipadCapacity}, {GarageType::AEROSTAT, &Data::aerostatStationCapacity},
};

} // namespace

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

    garageCapacity = attributes.Int("modGarage", attributes.Int("garageCapacity"));
    police = attributes.Int("modPolice");
    ambulance = attributes.Int("modAmbulance");
    fire = attributes.Int("modFire");
    taxiCapacity = attributes.Int("modTaxi");
    terminalCapacity = attributes.Int("modTerminal");
    schoolCapacity = attributes.Int("modSchool");
    portCapacity = attributes.Int("modPort");
    helipadCapacity = attributes.Int("modHelipad");
    aerostatStationCapacity = attributes.Int("modAerostat");

    garageType = getGarageType();
    capacity = getCapacity();
    return *this;
}

int LibraryItemModifierData::getGarageType() const {
    for (const auto& [type, places] : kGaragePlaces) {
        if (this->*places != 0) {
            return type;
        }
    }
    return GarageType::NOT_GARAGE;
}

int LibraryItemModifierData::getCapacity() const {
    for (const auto& [type, places] : kGaragePlaces) {
        if (type == garageType) {
            return this->*places;
        }
    }
    return 0;
}

} // namespace brumvale
