// The growing files of the save folder: the log and the analytics events keep their newest
// lines and one older generation.
#include "engine/FileRotation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FileRotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lastline-rotate-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        dir = made;
        Log::setEcho(false);
        // Drops lines logged before this test, so takeNew later returns just what the test itself
        // caused.
        Log::takeNew();
    }
    void TearDown() override {
        // The log settings outlive the fixture, so each is put back here. The file is let go
        // before its folder is removed.
        Log::setFile("");
        Log::setFileLimit(kRotateAtBytes);
        Log::setEcho(true);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
};

TEST_F(FileRotationTest, FullFileBecomesTheOlderGenerationReplacingTheLast) {
    const std::string path = dir + "/events.jsonl";
    EXPECT_FALSE(rotateIfFull(path, 10)) << "nothing to rotate";
    // The temporary stream closes at the end of the statement, so all 10 bytes are on disk before
    // their size is checked. Limit 11 then leaves the file alone and limit 10 rotates it: reaching
    // the limit counts as full.
    std::ofstream(path) << "0123456789";
    std::ofstream(path + ".1") << "oldest";
    EXPECT_FALSE(rotateIfFull(path, 11));
    EXPECT_TRUE(rotateIfFull(path, 10));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(readFile(path + ".1"), "0123456789");
}

TEST_F(FileRotationTest, LogFileRotatesWhileWrittenAndWhenReopened) {
    const std::string path = dir + "/lastline.log";
    Log::setFileLimit(200);
    ASSERT_TRUE(Log::setFile(path));
    // With the "[info] " prefix and the newline a line takes 42 or 43 bytes, 1280 in all, so a
    // limit of 200 forces several rotations. The 64 spare bytes below leave room for one line that
    // crosses the limit.
    for (int i = 0; i < 30; ++i) Log::info("line number " + std::to_string(i) + " of the rotation test");
    EXPECT_LE(fs::file_size(path), 200u + 64u);
    EXPECT_GT(fs::file_size(path + ".1"), 150u);
    EXPECT_NE(readFile(path).find("line number 29 "), std::string::npos) << "the newest line is in the file";
    EXPECT_EQ(readFile(path + ".1").find("line number 0 "), std::string::npos) << "only one older generation";

    // A file left over full from an earlier run rotates as it is opened.
    Log::setFile("");
    std::ofstream(path, std::ios::trunc) << std::string(300, 'x');
    ASSERT_TRUE(Log::setFile(path));
    Log::info("fresh");
    EXPECT_EQ(readFile(path), "[info] fresh\n");
    EXPECT_EQ(readFile(path + ".1"), std::string(300, 'x'));
}

TEST_F(FileRotationTest, LogFileThatCannotBeOpenedIsReported) {
    // A folder in the log's place makes opening fail even for root, whom permission bits would not
    // stop.
    fs::create_directory(dir + "/lastline.log");
    EXPECT_FALSE(Log::setFile(dir + "/lastline.log"));
    const std::vector<LogLine> lines = Log::takeNew();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().level, LogLevel::Error);
    EXPECT_NE(lines.back().text.find("cannot open the log file " + dir + "/lastline.log"), std::string::npos);
    Log::info("still logged in memory");
    // The first takeNew emptied the list, so exactly the one new line remains.
    EXPECT_EQ(Log::takeNew().size(), 1u);
}

}  // namespace
}  // namespace engine
