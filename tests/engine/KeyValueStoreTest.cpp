/*
 * Runs the store against real SQLite files in a temporary folder and checks what survives
 * flushing, reopening, a killed process, a full disk and damage. The usual path is to write a save
 * with makeSave or a store, alter it through the raw helpers or file permissions, then open
 * another store on it and compare entries, recovery result, moved-aside name and log lines. The
 * log is shared by the whole process and reading it empties it, so tests drain it before the step
 * whose messages they check. Tests that need a kill or a file size limit do that part in a forked
 * child and judge it by its exit status.
 */
#include "engine/KeyValueStore.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// "n" + number, built by appending: GCC 12 at -O3 takes "literal" + temporary for an
// overlapping copy and warns.
std::string numbered(const char* prefix, int i) {
    std::string out = prefix;
    out += std::to_string(i);
    return out;
}

namespace fs = std::filesystem;
using Entries = std::map<std::string, KeyValueStore::Value>;

// A fresh folder under /tmp, removed with everything in it (permissions restored first).
class TempDir {
public:
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
        // On failure the path stays empty, which SetUp turns into a failed test.
        char pattern[] = "/tmp/lastline-store-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        path_ = made ? made : "";
    }
    ~TempDir() {
        if (path_.empty()) return;
        std::error_code ec;
        // The iterator enters a folder on the increment, after the loop body has given back the
        // permissions needed to list it. The error-code overloads report trouble through ec
        // instead of throwing out of the destructor.
        for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        // Deleting entries needs write permission on the folder holding them, and the read-only
        // folder test may end with this one still at 0555.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string randomBytes(size_t n, uint32_t seed) {
    // The same size and seed give the same bytes on every run, so a test can generate the expected
    // content again instead of keeping a copy.
    std::mt19937 rng(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    return bytes;
}

// Changes a save file behind the store's back, as another tool (or a tamperer) would.
void rawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    // The message is copied before SQLite frees its buffer. The assertion comes last because it
    // returns from the function at once, which would leave the connection open.
    const std::string message = err ? err : "";
    sqlite3_free(err);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

int64_t rawQueryInt(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // Stays -1 when opening, preparing or stepping fails, or when the query yields no row.
    int64_t value = -1;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    // The statement goes before the connection, since sqlite3_close refuses to close while a
    // statement is still alive. Finalizing a null statement does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// A valid save of `count` entries, texts of `textSize` bytes among them.
void makeSave(const std::string& path, int count = 3, size_t textSize = 8) {
    KeyValueStore store(path);
    // Gives 2 * count + 1 entries: n0, n1 and so on, t0, t1 and so on, and "a". A count of 200
    // with texts of 1000 bytes makes 401 entries and over 200,000 bytes, enough to spread over
    // many pages. The letters repeat after 26 texts, and t0 is "aaaaaaaa" at the default size.
    for (int i = 0; i < count; ++i) {
        store.setInt(numbered("n", i), i);
        store.setString(numbered("t", i), std::string(textSize, static_cast<char>('a' + i % 26)));
    }
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works with paths
        // built on an empty folder name.
        ASSERT_FALSE(dir_.path().empty()) << "mkdtemp failed";
        Log::setEcho(false);
        Log::takeNew();
    }
    void TearDown() override { Log::setEcho(true); }

    std::string file(const std::string& name = "save.db") const { return dir_.path() + "/" + name; }

    static std::vector<std::string> takeErrors() {
        // Empties the log as it reads, dropping lines of other levels too. A second call therefore
        // reports just the errors logged since the first.
        std::vector<std::string> errors;
        for (const LogLine& line : Log::takeNew())
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        return errors;
    }

    static bool anyContains(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // Each test gets a fixture of its own and so a folder of its own, which lets them all use the
    // same file name.
    TempDir dir_;
};

TEST_F(KeyValueStoreTest, EveryKindOfValueRoundTripsThroughTheFile) {
    // The explicit lengths keep what follows an embedded zero byte: the 7 bytes of the key would
    // shrink to "nul" if it were built from the literal alone. The quotes and SQL fragments show
    // that keys and values reach the database as data and not as part of a statement.
    const Entries expected = {
        {"Money", int32_t{1500}},
        {"zero", int32_t{0}},
        {"lowest", int32_t{INT32_MIN}},
        {"highest", int32_t{INT32_MAX}},
        {"emptyText", std::string()},
        {"NameTown0", std::string("Gacet/Oca/Ocury/Atenaby/Hem/Refort/")},
        {"unicode", std::string("Привет, выжившие! — ü ñ 中文 🧟")},
        {"it's", std::string("single ' and double \" quotes")},
        {"'); DROP TABLE entries; --", std::string("x'); DELETE FROM entries; --")},
        {"", std::string("the empty key")},
        {std::string("nul\0key", 7), std::string("nul\0value", 9)},
        {std::string(5000, 'k'), int32_t{-7}},
        {"long", randomBytes(1 << 20, 7)},
        {"locationsProgress", std::string(R"([{"Id":0,"UnlockLevelId":0},{"Id":1,"UnlockLevelId":0}])")},
    };
    {
        // The block ends the first store before the second opens, so the comparison below rests on
        // the file and not on entries in memory.
        KeyValueStore store(file());
        for (const auto& [key, value] : expected) {
            if (const int32_t* i = std::get_if<int32_t>(&value))
                store.setInt(key, *i);
            else
                store.setString(key, std::get<std::string>(value));
        }
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore reopened(file());
    EXPECT_FALSE(reopened.movedAside().has_value());
    EXPECT_TRUE(reopened.entries() == expected);
    EXPECT_TRUE(reopened.has("emptyText"));
    EXPECT_EQ(reopened.getInt("lowest"), INT32_MIN);
    EXPECT_EQ(reopened.getString(std::string("nul\0key", 7)), std::string("nul\0value", 9));
    EXPECT_EQ(reopened.getString("long"), randomBytes(1 << 20, 7));
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(KeyValueStoreTest, ChangesReachTheFileOnlyOnFlush) {
    {
        KeyValueStore store(file());
        store.setInt("a", 1);
        store.setString("b", "x");
        store.setInt("c", 2);
        ASSERT_TRUE(store.flush());

        // These four changes are visible to the getters at once but are not flushed. The store
        // then goes out of scope, and the next one must still find the old values, so destruction
        // does not save.
        store.setInt("a", 2);
        store.setInt("b", 5);  // the same key now holds an integer
        store.setString("d", "new");
        store.erase("c");
        EXPECT_EQ(store.getInt("a"), 2);
        EXPECT_EQ(store.getInt("b"), 5);
        EXPECT_EQ(store.getString("b"), "");
        EXPECT_FALSE(store.has("c"));
    }
    const Entries flushed = {{"a", int32_t{1}}, {"b", std::string("x")}, {"c", int32_t{2}}};
    Entries changed;
    {
        KeyValueStore store(file());
        EXPECT_TRUE(store.entries() == flushed);

        // The same changes again, this time flushed. Key "b" goes from text to integer and "c"
        // disappears, so the flush has to replace and delete rows as well as add them.
        store.setInt("a", 2);
        store.setInt("b", 5);
        store.setString("d", "new");
        store.erase("c");
        changed = store.entries();
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore reopened(file());
    EXPECT_TRUE(reopened.entries() == changed);
    EXPECT_FALSE(reopened.has("c"));
}

TEST_F(KeyValueStoreTest, AbsentKeysAndKeysOfTheOtherKindReadDefaults) {
    KeyValueStore store(file());
    store.setInt("number", 42);
    store.setString("text", "hello");
    store.setString("digits", "42");

    struct Case {
        const char* key;
        bool has;
        int32_t asInt;
        const char* asText;
    };
    const Case cases[] = {
        {"missing", false, 0, ""},  {"number", true, 42, ""},
        {"text", true, 0, "hello"}, {"digits", true, 0, "42"},  // a text is never read as a number
        {"Number", false, 0, ""},                               // keys are case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.has(c.key), c.has);
        EXPECT_EQ(store.getInt(c.key), c.asInt);
        EXPECT_EQ(store.getString(c.key), c.asText);
    }
    // The loop has already called both getters on this key, so a lookup that inserts a default
    // would show up here.
    EXPECT_FALSE(store.has("missing")) << "reading must not create the entry";
}

TEST_F(KeyValueStoreTest, EraseAllIsDurableWithoutAFlush) {
    makeSave(file(), 10);
    {
        KeyValueStore store(file());
        ASSERT_FALSE(store.entries().empty());
        store.eraseAll();
        EXPECT_TRUE(store.entries().empty());
        EXPECT_EQ(store.getInt("a"), 0);
        // Left unflushed so that the next store tells two things apart: the erase is already in
        // the file, this entry is not.
        store.setInt("written after the erase, never flushed", 1);
    }
    {
        KeyValueStore store(file());
        EXPECT_TRUE(store.entries().empty());
        store.setInt("fresh", 3);
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore reopened(file());
    EXPECT_TRUE(reopened.entries() == (Entries{{"fresh", int32_t{3}}}));
    EXPECT_TRUE(takeErrors().empty());
}

TEST_F(KeyValueStoreTest, CreatesMissingFolders) {
    const std::string path = dir_.path() + "/a/b/c/save.db";
    {
        KeyValueStore store(path);
        store.setInt("x", 9);
        ASSERT_TRUE(store.flush());
    }
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.getInt("x"), 9);
}

// A zero-length file holds nothing to lose, but it is no fresh install either: it is named.
TEST_F(KeyValueStoreTest, EmptyFileStartsANewStoreWithALogLine) {
    writeFile(file(), "");
    KeyValueStore store(file());
    EXPECT_FALSE(store.movedAside().has_value());
    const std::vector<std::string> errors = takeErrors();
    EXPECT_TRUE(anyContains(errors, file() + " is an empty file")) << (errors.empty() ? "" : errors[0]);
    store.setInt("x", 1);
    EXPECT_TRUE(store.flush());
}

// Each round: a child writes generation after generation (every entry of a generation
// carries its number, and "odd" exists only in odd ones) and is killed at a random moment,
// mostly inside a flush. The file must then hold one whole generation.
TEST_F(KeyValueStoreTest, KillMidFlushLeavesOneWholeGeneration) {
    // One generation is 40 integers and 40 texts of about 3000 bytes, some 120,000 bytes, so a
    // flush touches many pages and a kill has a good chance of landing inside it.
    constexpr int kEntries = 40;
    const std::string path = file();
    // The seed is new on each run and goes into the failure trace, so the delays of a failed run
    // can be repeated.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMs(0, 40);

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The child sends one byte through this pipe after its first flush. Without that signal
        // the kill could come before any whole generation exists.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit and not by returning, since unwinding would run the
        // fixture's destructor and delete the folder under the parent. The death signal stops it
        // from writing on if the parent goes away.
        if (child == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(ready[0]);
            Log::setEcho(false);
            KeyValueStore store(path);
            const std::string padding(3000, 'p');
            // Later rounds reopen the file the previous kill left and start again at generation 1.
            // The first flush overwrites every entry, so leftovers cannot mix into the check.
            for (int gen = 1; gen < 1000000; ++gen) {
                for (int i = 0; i < kEntries; ++i) {
                    store.setInt(numbered("n", i), gen);
                    store.setString(numbered("t", i), std::to_string(gen) + "/" + padding);
                }
                if (gen % 2)
                    store.setInt("odd", gen);
                else
                    store.erase("odd");
                if (!store.flush()) ::_exit(3);
                if (gen == 1 && ::write(ready[1], "r", 1) != 1) ::_exit(4);
            }
            ::_exit(5);
        }
        ::close(ready[1]);
        // The parent has closed its own write end, so a child that dies early ends the wait at
        // once: poll reports the hang-up, read returns 0 bytes and started is false. A child that
        // hangs is given up after 30 seconds.
        pollfd pfd{ready[0], POLLIN, 0};
        char byte = 0;
        const bool started = ::poll(&pfd, 1, 30000) == 1 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        if (started) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        // The child is killed and reaped before started is asserted, so a failure there leaves no
        // process behind. Waiting also ensures that its file locks are gone before the store below
        // opens the file.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(started) << "the child never finished its first flush";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended by itself, status " << status;

        KeyValueStore store(path);
        ASSERT_FALSE(store.movedAside().has_value());
        const int32_t gen = store.getInt("n0");
        ASSERT_GE(gen, 1);
        // Generation 7 must have 80 + 1 = 81 entries and generation 8 exactly 80. A wrong count
        // means that parts of two generations were mixed.
        EXPECT_EQ(store.entries().size(), static_cast<size_t>(2 * kEntries + (gen % 2)));
        EXPECT_EQ(store.has("odd"), gen % 2 == 1);
        // The slash ends the number, so a text of generation 12 does not pass for generation 1.
        // Searching backwards from position 0 can match at the start alone, which makes rfind a
        // prefix test.
        const std::string prefix = std::to_string(gen) + "/";
        for (int i = 0; i < kEntries; ++i) {
            EXPECT_EQ(store.getInt(numbered("n", i)), gen) << i;
            EXPECT_EQ(store.getString(numbered("t", i)).rfind(prefix, 0), 0u) << i;
        }
    }
}

// A way to build a file that the store must set aside whole, keeping none of its entries. make
// gets a path where nothing exists yet and does all the work.
struct DamageCase {
    const char* name;
    std::function<void(const std::string& path)> make;
};

const DamageCase kDamageCases[] = {
    {"random bytes", [](const std::string& p) { writeFile(p, randomBytes(8192, 1)); }},
    {"text file",
     [](const std::string& p) {
         std::string text;
         for (int i = 0; i < 200; ++i) text += "Money=1500\nNameTown0=Gacet/Oca/\n";
         writeFile(p, text);
     }},
    {"truncated save",
     [](const std::string& p) {
         makeSave(p, 200, 1000);
         // A save is a whole number of pages of at least 512 bytes, so half its size is even and
         // adding 123 makes it odd. The cut thus falls inside a page and not between two.
         fs::resize_file(p, fs::file_size(p) / 2 + 123);
     }},
    {"overwritten page",
     [](const std::string& p) {
         makeSave(p, 200, 1000);
         std::string bytes = readFile(p);
         // With 4096-byte pages this spoils the first 2000 bytes of the fourth page, offsets 12288
         // to 14287. The file header stays intact, so the damage does not show from the header
         // alone.
         for (size_t i = 4096 * 3; i < 4096 * 3 + 2000; ++i) bytes[i] = static_cast<char>(0xA5);
         writeFile(p, bytes);
     }},
    {"header with an impossible page size",
     [](const std::string& p) {
         makeSave(p);
         std::string bytes = readFile(p);
         // The SQLite header keeps the page size in two bytes at offset 16, high byte first, so
         // 0x03 0x00 reads as 3 * 256.
         bytes[16] = 0x03;  // 768: not a power of two
         bytes[17] = 0x00;
         writeFile(p, bytes);
     }},
    {"another program's database", [](const std::string& p) { rawExec(p, "CREATE TABLE scores(name, points)"); }},
    {"another program's database in WAL mode",
     [](const std::string& p) { rawExec(p, "PRAGMA journal_mode = WAL; CREATE TABLE scores(name, points)"); }},
    {"newer layout version",
     [](const std::string& p) {
         makeSave(p);
         // The rows are still sound here. The version number alone must make the store refuse the
         // file.
         rawExec(p, "PRAGMA user_version = 2");
     }},
    {"trigger planted in a save",
     [](const std::string& p) {
         makeSave(p);
         // The trigger would fire on the store's own inserts and empty the table, so a file
         // carrying it is refused although its rows are readable.
         rawExec(p, "CREATE TRIGGER wipe AFTER INSERT ON entries BEGIN DELETE FROM entries; END");
     }},
};

TEST_F(KeyValueStoreTest, DamagedFileIsKeptAsideAndANewStoreStarts) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.name);
        // The distance from the start of the table is the case's index. A separate file for each
        // case means that the name ending in .corrupt-1 is free every time.
        const std::string path = file(std::string("save-") + std::to_string(&c - kDamageCases) + ".db");
        c.make(path);
        // Read before the store opens the file, as the reference for the copy set aside. The log
        // is drained next so that lines from building the case are not taken for the store's.
        const std::string damaged = readFile(path);
        Log::takeNew();
        {
            KeyValueStore store(path);
            ASSERT_TRUE(store.movedAside().has_value());
            EXPECT_EQ(*store.movedAside(), path + ".corrupt-1");
            EXPECT_EQ(readFile(*store.movedAside()), damaged) << "the damaged file must be kept as it was";
            EXPECT_TRUE(store.entries().empty());
            const std::vector<std::string> errors = takeErrors();
            EXPECT_TRUE(anyContains(errors, path + ".corrupt-1")) << (errors.empty() ? "" : errors[0]);
            // A damaged file is named as such, not as trouble with the journal.
            EXPECT_FALSE(anyContains(errors, "journal")) << (errors.empty() ? "" : errors[0]);

            store.setString("after", "recovery");
            EXPECT_TRUE(store.flush());
        }
        // A second opening must be uneventful: the new file is valid, so nothing is moved or
        // reported again.
        KeyValueStore reopened(path);
        EXPECT_FALSE(reopened.movedAside().has_value());
        EXPECT_TRUE(reopened.entries() == (Entries{{"after", std::string("recovery")}}));
        EXPECT_TRUE(takeErrors().empty());
    }
}

// A file that still gives its rows keeps them: an entry that cannot be read is dropped alone
// (and named), a damaged index costs nothing. The original goes aside, a clean file holds the
// rest.
struct EntryDamageCase {
    const char* name;
    std::function<void(const std::string&)> make;
    std::vector<std::string> dropped;  // as the log names them
    std::vector<std::string> missing;  // keys gone from the entries
};

// Unlike the cases above, these alter a save the test has already made. The two lists can differ:
// the key x'00ff' is named as dropped but was not among the original entries, so none is missing.
// The damaged index loses no entry at all, since the rows live in the table. The integer case
// stores 2 to the power 40, which no 32-bit value can hold.
const EntryDamageCase kEntryDamageCases[] = {
    {"entry of unknown kind",
     [](const std::string& p) { rawExec(p, "UPDATE entries SET kind = 7 WHERE key = 'a'"); },
     {"\"a\""},
     {"a"}},
    {"integer beyond 32 bits",
     [](const std::string& p) { rawExec(p, "UPDATE entries SET ival = 1099511627776 WHERE key = 'n1'"); },
     {"\"n1\""},
     {"n1"}},
    {"text entry without text",
     [](const std::string& p) { rawExec(p, "UPDATE entries SET sval = NULL WHERE key = 't0'"); },
     {"\"t0\""},
     {"t0"}},
    {"key that is not text",
     [](const std::string& p) { rawExec(p, "INSERT INTO entries(key, kind, ival) VALUES(x'00ff', 0, 5)"); },
     {"x'00ff'"},
     {}},
    {"two bad entries",
     [](const std::string& p) {
         // SQLite keeps text that does not look like a number as text even in an integer column,
         // so both updates succeed and leave values of the wrong type.
         rawExec(p,
                 "UPDATE entries SET kind = 'text' WHERE key = 'n0'; UPDATE entries SET ival = 'x' WHERE key = 'n2'");
     },
     {"\"n0\"", "\"n2\""},
     {"n0", "n2"}},
    {"damaged key index",
     [](const std::string& p) {
         const int64_t pageSize = rawQueryInt(p, "PRAGMA page_size");
         const int64_t indexRoot = rawQueryInt(p, "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
         // Refuses the -1 of a failed query, and page 1, which holds the file header.
         ASSERT_GT(indexRoot, 1);
         std::string bytes = readFile(p);
         // Pages count from 1, so page N starts at (N - 1) * pageSize. Root page 3 with 4096-byte
         // pages is filled from 8200 to 12287. The first 8 bytes of its page header stay, so it
         // still looks like an index page with broken content.
         for (int64_t i = (indexRoot - 1) * pageSize + 8; i < indexRoot * pageSize; ++i)
             bytes[static_cast<size_t>(i)] = static_cast<char>(0xA5);
         writeFile(p, bytes);
     },
     {},
     {}},
};

TEST_F(KeyValueStoreTest, UnreadableEntriesAreDroppedAloneAndTheRestKept) {
    for (const EntryDamageCase& c : kEntryDamageCases) {
        SCOPED_TRACE(c.name);
        const std::string path = file(std::string("entries-") + std::to_string(&c - kEntryDamageCases) + ".db");
        makeSave(path, 200, 1000);
        Entries expected;
        {
            // The expected entries come from the intact file. This store is closed before the
            // damage is done, so no open connection is holding the file while it is changed.
            KeyValueStore clean(path);
            expected = clean.entries();
        }
        for (const std::string& key : c.missing) expected.erase(key);
        c.make(path);
        const std::string damaged = readFile(path);
        Log::takeNew();
        {
            KeyValueStore store(path);
            EXPECT_TRUE(store.entries() == expected);
            // Compares whole lists, so the order counts and an extra dropped entry fails as well.
            EXPECT_EQ(store.recovery().dropped, c.dropped);
            EXPECT_TRUE(store.recovery().keptEntries);
            // Holds even for the damaged index, where nothing was dropped: lost() also covers a
            // file that had to be replaced.
            EXPECT_TRUE(store.recovery().lost());
            ASSERT_TRUE(store.movedAside().has_value());
            EXPECT_EQ(readFile(*store.movedAside()), damaged) << "the original file must be kept as it was";
            const std::vector<std::string> errors = takeErrors();
            for (const std::string& key : c.dropped) EXPECT_TRUE(anyContains(errors, "entry " + key)) << key;
            EXPECT_TRUE(anyContains(errors, *store.movedAside()));
            store.setInt("after", 1);
            EXPECT_TRUE(store.flush());
        }
        expected["after"] = 1;
        KeyValueStore reopened(path);
        EXPECT_TRUE(reopened.entries() == expected);
        EXPECT_FALSE(reopened.recovery().lost());
        EXPECT_TRUE(takeErrors().empty());
    }
}

// What is not a regular file is never opened (a FIFO would block the start for ever).
TEST_F(KeyValueStoreTest, SpecialFileIsRefusedWithoutBlocking) {
    ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0);
    fs::create_directory(file("folder.db"));
    for (const std::string& path : {file(), file("folder.db")}) {
        SCOPED_TRACE(path);
        KeyValueStore store(path);
        EXPECT_FALSE(store.movedAside().has_value());
        EXPECT_NE(store.recovery().unusable.find("not a regular file"), std::string::npos);
        EXPECT_TRUE(anyContains(takeErrors(), path));
        // Without a usable file the store still works in memory. The flush has to report failure
        // and give a reason, so the caller does not believe the entries are saved.
        store.setInt("a", 1);
        EXPECT_EQ(store.getInt("a"), 1);
        EXPECT_FALSE(store.flush());
        EXPECT_FALSE(store.lastFlushError().empty());
    }
    struct stat st {};
    // lstat looks at the name without opening it, so this check cannot block on the FIFO either.
    ASSERT_EQ(::lstat(file().c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is left where it was";
}

TEST_F(KeyValueStoreTest, MoveAsideTakesTheFirstFreeNameAndTheStaleSidecars) {
    const std::string path = file();
    // Takes the first name, so the move has to go on to .corrupt-2 and must not overwrite this
    // older copy.
    writeFile(path + ".corrupt-1", "an older damaged save");
    writeFile(path, randomBytes(4096, 2));
    // SQLite finds these companions by the save's name. Left behind, they would be taken as
    // belonging to the new file, so they have to move along under the new name.
    writeFile(path + "-wal", randomBytes(1000, 3));
    writeFile(path + "-journal", randomBytes(600, 4));

    KeyValueStore store(path);
    ASSERT_TRUE(store.movedAside().has_value());
    EXPECT_EQ(*store.movedAside(), path + ".corrupt-2");
    EXPECT_EQ(readFile(path + ".corrupt-1"), "an older damaged save");
    EXPECT_EQ(readFile(path + ".corrupt-2"), randomBytes(4096, 2));
    EXPECT_EQ(readFile(path + ".corrupt-2-wal"), randomBytes(1000, 3));
    EXPECT_EQ(readFile(path + ".corrupt-2-journal"), randomBytes(600, 4));
    EXPECT_FALSE(fs::exists(path + "-wal"));
    EXPECT_FALSE(fs::exists(path + "-journal"));
    store.setInt("x", 1);
    EXPECT_TRUE(store.flush());
}

// Another running copy of the game holding the file is no damage: the save stays in place.
TEST_F(KeyValueStoreTest, FileLockedByAnotherProgramIsLeftInPlace) {
    makeSave(file());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // The open exclusive transaction keeps other connections from reading the file, so the store
    // meets a sound save that it cannot load and starts with no entries.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        KeyValueStore store(file());
        EXPECT_FALSE(store.movedAside().has_value());
        EXPECT_TRUE(store.entries().empty());
        EXPECT_FALSE(takeErrors().empty());
        store.setInt("a", 99);
        // The store knows nothing of the saved entries at this point. A flush that went through
        // could replace them, and the reopened store below would no longer find "a" as 1.
        EXPECT_FALSE(store.flush());
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    KeyValueStore reopened(file());
    EXPECT_EQ(reopened.getInt("a"), 1);
    EXPECT_EQ(reopened.getString("t0"), "aaaaaaaa");
}

TEST_F(KeyValueStoreTest, UnusableFolderLeavesAWorkingStoreInMemory) {
    // A plain file where a folder is needed makes creating the path fail for every user, root
    // included.
    writeFile(file("not-a-folder"), "x");
    KeyValueStore store(file("not-a-folder") + "/save.db");
    EXPECT_FALSE(store.movedAside().has_value());
    EXPECT_FALSE(takeErrors().empty());
    store.setInt("a", 1);
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_FALSE(store.flush());
    store.eraseAll();
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(readFile(file("not-a-folder")), "x");
}

TEST_F(KeyValueStoreTest, FlushIntoAReadOnlyFolderReportsFalseAndKeepsTheEntries) {
    makeSave(file());
    KeyValueStore store(file());
    // The store is opened first, so the failure hits the flush and not the loading. SQLite has to
    // create its journal in the folder, which is now forbidden although the save itself is still
    // writable.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0555), 0);
    if (::access(dir_.path().c_str(), W_OK) == 0) GTEST_SKIP() << "this user can write to a read-only folder (root)";

    store.setInt("a", 2);
    store.setString("new", "value");
    Log::takeNew();
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(takeErrors().empty());
    EXPECT_EQ(store.getInt("a"), 2);
    EXPECT_EQ(store.getString("new"), "value");

    // No value is set again after the permissions return. The second flush succeeds with the
    // changes kept from the failed one, so a caller can just retry.
    ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
    EXPECT_TRUE(store.flush());
    KeyValueStore reopened(file());
    EXPECT_EQ(reopened.getInt("a"), 2);
    EXPECT_EQ(reopened.getString("new"), "value");
}

// A save the player may not write to is still read, not mistaken for a damaged one.
TEST_F(KeyValueStoreTest, ReadOnlySaveIsReadButNotWritten) {
    makeSave(file());
    // Set before opening, so here the store has to load the file without write access and give its
    // warning at that time.
    ASSERT_EQ(::chmod(file().c_str(), 0444), 0);
    if (::access(file().c_str(), W_OK) == 0) GTEST_SKIP() << "this user can write to a read-only file (root)";

    KeyValueStore store(file());
    EXPECT_FALSE(store.movedAside().has_value());
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_FALSE(takeErrors().empty()) << "the player should learn that saving will fail";
    store.setInt("a", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInt("a"), 2);
}

// A full disk, made with a file size limit (this works for root too) in a child process so
// that the limit touches nothing else. The child reports through its exit code.
TEST_F(KeyValueStoreTest, FlushOntoAFullDiskReportsFalseAndLosesNothing) {
    makeSave(file());
    const std::string path = file();
    // 4 MiB against a limit of 256 KiB, 16 times too much, so the flush must run into the limit
    // partway.
    const size_t bigSize = 4u << 20;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // With SIGXFSZ ignored, a write beyond the limit fails with an error instead of ending the
    // process, so the store sees it as it would see a full disk.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        Log::setEcho(false);
        KeyValueStore store(path);
        store.setString("big", std::string(bigSize, 'b'));
        rlimit original{};
        ::getrlimit(RLIMIT_FSIZE, &original);
        // Just the soft limit is lowered. The hard limit stays, so the child can raise the soft
        // one again without special rights.
        rlimit small = original;
        small.rlim_cur = 256 * 1024;
        if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(20);
        Log::takeNew();
        // Both results are stored and the limit is lifted before they are judged, so the second
        // store and the retry below run under normal conditions.
        const bool saved = store.flush();
        const bool logged = !Log::takeNew().empty();
        ::setrlimit(RLIMIT_FSIZE, &original);
        if (saved) ::_exit(10);
        if (!logged) ::_exit(11);
        if (store.getString("big").size() != bigSize || store.getInt("a") != 1) ::_exit(12);
        {
            // A second store reads the file while the first still holds the unsaved text. It must
            // see the state of the last good flush, with no part of the failed one.
            KeyValueStore onDisk(path);
            if (onDisk.has("big") || onDisk.getInt("a") != 1 || onDisk.movedAside()) ::_exit(13);
        }
        if (!store.flush()) ::_exit(14);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child crashed, status " << status;
    // The child exits with 0 after its last check alone, so any other code names the step that
    // went wrong.
    ASSERT_EQ(WEXITSTATUS(status), 0) << "see the exit codes in the child above";
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.getString("big").size(), bigSize);
}

// The first launch on a full disk: the log names the real trouble, not the rollback after it.
TEST_F(KeyValueStoreTest, FullDiskAtFirstLaunchIsReportedAsSuch) {
    const std::string path = file("first.db");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        Log::setEcho(false);
        rlimit none{};
        ::getrlimit(RLIMIT_FSIZE, &none);
        // A limit of zero still allows a file to be created but not a single byte to be written,
        // so making the table fails on an otherwise new save.
        none.rlim_cur = 0;
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) ::_exit(20);
        Log::takeNew();
        KeyValueStore store(path);
        // The lines are joined because the cause may stand in any of them, while the word rollback
        // must be in none.
        std::string all;
        for (const LogLine& line : Log::takeNew()) all += line.text + "\n";
        if (all.find("creating the save table") == std::string::npos) ::_exit(10);
        if (all.find("rollback") != std::string::npos) ::_exit(11);
        // A file size limit shows as a write error, a full disk as "database or disk is full".
        if (all.find("I/O error") == std::string::npos && all.find("full") == std::string::npos) ::_exit(12);
        // Failing to write is not damage, so nothing may be set aside.
        if (store.movedAside()) ::_exit(13);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "child crashed, status " << status;
    ASSERT_EQ(WEXITSTATUS(status), 0) << "see the exit codes in the child above";
}

}  // namespace
}  // namespace engine
