// The level data asset and its service: the authored numbers, the reader's refusals, the
// resource paths that may not leave the asset folder, and the service's start.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "game/core/staticdata/StaticDataHandler.h"
#include "support/TempDir.h"

using namespace Project::Core::StaticData::Services;

namespace {

// Covers the path of the level data from JSON text to the running service. FromJson accepts or
// refuses a text as a whole, ResolveResourcePath decides which files may be named, LoadGameplay
// reads an asset and logs a failure, and StaticDataHandler holds the result from the first frame
// on. The tests judge failures by the log, and errorLines empties it while reading, so each call
// reports only the errors since the log was last taken.
std::vector<std::string> errorLines() {
    std::vector<std::string> out;
    for (const auto& line : engine::Log::takeNew())
        if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
}

class StaticDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        // The log outlives a test, so lines left by an earlier one would count as errors of this
        // one.
        engine::Log::takeNew();
    }
};

TEST_F(StaticDataTest, TheGameDataHasSixTownsOfFourGroupsThatPayMoreLaterOn) {
    const GameplayStaticData data = StaticDataHandler::LoadGameplay(StaticDataHandler::GAMEPLAY_DATA_PATH);
    EXPECT_TRUE(errorLines().empty());
    // Stops the test here if the size is wrong, because the loops below index the six towns
    // directly.
    ASSERT_EQ(data.locations.size(), 6u);
    for (std::size_t t = 0; t < 6; ++t) {
        const auto& groups = data.locations[t].levelGroups;
        ASSERT_EQ(groups.size(), 4u) << "town " << t;
        for (std::size_t g = 0; g < 4; ++g) {
            SCOPED_TRACE("town " + std::to_string(t) + " group " + std::to_string(g));
            const LevelGroupData& group = groups[g];
            // The name is derived from the position, such as bg_town2_group3, so groups in the
            // wrong order fail here even if their rewards still rise.
            EXPECT_EQ(group.background, "bg_town" + std::to_string(t) + "_group" + std::to_string(g));
            EXPECT_GT(group.rewardCoins, 0);
            EXPECT_GT(group.rewardTickets, 0);
            EXPECT_GT(group.rewardGas, 0);
            // Within a town coins and gas must rise strictly from group to group, while tickets
            // may stay equal.
            if (g > 0) {
                EXPECT_GT(group.rewardCoins, groups[g - 1].rewardCoins);
                EXPECT_GE(group.rewardTickets, groups[g - 1].rewardTickets);
                EXPECT_GT(group.rewardGas, groups[g - 1].rewardGas);
            }
            // The same rule between towns, comparing like with like: group g here against group g
            // of the town before.
            if (t > 0) {
                const LevelGroupData& before = data.locations[t - 1].levelGroups[g];
                EXPECT_GT(group.rewardCoins, before.rewardCoins);
                EXPECT_GE(group.rewardTickets, before.rewardTickets);
                EXPECT_GT(group.rewardGas, before.rewardGas);
            }
        }
        // The trip to the next town needs about 20 gas more than the trip here: four first
        // wins of the town's first group bring it.
        EXPECT_GE(4 * groups[0].rewardGas, 20) << "town " << t;
    }
}

TEST_F(StaticDataTest, FindGroupReadsTheGroupOfTheLevelAndNothingOutside) {
    GameplayStaticData data;
    // Location 0 stays without groups, so the table also covers a location that exists but has
    // nothing to find.
    data.locations.resize(2);
    for (int g = 0; g < 4; ++g) data.locations[1].levelGroups.push_back({"bg" + std::to_string(g), g, 0, 0});
    struct Case {
        int location, level;
        const char* background;  // null: none
    };
    // Level 10 gives 10 / 10 = 1 and so bg1; level 40 would be group 4, one past the last. Level
    // -1 needs a check of its own, because integer division turns -1 / 10 into 0 and would find
    // bg0.
    const Case cases[] = {{1, 0, "bg0"},    {1, 9, "bg0"},   {1, 10, "bg1"},  {1, 39, "bg3"},  {1, 40, nullptr},
                          {1, -1, nullptr}, {0, 0, nullptr}, {2, 0, nullptr}, {-1, 0, nullptr}};
    for (const Case& c : cases) {
        const LevelGroupData* group = data.FindGroup(c.location, c.level);
        SCOPED_TRACE("location " + std::to_string(c.location) + " level " + std::to_string(c.level));
        if (c.background) {
            // Must stop the test on null, since the next line reads through the pointer.
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->background, c.background);
        } else {
            EXPECT_EQ(group, nullptr);
        }
    }
}

TEST_F(StaticDataTest, MalformedTextGivesAnEmptyDataSetAndAReason) {
    const char* group = R"({"background": "b", "rewardCoins": 1, "rewardTickets": 2, "rewardGas": 3})";
    GameplayStaticData ok;
    std::string why;
    ASSERT_TRUE(
        GameplayStaticData::FromJson(std::string(R"({"locations": [{"levelGroups": [)") + group + "]}]}", ok, why));
    ASSERT_EQ(ok.locations.size(), 1u);
    EXPECT_EQ(ok.locations[0].levelGroups[0], (LevelGroupData{"b", 1, 2, 3}));

    // Each text breaks one rule: the outer shape, a missing field, a wrong type, or a number that
    // is fractional, negative or too large. 2147483648 is one above the int32 maximum.
    const char* bad[] = {
        "",
        "{",
        "[]",
        R"({"locations": 3})",
        R"({"levels": []})",
        R"({"locations": [5]})",
        R"({"locations": [{"levelGroups": {}}]})",
        R"({"locations": [{"levelGroups": [7]}]})",
        R"({"locations": [{"levelGroups": [{"rewardCoins": 1, "rewardTickets": 2, "rewardGas": 3}]}]})",
        R"({"locations": [{"levelGroups": [{"background": 4, "rewardCoins": 1, "rewardTickets": 2, "rewardGas": 3}]}]})",
        R"({"locations": [{"levelGroups": [{"background": "b", "rewardTickets": 2, "rewardGas": 3}]}]})",
        R"({"locations": [{"levelGroups": [{"background": "b", "rewardCoins": "1", "rewardTickets": 2, "rewardGas": 3}]}]})",
        R"({"locations": [{"levelGroups": [{"background": "b", "rewardCoins": 1.5, "rewardTickets": 2, "rewardGas": 3}]}]})",
        R"({"locations": [{"levelGroups": [{"background": "b", "rewardCoins": -1, "rewardTickets": 2, "rewardGas": 3}]}]})",
        R"({"locations": [{"levelGroups": [{"background": "b", "rewardCoins": 1, "rewardTickets": 2, "rewardGas": 2147483648}]}]})",
        // A good location before a bad one: nothing of the asset is kept.
        R"({"locations": [{"levelGroups": []}, {"levelGroups": [null]}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Starts from valid data on purpose: an empty result then shows that a refusal clears the
        // output instead of leaving the old content in place.
        GameplayStaticData out = ok;
        // Without this, the reason from the text before would still be there and hide a refusal
        // that gives none.
        why.clear();
        EXPECT_FALSE(GameplayStaticData::FromJson(text, out, why));
        EXPECT_TRUE(out.locations.empty());
        EXPECT_FALSE(why.empty());
    }
}

TEST_F(StaticDataTest, ResourcePathsStayInsideTheAssetFolder) {
    EXPECT_EQ(StaticDataHandler::ResolveResourcePath("StaticData/GameplayData", ".json", "/assets"),
              "/assets/StaticData/GameplayData.json");
    // Two dots inside a name are ordinary characters; it is ".." as a whole path segment that is
    // refused.
    EXPECT_EQ(StaticDataHandler::ResolveResourcePath("a..b/c", ".json", "/assets"), "/assets/a..b/c.json");
    // The refusals also cover empty and "." segments, a slash at the end and backslashes. The last
    // entry passes its length, 3, because without it the string would end at the zero byte and be
    // just "a".
    const std::string refused[] = {"",     "/etc/passwd", "../secret", "StaticData/../../x", "..",
                                   "a//b", "./a",         "a/",        "a\\..\\b",           std::string("a\0b", 3)};
    for (const std::string& path : refused)
        EXPECT_FALSE(StaticDataHandler::ResolveResourcePath(path, ".json", "/assets").has_value()) << path;
}

TEST_F(StaticDataTest, AMissingOrMalformedAssetIsLoggedAndLeavesNoData) {
    testsupport::TempDir root;
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the load.
    std::ofstream(root.file("Broken.json")) << R"({"locations": [{"levelGroups": [{"background": 1}]}]})";
    std::ofstream(root.file("Good.json")) << R"({"locations": [{"levelGroups": []}]})";

    // An empty list of groups is valid: the location counts, though it has no rewards to give.
    EXPECT_EQ(StaticDataHandler::LoadGameplay("Good", root.path()).locations.size(), 1u);
    EXPECT_TRUE(errorLines().empty());
    for (const char* path : {"Missing", "Broken", "../Good"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(StaticDataHandler::LoadGameplay(path, root.path()).locations.empty());
        // One line per failure, whether the file is missing, its content is refused or its path is
        // not allowed.
        EXPECT_EQ(errorLines().size(), 1u);
    }
}

TEST_F(StaticDataTest, TheServiceLoadsOnceBeforeItsFirstFrameAndSurvivesSceneLoads) {
    engine::World world;
    // The scene loaded later in this test has to be known to the world; it can be empty, as only
    // the survival of the handler matters.
    world.registerScene(4, [](engine::World&) {});
    StaticDataHandler* handler = nullptr;
    world.build([&] { handler = &world.createObject("static").addComponent<StaticDataHandler>(); });
    // The instance can be reached as soon as it is built, but its data is null until the first
    // step. Code that runs before that has to expect null.
    EXPECT_EQ(StaticDataHandler::Single().get(), handler);
    EXPECT_EQ(handler->Gameplay(), nullptr);
    // Leaves only lines from the step below, so the announcement found there was made at the start
    // and not during the build.
    engine::Log::takeNew();

    world.step(1.f / 60.f);
    ASSERT_NE(handler->Gameplay(), nullptr);
    EXPECT_EQ(handler->Gameplay()->locations.size(), 6u);
    bool announced = false;
    for (const auto& line : engine::Log::takeNew())
        announced |= line.level == engine::LogLevel::Info &&
                     line.text == "[_Project.Core.StaticData.Services.StaticDataHandler] initialize";
    EXPECT_TRUE(announced);

    world.loadScene(4);
    world.step(1.f / 60.f);
    // The same object, not a new one of the same kind: the pointer taken before the scene load
    // still matches.
    EXPECT_EQ(StaticDataHandler::Single().get(), handler);
    EXPECT_EQ(handler->Gameplay()->locations.size(), 6u);
}

TEST_F(StaticDataTest, DataGivenBeforeTheStartIsKept) {
    engine::World world;
    StaticDataHandler* handler = nullptr;
    world.build([&] { handler = &world.createObject("static").addComponent<StaticDataHandler>(); });
    GameplayStaticData mine;
    mine.locations.resize(1);
    // Has to come before the first step, when the service would load the asset. One location
    // against the asset's six makes a replacement visible.
    handler->SetGameplay(mine);
    world.step(1.f / 60.f);
    EXPECT_EQ(*handler->Gameplay(), mine);
}

}  // namespace
