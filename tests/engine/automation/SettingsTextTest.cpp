/*
 * Checks that settings text is read line by line into ordered name and value pairs, and that a
 * line which can't be read is kept as a problem with its line number while the others still load.
 */
#include "engine/automation/SettingsText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SettingsTextTest, ReadsLinesForgivingSpacesAndSkippingWhatIsNoSetting) {
    const SettingsText parsed = SettingsText::parse(
        "# comment\n"
        "ads_fill_rate = 0.5\r\n"
        "\n"
        "  ads_app_key=key with spaces  \n"
        "no equals sign\n"
        "=value\n"
        "bad name!=1\n"
        "ads_revenue=");
    using E = std::pair<std::string, std::string>;
    EXPECT_EQ(parsed.entries,
              (std::vector<E>{{"ads_fill_rate", "0.5"}, {"ads_app_key", "key with spaces"}, {"ads_revenue", ""}}));
    // The comment and the blank line are skipped without a problem but still counted, so the three
    // bad lines are 5, 6 and 7.
    ASSERT_EQ(parsed.problems.size(), 3u);
    EXPECT_EQ(parsed.problems[0].line, 5);
    EXPECT_EQ(parsed.problems[1].line, 6);
    EXPECT_EQ(parsed.problems[2].line, 7);
    EXPECT_TRUE(SettingsText::parse("").entries.empty());
    EXPECT_TRUE(SettingsText::parse("").problems.empty());
}

}  // namespace
}  // namespace engine
