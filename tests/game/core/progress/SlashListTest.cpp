// The text encodings inside the saved record: slash lists, comma items and comma-terminated
// lists, and the lenient number reader behind them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/core/progress/SlashList.h"

using namespace Helpers;

namespace {

using Items = std::vector<std::string>;
using Ints = std::vector<int32_t>;

// Pins down how the list texts of the saved record are read and written. Most readers are checked
// by a table of texts and expected results that feeds one parameterized test, and the writers are
// checked by their exact text and by reading it back. Two conventions must not be mixed up: in
// slash lists and comma-terminated lists a separator ends an item, so text behind the last one is
// dropped, while in plain comma items it stands between two items, so the last one counts. The
// number lists share the leniency of toInt, where junk becomes 0 instead of an error.
struct ItemsCase {
    std::string text;
    Items items;
};

class ReadSlashItems : public ::testing::TestWithParam<ItemsCase> {};

// Empty items are kept, so the items behind them keep their index: "//" gives two items, not none.
// Spaces are kept as well, as in " x ".
TEST_P(ReadSlashItems, SplitsOnEverySlashAndDropsTheTail) {
    EXPECT_EQ(readSlashItems(GetParam().text), GetParam().items) << "text: \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSlashItems,
    ::testing::Values(ItemsCase{"1/0/0/0/0/0/0/0/0/0/0/", {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
                      ItemsCase{"5/7", {"5"}},  // the 7 has no "/" behind it
                      ItemsCase{"", {}},        // no items at all
                      ItemsCase{"/", {""}},     // one empty item
                      ItemsCase{"//", {"", ""}}, ItemsCase{"no slash", {}},
                      ItemsCase{"0/0,1,5/0,1,5,6/", {"0", "0,1,5", "0,1,5,6"}},  // commas are ordinary
                      ItemsCase{"a b/-300/ x /", {"a b", "-300", " x "}}));

struct IntCase {
    std::string text;
    int32_t value;
};

class ToInt : public ::testing::TestWithParam<IntCase> {};

// The whole text has to be one number, apart from a sign and blanks around it: "12a" gives 0, not
// 12. A caller therefore cannot tell junk from a real 0.
TEST_P(ToInt, ReadsDecimalOrZero) {
    EXPECT_EQ(toInt(GetParam().text), GetParam().value) << "text: \"" << GetParam().text << "\"";
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

INSTANTIATE_TEST_SUITE_P(Cases, ToInt,
                         ::testing::Values(IntCase{"0", 0}, IntCase{"5600", 5600}, IntCase{"-300", -300},
                                           IntCase{"+5", 5}, IntCase{"007", 7}, IntCase{" 42\t", 42},
                                           // junk reads as 0
                                           IntCase{"", 0}, IntCase{"-", 0}, IntCase{"+", 0}, IntCase{"abc", 0},
                                           IntCase{"12a", 0}, IntCase{"1,5", 0}, IntCase{"3.5", 0}, IntCase{"--1", 0},
                                           IntCase{"4 2", 0},
                                           // out of range saturates instead of wrapping
                                           IntCase{"2147483647", kMax}, IntCase{"2147483648", kMax},
                                           IntCase{"-2147483648", kMin}, IntCase{"-2147483649", kMin},
                                           IntCase{"99999999999999999999999999", kMax},
                                           IntCase{"-99999999999999999999999999", kMin}));

struct FixedCase {
    std::string text;
    // Sets the size of the result whatever the text holds; 0 gives an empty list.
    size_t count;
    // Fills only the places for which the text has no item. An item that is there but unreadable
    // becomes 0, so "1/x//-4/" never shows the 9.
    int32_t fallback;
    Ints values;
};

class ReadSlashIntsFixed : public ::testing::TestWithParam<FixedCase> {};

// The item rule comes first, then the size: "5/7" with room for 2 has one item, 5, and the second
// place takes the fallback -1.
TEST_P(ReadSlashIntsFixed, FillsExactlyTheRoomItHas) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(readSlashInts(c.text, c.count, c.fallback), c.values) << "text: \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSlashIntsFixed,
    ::testing::Values(FixedCase{"1/0/0/0/0/0/0/0/0/0/0/", 11, -1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                      FixedCase{"1/2/3/", 2, 9, {1, 2}},      // surplus items ignored
                      FixedCase{"1/2/", 4, 9, {1, 2, 9, 9}},  // missing items keep the default
                      FixedCase{"5/7", 2, -1, {5, -1}},       // the tail is not an item
                      FixedCase{"", 3, 7, {7, 7, 7}},
                      FixedCase{"1/x//-4/", 4, 9, {1, 0, 0, -4}},  // junk and empty read as 0
                      FixedCase{"1/2/", 0, 9, {}}));

// Both ends of the 32-bit range are included because a reader that parses the digits as a positive
// int32 and then negates would lose -2147483648.
TEST(SlashListWrite, NumbersRoundTripIncludingNegativePopulation) {
    const Ints populations = {5600, -300, 0, 1100, kMin, kMax};
    const std::string text = writeSlashList(populations);
    EXPECT_EQ(text, "5600/-300/0/1100/-2147483648/2147483647/");
    EXPECT_EQ(readSlashInts(text), populations);
    EXPECT_EQ(writeSlashList(Ints{}), "");
}

// The empty second item has to survive as "//", or "Gacet" would move up one place. None of the
// items holds a slash, since the reader splits on each one.
TEST(SlashListWrite, TextItemsRoundTrip) {
    const Items items = {"0,1,5", "", "Gacet", " spaced "};
    const std::string text = writeSlashList(items);
    EXPECT_EQ(text, "0,1,5//Gacet/ spaced /");
    EXPECT_EQ(readSlashItems(text), items);
}

struct CommaCase {
    std::string text;
    Ints values;
};

class ReadCommaInts : public ::testing::TestWithParam<CommaCase> {};

// A comma at the end opens one more item, so "1," gives 1 and 0. The empty text is the exception:
// it gives no items, not a single 0.
TEST_P(ReadCommaInts, SplitsEnemyKinds) {
    EXPECT_EQ(readCommaInts(GetParam().text), GetParam().values) << "text: \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadCommaInts,
                         ::testing::Values(CommaCase{"0,1,5", {0, 1, 5}},
                                           CommaCase{"0,1,2,3,4,5,6,7,8", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                                           CommaCase{"7", {7}}, CommaCase{"", {}}, CommaCase{"1,,2", {1, 0, 2}},
                                           CommaCase{"1,", {1, 0}}, CommaCase{"x,3", {0, 3}}));

struct TerminatedCase {
    std::string text;
    Items items;
};

class ReadCommaTerminated : public ::testing::TestWithParam<TerminatedCase> {};

// The same text reads differently here than as plain comma items: "2,5" gives only "2", because no
// comma ends the 5.
TEST_P(ReadCommaTerminated, TakesOnlyItemsFollowedByAComma) {
    EXPECT_EQ(readCommaTerminated(GetParam().text), GetParam().items) << "text: \"" << GetParam().text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadCommaTerminated,
                         ::testing::Values(TerminatedCase{"0,4,7,", {"0", "4", "7"}}, TerminatedCase{"2,5", {"2"}},
                                           TerminatedCase{"", {}}, TerminatedCase{",", {""}},
                                           TerminatedCase{"2,5,0,3,", {"2", "5", "0", "3"}}));

TEST(CommaTerminatedWrite, EveryItemGetsItsComma) {
    EXPECT_EQ(writeCommaTerminated(Ints{2, 5, 0, 3}), "2,5,0,3,");
    EXPECT_EQ(writeCommaTerminated(Items{"2", "5"}), "2,5,");
    EXPECT_EQ(writeCommaTerminated(Ints{}), "");
    // Written from numbers but read back as text, hence the comparison with strings. The
    // parentheses around the expected list keep its commas from splitting the macro's arguments.
    EXPECT_EQ(readCommaTerminated(writeCommaTerminated(Ints{0, 4, 7})), (Items{"0", "4", "7"}));
}

}  // namespace
