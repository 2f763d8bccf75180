// What the player is told about the save: the file set aside, entries left out, or progress
// that cannot be saved (that one once per run, however many saves fail).
#include "game/core/progress/SaveNotice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

using Corvane::Core::Progress::SaveNotice;

namespace {

namespace fs = std::filesystem;

// Checks which notice the player gets from the way a save opened and from saves that fail later. A
// notice goes in through fromStore or saveFailed, take hands it over, and pending tells whether
// one is still waiting. That state is static and outlives a test, so the fixture resets it both
// before and after. Each test also gets its own temporary directory, removed at the end.
class SaveNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array, not a
        // pointer to a literal.
        char pattern[] = "/tmp/lastline-notice-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        engine::Log::setEcho(false);
        SaveNotice::reset();
    }
    void TearDown() override {
        SaveNotice::reset();
        engine::Log::setEcho(true);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string dir;
};

TEST_F(SaveNoticeTest, EachWayTheStoreOpenedHasItsNotice) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        const char* key;     // nullptr: nothing to tell
        const char* detail;  // part of the detail
    };
    const Case cases[] = {
        {"healthy save", [](const std::string&) {}, nullptr, ""},
        {"not a save at all", [](const std::string& p) { std::ofstream(p) << "hello, not a database"; },
         SaveNotice::kSetAside, ".corrupt-1"},
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, SaveNotice::kCannotSave, "FIFO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveNotice::reset();
        // c refers into the array, so the subtraction gives its index: 0.db, 1.db, 2.db. What one
        // case leaves on disk cannot reach the next.
        const std::string path = dir + "/" + std::to_string(&c - cases) + ".db";
        c.make(path);
        engine::KeyValueStore store(path);
        SaveNotice::fromStore(store);
        const auto notice = SaveNotice::take();
        if (!c.key) {
            EXPECT_FALSE(notice.has_value());
            continue;
        }
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->key, c.key);
        EXPECT_NE(notice->detail.find(c.detail), std::string::npos) << notice->detail;
        EXPECT_FALSE(SaveNotice::pending()) << "each notice shows once";
    }
}

TEST_F(SaveNoticeTest, SaveFailuresAreToldOncePerRun) {
    SaveNotice::saveFailed("disk full");
    SaveNotice::saveFailed("disk full");
    // The first reason is the one kept: the notice taken below still says "disk full".
    SaveNotice::saveFailed("another reason");
    const auto first = SaveNotice::take();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->key, SaveNotice::kCannotSave);
    EXPECT_EQ(first->detail, "disk full");
    EXPECT_FALSE(SaveNotice::take().has_value());
    // The once-per-run mark outlives take, so this later failure leaves nothing pending.
    SaveNotice::saveFailed("later");
    EXPECT_FALSE(SaveNotice::pending());
}

}  // namespace
