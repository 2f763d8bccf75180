// The ad service's settings: the world's value wins over the defaults file, numbers are
// checked and kept in range, and the game's own defaults file sets the app key.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/services/mediation/MediationSettings.h"
#include "support/TempDir.h"

using game::mediation::MediationSettings;

class MediationSettingsTest : public ::testing::Test {
protected:
    MediationSettingsTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        // The settings functions are static and are given no world, so they look values up in the
        // current one.
        world.makeCurrent();
        std::ofstream(dir.file("ads.txt")) << "# defaults\nads_fill_rate = 0.25\nads_load_seconds=2\n"
                                              "not a setting\nads_revenue=none\n";
        MediationSettings::setDefaultsFile(dir.file("ads.txt"));
    }
    // The file's path is static state; without the reset, later tests would look for defaults in
    // this test's temporary directory.
    ~MediationSettingsTest() override { MediationSettings::resetDefaultsFile(); }

    testsupport::TempDir dir;
    engine::World world;
};

TEST_F(MediationSettingsTest, WorldSettingWinsOverTheFileAndTheFileOverTheFallback) {
    EXPECT_FLOAT_EQ(MediationSettings::number("ads_fill_rate", 1, 0, 1), 0.25f);
    world.setSetting("ads_fill_rate", "0.75");
    EXPECT_FLOAT_EQ(MediationSettings::number("ads_fill_rate", 1, 0, 1), 0.75f);
    EXPECT_FLOAT_EQ(MediationSettings::number("ads_video_seconds", 10, 0, 600), 10);
    // "none" in the file gives an empty optional rather than the fallback of 0.01 or a revenue of
    // 0.
    EXPECT_FALSE(MediationSettings::revenue(0.01).has_value());
    world.setSetting("ads_revenue", "0.5");
    EXPECT_DOUBLE_EQ(*MediationSettings::revenue(0.01), 0.5);
    // The malformed line is reported with its place.
    bool reported = false;
    for (const engine::LogLine& l : engine::Log::lines()) reported |= l.text.find("line 4") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(MediationSettingsTest, NumbersAreCheckedAndClamped) {
    struct Case {
        const char* text;
        float expected;
    };
    // A finite number outside the range moves to the nearer end, so 2 becomes 1 and -1 becomes 0.
    // Text that is not wholly a number, and nan or inf, gives the fallback of 0.3 instead.
    const Case cases[] = {{"0.5", 0.5f},  {"2", 1},      {"-1", 0},     {"abc", 0.3f},
                          {"0.5x", 0.3f}, {"nan", 0.3f}, {"inf", 0.3f}, {" 0.1 ", 0.1f}};
    for (const Case& c : cases) {
        world.setSetting("ads_fill_rate", c.text);
        EXPECT_FLOAT_EQ(MediationSettings::number("ads_fill_rate", 0.3f, 0, 1), c.expected) << c.text;
    }
    // "abc" was already reported in the loop above, so even the first lookup here must stay
    // silent. Clearing the log does not make the settings forget what they reported.
    engine::Log::clear();
    world.setSetting("ads_fill_rate", "abc");
    MediationSettings::number("ads_fill_rate", 0.3f, 0, 1);
    MediationSettings::number("ads_fill_rate", 0.3f, 0, 1);
    EXPECT_TRUE(engine::Log::lines().empty()) << "a bad value is reported once, not at every lookup";
}

TEST_F(MediationSettingsTest, FlagsAndNegativeRevenue) {
    for (const char* yes : {"1", "true", "yes", "on"}) {
        world.setSetting("ads_fail_show", yes);
        EXPECT_TRUE(MediationSettings::flag("ads_fail_show")) << yes;
    }
    // "2" counts as off: a flag is matched against known words, not tested for being non-zero.
    for (const char* no : {"0", "false", "off", "2"}) {
        world.setSetting("ads_fail_show", no);
        EXPECT_FALSE(MediationSettings::flag("ads_fail_show")) << no;
    }
    world.setSetting("ads_revenue", "-3");
    // A negative revenue becomes a present value of 0, which differs from "none", where no value
    // is present.
    EXPECT_DOUBLE_EQ(*MediationSettings::revenue(0.01), 0);
}

// This stands outside the fixture, whose constructor swaps in another defaults file. The fallback
// for the fill rate is 0, so a result of 1 can only come from the file.
TEST(MediationSettingsFileTest, TheGamesDefaultsFileSetsAnAppKeyAndFullFill) {
    engine::World world;
    world.makeCurrent();
    MediationSettings::resetDefaultsFile();
    EXPECT_FALSE(MediationSettings::text(MediationSettings::kAppKey).empty());
    EXPECT_FLOAT_EQ(MediationSettings::number(MediationSettings::kFillRate, 0, 0, 1), 1);
    EXPECT_FALSE(MediationSettings::flag(MediationSettings::kFailShow));
}
