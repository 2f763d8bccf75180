#include "game/services/AnalyticsSdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/FileRotation.h"
#include "engine/core/World.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The events file of the save folder never grows past its limit: a full one becomes the older
// generation and the next event starts a new file.
TEST(AnalyticsSdkTest, FullEventsFileRotatesBeforeTheNextEvent) {
    char pattern[] = "/tmp/lastline-analytics-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    engine::World world;
    world.makeCurrent();
    world.setSaveDir(dir);
    const std::string path = dir + "/analytics.jsonl";
    const std::string full(engine::kRotateAtBytes, 'x');
    std::ofstream(path) << full;

    AnalyticsSdk::logEvent("after_rotation");
    EXPECT_EQ(readFile(path + ".1"), full);
    const std::string fresh = readFile(path);
    EXPECT_NE(fresh.find("\"name\":\"after_rotation\""), std::string::npos) << fresh;
    EXPECT_EQ(fresh.find('x'), std::string::npos);

    AnalyticsSdk::logEvent("second");
    EXPECT_EQ(readFile(path + ".1"), full) << "a file below the limit does not rotate";
    AnalyticsSdk::reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace game
