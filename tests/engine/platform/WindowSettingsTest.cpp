// The window's size and mode kept in the save folder's settings: read back at start unless
// the command line says otherwise, and written without disturbing the file's other lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "engine/Log.h"
#include "engine/platform/WindowSettings.h"

using engine::PlatformOptions;
using engine::WindowSettings;
using engine::WindowState;

namespace {

// A file that can't be opened gives an empty string rather than an error, so a failed read shows
// up as a failed comparison in the test.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder's name includes the running test's name, which keeps tests in one run apart. Create
// it inside a test body, because current_test_info() is null when no test is running.
class TempFolder {
public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("lastline-window-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    // Only joins the path and creates nothing, so it can also name a file in a folder that doesn't
    // exist.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace

TEST(WindowSettings, KeptSizeAndModeApplyUnlessTheCommandLineSaysOtherwise) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> kept;
        bool sizeGiven;
        bool fullscreenGiven;
        int width;
        int height;
        bool fullscreen;
    };
    // 1280 x 720 is what a default PlatformOptions holds, so rows expecting it show that the kept
    // size was not used. A kept size counts only as a whole: "big" with 900, or a width without a
    // height, changes neither number.
    const Case cases[] = {
        {"nothing kept", {}, false, false, 1280, 720, false},
        {"size and full screen kept",
         {{"window_width", "1600"}, {"window_height", "900"}, {"window_fullscreen", "1"}},
         false,
         false,
         1600,
         900,
         true},
        {"--window beats the kept size",
         {{"window_width", "1600"}, {"window_height", "900"}},
         true,
         false,
         1280,
         720,
         false},
        {"--fullscreen beats a kept window", {{"window_fullscreen", "0"}}, false, true, 1280, 720, true},
        {"not a number", {{"window_width", "big"}, {"window_height", "900"}}, false, false, 1280, 720, false},
        {"too small", {{"window_width", "10"}, {"window_height", "10"}}, false, false, 1280, 720, false},
        {"half a size", {{"window_width", "1600"}}, false, false, 1280, 720, false},
    };
    engine::Log::setEcho(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlatformOptions o;
        o.fullscreen = c.fullscreenGiven;
        // The lookup answers a name that was not kept with an empty string, which apply has to
        // treat as no setting.
        WindowSettings::apply(
            [&](const std::string& n) {
                const auto it = c.kept.find(n);
                return it == c.kept.end() ? std::string() : it->second;
            },
            c.sizeGiven, c.fullscreenGiven, o);
        EXPECT_EQ(o.windowWidth, c.width);
        EXPECT_EQ(o.windowHeight, c.height);
        EXPECT_EQ(o.fullscreen, c.fullscreen);
    }
}

TEST(WindowSettings, SaveRewritesItsOwnLinesAndKeepsTheOthers) {
    TempFolder dir;
    const std::string path = dir.file("settings.txt");
    std::string error;

    // A fresh folder gets a file of its own.
    ASSERT_TRUE(WindowSettings::save(path, WindowState{1024, 600, false}, error)) << error;
    const std::string fresh = readAll(path);
    // The line break in the searched text makes the value match to its end: 10240 would not pass
    // for 1024.
    EXPECT_NE(fresh.find("window_width=1024\n"), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("window_height=600\n"), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("window_fullscreen=0\n"), std::string::npos) << fresh;

    {
        // The inner block closes the stream, so the text is on disk before save reads the file.
        std::ofstream out(path);
        out << "# mine\nads_fill_rate = 0.5\nwindow_width=800\nwindow_width=900\nads_app_key=k\n";
    }
    ASSERT_TRUE(WindowSettings::save(path, WindowState{1920, 1080, true}, error)) << error;
    // The first window_width line takes the new value and the duplicate becomes a blank line, so
    // no later 900 can contradict 1920. Keys the file lacked are added at the end, and other lines
    // keep their spacing.
    EXPECT_EQ(readAll(path),
              "# mine\nads_fill_rate = 0.5\nwindow_width=1920\n\nads_app_key=k\nwindow_fullscreen=1\n"
              "window_height=1080\n");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));

    // Save does not create missing folders: it returns false and puts a message in error.
    EXPECT_FALSE(WindowSettings::save(dir.file("no/such/folder/settings.txt"), WindowState{}, error));
    EXPECT_FALSE(error.empty());
}
