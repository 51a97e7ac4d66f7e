/*
 * Pins down the exact results of the helpers for numbers, JSON, XML, text, containers, geometry,
 * digests and easing. Most checks sit at an edge, such as the first value out of range, an empty
 * attribute, a repeated key or a matrix without an inverse. The tests are independent of each
 * other. Within the digest test the order counts, since the digest's bytes are read from static
 * state left by the last hash.
 */
#include "foundation/crypto/externalizable.h"
#include "foundation/crypto/int_util.h"
#include "foundation/crypto/md5.h"
#include "foundation/geometry/matrix.h"
#include "foundation/geometry/matrix_3d.h"
#include "foundation/util/json.h"
#include "foundation/util/json_utils.h"
#include "foundation/util/list_with_hash.h"
#include "foundation/util/numbers.h"
#include "foundation/util/ordered_map.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/transitions.h"
#include "foundation/util/utils.h"
#include "foundation/util/xml_utils.h"
#include "support/log_guard.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <numbers>

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(NumbersTest, OnlyAWholeNumberInRangeParses) {
    // The list includes the first value above the int range, two signs in a row and a blank
    // between digits; blanks around a number and a single plus are accepted below.
    for (const char* bad : {"", " ", "1.5", "1x", "+-1", "2147483648", "0x10", "1 2"}) {
        EXPECT_FALSE(TryParseInt(bad)) << bad;
    }
    for (const char* bad : {"1,5", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(TryParseDouble(bad)) << bad;
    }
    EXPECT_FALSE(TryParseUInt("-1"));
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseFloat("-.25"), -0.25f);
    // The sum is really 0.30000000000000004, and 0.1f widens to 0.10000000149 as a double, so the
    // text is rounded to fewer digits than a double holds.
    EXPECT_EQ(NumberToString(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberToString(0.1f), "0.1");
    EXPECT_EQ(NumberToString(1700000000.0), "1700000000");
    // Values out of range stop at the nearest limit and NaN becomes 0, where a plain cast would be
    // undefined.
    EXPECT_EQ(TruncateToInt(1e30), 2147483647);
    EXPECT_EQ(TruncateToUInt(-3), 0u);
    EXPECT_EQ(TruncateToLong(NAN), 0);
}

TEST(JsonUtilsTest, IntegersAreConvertedOrRefusedNeverWrapped) {
    LogGuard log;
    const Json json =
        Json::parse(R"({"part": -3.9, "big": 2147483648, "text": "42", "flag": true, "minus": -1})");
    // The fraction is cut towards zero, so -3.9 gives -3 and not -4, and the loss is logged.
    EXPECT_EQ(JsonUtils::GetInt(json, "part"), -3);
    EXPECT_EQ(log.TakeWarnings("Converting number -3.9 to int -3"), 1);
    EXPECT_EQ(JsonUtils::GetInt(json, "absent", 7), 7);
    EXPECT_EQ(JsonUtils::GetInt(json, "text"), 42);
    EXPECT_EQ(JsonUtils::GetUInt(json, "text"), 42u);
    EXPECT_EQ(JsonUtils::GetUInt(json, "big"), 2147483648u);
    EXPECT_THROW(JsonUtils::GetInt(json, "big"), std::overflow_error);
    // A wrong type and a value out of range throw different exceptions, so callers can tell them
    // apart.
    EXPECT_THROW(JsonUtils::GetUInt(json, "flag"), std::invalid_argument);
    EXPECT_THAT([&] { JsonUtils::GetUInt(json, "minus"); },
                testing::ThrowsMessage<std::overflow_error>(
                    "JsonParse error. Value overflow. 0 <= -1 <= 4294967295"));
}

TEST(XmlUtilsTest, OnlyAnAbsentAttributeGivesTheDefault) {
    pugi::xml_document document;
    document.load_string(R"(<a yes="1" word="true" empty=""/>)");
    const pugi::xml_node node = document.first_child();
    EXPECT_TRUE(XmlUtils::GetBoolean(node, "yes"));
    // Only 1 is shown to mean true; the word is present, so it yields false and the default of
    // true is not used.
    EXPECT_FALSE(XmlUtils::GetBoolean(node, "word", true));
    EXPECT_EQ(XmlUtils::GetString(node, "empty", "x"), "");
    EXPECT_EQ(XmlUtils::GetDouble(node, "absent", 2.5), 2.5);
    // An empty attribute is present too, so it fails to parse instead of giving 1.
    EXPECT_ANY_THROW(XmlUtils::GetInt(node, "empty", 1));
}

TEST(TextTest, EscapesAndPluralForms) {
    EXPECT_EQ(StringUtils::CleanForJson("\t/\x1fя\""), R"(\t\/\u001Fя\")");
    // The raw string holds a backslash and the letter n. The letter becomes a real line break and
    // the backslash stays in front of it.
    EXPECT_EQ(StringUtils::EscapeLineBreak(R"(a\nb)"), "a\\\nb");
    std::string forms;
    for (const int count : {1, 2, 5, 11, 12, 21, 22, 25, 111, 112, 0, -1}) {
        forms += StringUtils::DeclOfNum(count, {"0", "1", "2"});
    }
    // The last digit decides, as in 21 and 22, except that 11, 12, 111 and 112 take the third
    // form. Zero and -1 take it as well.
    EXPECT_EQ(forms, "012220122222");
}

TEST(TextTest, Countdowns) {
    // Fractions are cut, not rounded, or this would already read as a full day. From one day on
    // the format changes to days and hours: 90000 is 86400 plus 3600.
    EXPECT_EQ(Utils::secondsLeftToHuman(86399.9), "23:59:59");
    EXPECT_EQ(Utils::secondsLeftToHuman(90000), "1д 1ч");
    // 3725 seconds are 1:02:05; this format leaves the hour out.
    EXPECT_EQ(Utils::secondsLeftToHuman_MM_SS(3725), "02:05");
    // Zero minutes are skipped and each part brings its own trailing blank, so zero seconds give
    // an empty text.
    EXPECT_EQ(Utils::secondsLeftToHuman2(3605), "1ч 5с ");
    EXPECT_EQ(Utils::secondsLeftToHuman2(0), "");
    EXPECT_EQ(Utils::secondsLeftToHuman3(3725), "1:02:05");
    EXPECT_EQ(Utils::secondsLeftToHuman3(59), "00:59");
    EXPECT_EQ(Utils::addZeroes(7, 3), "007");
}

TEST(TextTest, Variants) {
    // The number is cut to 4 and wraps around each group's size: 4 modulo 3 picks Ivan, and 4
    // modulo 2 picks the empty first variant.
    EXPECT_EQ(Utils::convertVariabilityText("{Anna#Ivan#Olga} has {#two}", 4.2, '#'), "Ivan has ");
    // The first closing brace ends the group, so the second stays as text, and the group left open
    // at the end is dropped.
    EXPECT_EQ(Utils::convertVariabilityText("{a{b}c} d{e", -7, '#'), "abc} d");
    EXPECT_EQ(Utils::convertVariabilityText("{a#b}", NAN, '#'), "a");
}

TEST(ContainersTest, AnOrderedMapKeepsThePlaceOfAKeyAndItsCopiesAreIndependent) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    OrderedMap<std::string, int> copy;
    copy = map;
    // Assigning to a present key keeps its place, while erasing and adding again moves the key to
    // the end.
    map.insert_or_assign("z", 4);
    map.erase("a");
    map["a"] = 5;
    copy.at("m") = 6;
    EXPECT_THAT(map, ElementsAre(Pair("z", 4), Pair("m", 3), Pair("a", 5)));
    EXPECT_THAT(copy, ElementsAre(Pair("z", 1), Pair("a", 2), Pair("m", 6)));
    EXPECT_EQ(map.TryGet(std::string_view("q")), nullptr);
}

TEST(ContainersTest, AListWithHashKeepsListAndIndexInStep) {
    struct Record {
        int id;
        int Id() const { return id; }
    };
    const auto make = [](int id) { return std::make_shared<Record>(id); };
    ListWithHash<int, Record> list;
    list.Add(make(1));
    list.Add(make(2));
    EXPECT_ANY_THROW(list.Add(make(2)));
    // The given key must equal the record's own Id(), so 3 for a record with id 4 is refused.
    EXPECT_ANY_THROW(list.Add(3, make(4)));
    // Removal by value compares the pointer: another record with the same id is not in the list.
    EXPECT_FALSE(list.Remove(make(2)));
    // With an explicit key a present entry is replaced and moves to the end, so the order becomes
    // 2, 1. Adding the front pair then moves 2 behind 1.
    list.Add(1, make(1));
    EXPECT_THAT(list.Keys(), ElementsAre(2, 1));
    list.Add(list.Pairs().front());
    std::array<std::shared_ptr<Record>, 3> copies;
    list.CopyTo(copies, 1);
    EXPECT_THAT(copies, ElementsAre(nullptr, list[1], list[2]));
    // Two records from index 2 on would need four places, and the array has three.
    EXPECT_THROW(list.CopyTo(copies, 2), std::out_of_range);
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.TryGetValue(2));
}

TEST(GeometryTest, InterpolationRunsOppositeWaysAndAnglesCoverTheWholeTurn) {
    // Here the fraction weighs the first point: 0.25 of 0 plus 0.75 of 10 is 7.5. In Point3D it
    // weighs the second, giving 2.5.
    EXPECT_EQ(Point::interpolate({0, 0}, {10, 0}, 0.25), Point(7.5, 0));
    EXPECT_EQ(Point3D::interpolate({0, 0}, {10, 0, 4}, 0.25), Point3D(2.5, 0, 1));
    for (const auto& [to, degrees] :
         {std::pair{Point3D(1, 1), 45}, {{-1, 0}, 180}, {{-1, -1}, 225}, {{0, -1}, 270}}) {
        // Angles run from 0 up to 360, so the direction (-1, -1) is 225 and not -135.
        EXPECT_NEAR(Point3D::angle({}, to), degrees, 1e-4);
    }
    EXPECT_EQ(Point(1.5, 2).toString(), "(x=1.5 ,  y=2)");
}

TEST(GeometryTest, AMatrixComposesInOrderAndInverts) {
    Matrix matrix;
    matrix.translate(1, 0);
    matrix.rotate(std::numbers::pi / 2);
    matrix.scale(2, 3);
    // The point goes from (1, 1) to (2, 1), then a quarter turn makes it (-1, 2) and the scale
    // (-2, 6). Another order would end elsewhere.
    EXPECT_LT(Point::distance(matrix.transformPoint({1, 1}), {-2, 6}), 1e-5);
    matrix.invert();
    EXPECT_LT(Point::distance(matrix.transformPoint({-2, 6}), {1, 1}), 1e-5);

    Matrix upright{2, 0, 0, 4, 6, 8};
    Matrix flat{1, 2, 2, 4};
    upright.invert();
    flat.invert();
    // The offsets are divided by the scale and negated: 6 / 2 gives -3 and 8 / 4 gives -2.
    EXPECT_EQ(upright, (Matrix{0.5, 0, 0, 0.25, -3, -2}));
    // The determinant is 1 * 4 - 2 * 2 = 0, so there is no inverse and the result is the identity.
    EXPECT_EQ(flat, Matrix());
}

TEST(GeometryTest, AMatrix3DMovesNothing) {
    Matrix3D matrix;
    matrix.appendTranslation(1, 2, 3);
    EXPECT_EQ(matrix.transformVector({4, 5, 6}), Point3D(4, 5, 6));
}

TEST(DigestTest, MatchesTheReferenceValues) {
    EXPECT_EQ(MD5::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(MD5::hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The bytes stand in reverse order within the first four-byte word, compared with the text
    // form, which starts with 90015098.
    EXPECT_THAT(std::vector(MD5::digest.bytes.begin(), MD5::digest.bytes.begin() + 4),
                ElementsAre(0x98, 0x50, 0x01, 0x90));
    EXPECT_EQ(IntUtil::toHex(0x12345678, false), "78563412");
    // Bit 30 leaves at the top and comes back as bit 0, while bit 0 becomes bit 2, so the sum is
    // 5.
    EXPECT_EQ(IntUtil::rol(0x40000001, 2), 5);
    EXPECT_EQ(IntUtil::ror(5, 2), 0x40000001);
}

TEST(TransitionsTest, EveryFunctionRunsFromZeroToOneWithoutAJump) {
    for (const std::string family : {"", "Back", "Elastic", "Bounce"}) {
        for (const std::string way : {"easeIn", "easeOut", "easeInOut", "easeOutIn"}) {
            const auto ease = Transitions::getTransition(way + family);
            EXPECT_NEAR(ease(0), 0, 1e-6) << way << family;
            EXPECT_NEAR(ease(1), 1, 1e-6) << way << family;
            for (int step = 0; step < 1000; ++step) {
                // A step of 0.001 may change the value by at most 0.02, enough for the steep
                // elastic curves but not for a gap where two halves meet. ASSERT ends the test at
                // the first gap instead of reporting hundreds.
                ASSERT_NEAR(ease(step / 1000.0), ease((step + 1) / 1000.0), 0.02) << way << family << step;
            }
        }
    }
    // The back curve overshoots its goal before settling, so callers must accept values above 1.
    EXPECT_GT(Transitions::getTransition(Transitions::EASE_OUT_BACK)(0.8), 1);
    EXPECT_ANY_THROW(Transitions::getTransition("unknown"));
}

} // namespace
} // namespace brumvale
