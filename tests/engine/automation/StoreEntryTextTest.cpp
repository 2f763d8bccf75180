// The one-line text form of store entries: what `store` prints and what presets hold.
#include "engine/automation/StoreEntryText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Each case goes both ways, from value to line and back, so format and parse can't drift apart
// without a failure here.
TEST(StoreEntryText, FormatsAndReadsBackEveryKind) {
    struct Case {
        std::string key;
        KeyValueStore::Value value;
        std::string line;
    };
    // The two int cases sit at the ends of the int32 range. The lowest is written as a subtraction
    // because 2147483648 itself does not fit a 32-bit int.
    const std::vector<Case> cases = {
        {"Money", int32_t{120}, "Money int 120"},
        {"Debt", int32_t{-2147483647 - 1}, "Debt int -2147483648"},
        {"Top", int32_t{2147483647}, "Top int 2147483647"},
        {"Traps_position", std::string("0,1,2/3,4/"), "Traps_position text 0,1,2/3,4/"},
        {"Spaces", std::string(" a  b "), "Spaces text  a  b "},  // kept exactly, ends included
        {"Empty", std::string(), "Empty text "},
        {"locationsProgress", std::string(R"([{"id":0,"open":true}])"),
         R"(locationsProgress text [{"id":0,"open":true}])"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoreEntryText::format(c.key, c.value), c.line);
        std::string error;
        const auto back = StoreEntryText::parse(c.line, error);
        // Fatal, because the lines below read through the result, which holds nothing when parsing
        // failed.
        ASSERT_TRUE(back) << c.line << ": " << error;
        EXPECT_EQ(back->first, c.key);
        EXPECT_EQ(back->second, c.value) << c.line;
    }
}

// A carriage return at the end is dropped before the number is read, so "5\r" gives 5 and not a
// malformed int.
TEST(StoreEntryText, ForgivingAboutLineEndsOnly) {
    std::string error;
    const auto crlf = StoreEntryText::parse("Gas int 5\r", error);
    ASSERT_TRUE(crlf);
    EXPECT_EQ(crlf->second, KeyValueStore::Value(int32_t{5}));
    // An editor that strips the trailing space of "KEY text " leaves the empty text.
    const auto bare = StoreEntryText::parse("Name text", error);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->second, KeyValueStore::Value(std::string()));
}

TEST(StoreEntryText, RefusesMalformedLines) {
    // The type word is case-sensitive, and the key may be neither empty (the leading space) nor
    // hold a tab. Numbers must be whole, use up the rest of the line and fit int32: 2147483648 is
    // one too high and is refused, not wrapped or clamped.
    const std::vector<std::string> bad = {"",
                                          "Money",
                                          " Money int 3",
                                          "Money 3",
                                          "Money int",
                                          "Money int ",
                                          "Money int 3.5",
                                          "Money int 12abc",
                                          "Money int 2147483648",
                                          "Money int -2147483649",
                                          "Money absent",
                                          "Money Int 3",
                                          "Money\tx int 3"};
    for (const std::string& line : bad) {
        // Fresh for each line, so a message left by an earlier refusal can't satisfy the check
        // that this one gave a reason.
        std::string error;
        EXPECT_FALSE(StoreEntryText::parse(line, error)) << "'" << line << "'";
        EXPECT_FALSE(error.empty()) << "'" << line << "'";
    }
}

}  // namespace
}  // namespace engine
