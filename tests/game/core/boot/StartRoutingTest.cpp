// The start menu's and the second start handler's routing, with the analytics each sends.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "game/core/boot/StartGameScript.h"
#include "support/BootFixture.h"

using game::AnalyticsSdk;
using testsupport::BootFixture;

namespace {

// Reads the analytics log, which is static and so shared by all tests in the process. Tests reset
// it before the action they measure.
std::vector<std::string> eventNames() {
    std::vector<std::string> names;
    for (const auto& e : AnalyticsSdk::sent()) names.push_back(e.name);
    return names;
}

// The action receives the fixture as an argument, so the table can be built before any fixture
// exists and each row runs on a fresh one.
struct RouteCase {
    const char* name;
    int ferstLaunch;
    std::function<void(BootFixture&)> press;
    int expectedScene;
    std::vector<std::string> expectedEvents;
};

TEST(StartRouting, EachHandlerLoadsItsSceneAndSendsItsEvents) {
    const RouteCase cases[] = {
        {"menu, first launch", 1, [](BootFixture& f) { f.menu().ChekStart(); }, 2, {"success_tutorial_locale"}},
        {"menu, later launch", 2, [](BootFixture& f) { f.menu().ChekStart(); }, 4, {}},
        {"start script, first launch",
         1,
         [](BootFixture& f) { f.world->createObject("s").addComponent<StartGameScript>().ChekStart(); },
         1,
         {"success_event"}},
        {"start script, later launch",
         2,
         [](BootFixture& f) { f.world->createObject("s").addComponent<StartGameScript>().ChekStart(); },
         4,
         {"success_event"}},
        {"zapusk, later launch", 2, [](BootFixture& f) { f.menu().Zapusk(); }, 2, {}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        BootFixture f;
        ASSERT_TRUE(f.boot());
        // Set on the live record after the boot, because the handlers choose their scene by it at
        // the moment of the press. The reset that follows drops whatever the boot itself sent.
        f.progress().Ferst_launch() = c.ferstLaunch;
        AnalyticsSdk::reset();
        c.press(f);
        // The scene index is read after a frame has run, so that the requested load can take
        // effect.
        f.frames(1);
        EXPECT_EQ(f.world->sceneIndex(), c.expectedScene);
        EXPECT_EQ(eventNames(), c.expectedEvents);
    }
}

TEST(StartRouting, EventsCarryTheirParametersAndReachTheFile) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    AnalyticsSdk::reset();
    f.menu().ChekStart();
    ASSERT_EQ(AnalyticsSdk::sent().size(), 1u);
    const std::string line = AnalyticsSdk::toJsonLine(AnalyticsSdk::sent()[0]);
    EXPECT_NE(line.find("\"name\":\"success_tutorial_locale\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"params\":{\"step\":\"locale\"}"), std::string::npos) << line;
    // The file is read while the fixture is still alive, so the event must be on disk as soon as
    // it is sent and not only at shutdown.
    std::ifstream file(f.dir.file("analytics.jsonl"));
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(content.find("success_tutorial_locale"), std::string::npos);
}

TEST(StartRouting, AnalyticsModuleStaysUsableAfterItsSceneIsGone) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    f.menu().Zapusk();
    f.frames(1);
    EXPECT_EQ(AnalyticsModule::_single.get(), nullptr) << "the module did not survive the load";
    AnalyticsSdk::reset();
    // Single() has to supply a working module although the stored pointer is null. The level
    // number becomes part of the event name, 4 giving "success_level_4".
    AnalyticsModule::Single().TargetLevel(4);
    ASSERT_EQ(AnalyticsSdk::sent().size(), 1u);
    EXPECT_EQ(AnalyticsSdk::sent()[0].name, "success_level_4");
}

TEST(PublishBridge, ForwardsOnlyToModulesThatAreSet) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    auto& bridge = *Corvane::Core::Publish::PublishHandler::Single;
    // The qualified name runs this class's own body, even if the live object overrides the method.
    bridge.PublishHandler::ShowInterstitialAds();  // the store module shows none
    bridge.adsModule->PrepareAds();
    EXPECT_EQ(f.world->time().timeScale, 0);
    bridge.CloseAds();
    EXPECT_EQ(f.world->time().timeScale, 1);
    // Cleared only now, because the pause check above still needs the ads module. The next three
    // calls must simply return with no module set.
    bridge.adsModule = nullptr;
    bridge.dataModule = nullptr;
    bridge.CloseAds();
    bridge.StartLoadData();
    bridge.SaveData("x");
    int awards = 0;
    // The event is static and the handler captures a local by reference, so it must be removed
    // before the test ends. The second GetAward shows the removal worked: the count stays 1.
    const auto id = Corvane::Core::Publish::PublishHandler::OnAward.add([&] { ++awards; });
    bridge.GetAward();
    Corvane::Core::Publish::PublishHandler::OnAward.remove(id);
    bridge.GetAward();
    EXPECT_EQ(awards, 1);
}

}  // namespace
