/*
 * Keeps a table of the built-in commands and the settings each one takes, built once at program
 * start and only read afterwards. Settings shared by several commands are strings of words, which
 * are joined for each command and split into lists by Takes. FindCommand looks a name up in the
 * result.
 */
#include "artgen/pictures/language/vocabulary.h"

#include <iterator>
#include <sstream>
#include <unordered_map>

namespace brumvale::artgen {
namespace {

std::vector<std::string> Words(const std::string& text) {
    // Reading word by word skips any run of spaces, so the strings below can be joined with their
    // leading spaces and give no empty words.
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

Command Takes(const std::string& positional, const std::string& named) {
    // The positional names go into the full list as well: "x y" with "fill" gives the settings x,
    // y and fill.
    return {Words(positional), Words(positional + " " + named)};
}

// These strings build on one another and feed kCommands, so their order matters: they are
// initialized from top to bottom.
const std::string kSprite = " scale atlas pivot";
const std::string kLayer = " at turn scale alpha shadow glow outline blur blend tint";
const std::string kShape = kLayer + " fill stroke width dash cap gloss inset";
const std::string kPlace = " at turn pitch roll scale outline shadow glow";
const std::string kPart = kPlace + " pattern color2 grain gloss";
const std::string kRound = kPart + " sides facets ruffle rough";

// A name can occur more than once in a full list, as "at" does for group, which joins kLayer and
// kPlace.
const std::unordered_map<std::string, Command> kCommands{
    {"picture", Takes("path size", kSprite + " border opaque trim")},
    {"object", Takes("path cells", kSprite + " anchor pin zoom shadow")},
    {"group", Takes("at", kLayer + kPlace + " matrix")},

    {"rect", Takes("x y w h", kShape + " radius")},
    {"circle", Takes("x y r", kShape)},
    {"ellipse", Takes("x y rx ry", kShape)},
    {"arc", Takes("x y r from to", kShape)},
    {"star", Takes("x y r inner points", kShape)},
    {"polygon", Takes("points", kShape)},
    {"line", Takes("points", kShape)},
    {"path", Takes("d", kShape)},
    {"text", Takes("text x y size", kShape + " font")},
    {"emoji", Takes("text x y size", kLayer)},
    {"ground", Takes("at", kLayer)},
    {"model", Takes("at", kLayer + " zoom fit floor")},

    {"box", Takes("at size color", kPart + " round top")},
    {"roof", Takes("at size color", kPart + " style wall wall_pattern trim eaves")},
    {"cylinder", Takes("at r h color", kRound + " top")},
    {"cone", Takes("at r h color", kRound)},
    {"dome", Takes("at r h color", kRound)},
    {"ball", Takes("at r color", kRound)},
    {"lathe", Takes("at points color", kRound)},
    {"rod", Takes("from to r color", kRound + " top")},
    {"prism", Takes("at points depth color", kPart)},
    {"slab", Takes("at points h color", kPart + " flare")},
    {"sheet", Takes("points color", kPart)},
    {"foliage", Takes("at r color", kPart + " leaf")},
    {"decal", Takes("at size", kPlace + " flat")},
    {"front", Takes("", "")},
    {"left", Takes("", "")},
    {"back", Takes("", "")},
    {"right", Takes("", "")},
    {"top", Takes("", "")},
    {"moving", Takes("frames", "overlay")},
};

} // namespace

const Command* FindCommand(const std::string& name) {
    const auto found = kCommands.find(name);
    // The pointer stays valid until the map is destroyed at program exit, since the map never
    // changes.
    return found == kCommands.end() ? nullptr : &found->second;
}

} // namespace brumvale::artgen
