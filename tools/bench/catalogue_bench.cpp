/*
 * Times Library::Load on generated catalogues against pugixml parsing the same text. CatalogueOf
 * repeats one group of five items under rising numbers; ReadCatalogue measures both readings in
 * each round and turns the fastest of each into counters. The benchmark library takes its times
 * from the body instead of its own clock.
 */
#include "content/catalogue/library.h"
#include "timing.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <pugixml.hpp>

namespace brumvale {
namespace {

/// Goods, a crop, two levels of a factory and a truck, numbered {0}.
constexpr std::string_view kFiveItems = R"(
<item id="item_grain_{0}" url="items/grain_{0}.png" title="Grain" tooltip="Ground into flour at the mill."
      recycle_price="3" can_gift="1" can_ask="1" tags="farm,food"/>
<item id="grain_{0}" url="plants/grain_{0}/3.png" title="Grain" tooltip="Ripens quickly and sells well.">
  <field sizeX="2" sizeY="2" sizeZ="1"/>
  <shop tabFarm="4" minLevel="2" serialPurchase="1"><price><row item="item_coin" cnt="5"/></price></shop>
  <growData type="1" growTime="120" witherTime="3600" url_1="plants/grain_{0}/1.png"
            url_2="plants/grain_{0}/2.png" url_3="plants/grain_{0}/3.png">
    <bonus><row item="item_grain_{0}" cnt="2"/><row item="item_experience" cnt="1"/></bonus>
  </growData>
</item>
<item id="mill_{0}_l1" url="buildings/mill_{0}_l1.png" title="Mill" tooltip="Grinds grain." limit="2">
  <field sizeX="4" sizeY="4" sizeZ="5"/>
  <shop tabProduction="1" minLevel="3"><price><row item="item_coin" cnt="500"/></price></shop>
  <building type="3" buildingTime="60">
    <finish><row item="item_plank" cnt="4"/></finish>
    <production>
      <row idx="0" duration="90" ingredient1="item_grain_{0}" ingredient1_cnt="3" product1="item_flour"
           product1_cnt="1" product2="item_experience" product2_cnt="2"/>
    </production>
  </building>
  <modifierData population="-4" electricity="-2"/>
</item>
<item id="mill_{0}_l2" parent_id="mill_{0}_l1" url="buildings/mill_{0}_l2.png" title="Large mill">
  <field sizeX="4" sizeY="4" sizeZ="6"/>
  <building type="1" buildingTime="600" generationTime="300"><bonus><row item="item_coin" cnt="40"/></bonus></building>
  <modifierData population="-6" electricity="-3"/>
</item>
<item id="truck_{0}" url="cars/truck_{0}.png" title="Truck" tooltip="Takes goods to the market.">
  <car engine="2" urlNW="cars/truck_{0}_back.png" urlNE="cars/truck_{0}_right.png"
       urlSE="cars/truck_{0}_front.png" urlSW="cars/truck_{0}_left.png">
    <cargo id="item_flour" cnt="5" time="300" fuel="2"><bonus><row item="item_coin" cnt="90"/></bonus></cargo>
  </car>
  <modifierData modGarage="-1"/>
</item>)";

// Rounds down to whole groups of five: 750 items give groups 0 to 149, and 752 would give the
// same. Sizes should be multiples of 5, as seconds_per_item divides by the size asked for. Ids
// without a number, such as item_flour, are the same in every group.
std::string CatalogueOf(int64_t itemCount) {
    std::string xml = "<library>";
    for (int64_t i = 0; i < itemCount / 5; ++i) {
        xml += fmt::format(kFiveItems, i);
    }
    return xml + "</library>";
}

/// Reading a catalogue, XML included, should take at most 5 times as long as the XML alone, whatever its
/// size. The fastest round of each is compared, since a busy machine only ever adds time.
void ReadCatalogue(benchmark::State& state) {
    // Built once, before the rounds, so that generating the text is in neither time.
    const std::string xml = CatalogueOf(state.range(0));
    double fastestParse = INFINITY;
    double fastestRead = INFINITY;
    for ([[maybe_unused]] auto round : state) {
        // The temporary document is destroyed inside the lambda, so freeing it counts as part of
        // the parse.
        fastestParse = std::min(fastestParse,
                                SecondsOf([&] { pugi::xml_document().load_buffer(xml.data(), xml.size()); }));
        // A new library each round, made and destroyed outside the timed call.
        Library library;
        const double read = SecondsOf([&] { library.Load(xml); });
        fastestRead = std::min(fastestRead, read);
        // With UseManualTime this is the time reported for the round, so the parse above stays out
        // of it.
        state.SetIterationTime(read);
    }
    // The two minimums may come from different rounds.
    state.counters["times_xml_alone"] = fastestRead / fastestParse;
    state.counters["seconds_per_item"] = fastestRead / static_cast<double>(state.range(0));
}

// Each size is 4 times the one before, so if reading is linear the time grows about fourfold and
// seconds_per_item stays level.
BENCHMARK(ReadCatalogue)->Arg(750)->Arg(3000)->Arg(12000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvale
