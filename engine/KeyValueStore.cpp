#include "engine/KeyValueStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

// The file layout. Every save this game writes carries the application id and the schema
// version in the SQLite header, so a foreign database (or one from a newer layout) is told
// apart from an empty new file. The table text is in SQLite's normalised form, so it can be
// compared verbatim with what sqlite_master holds.
constexpr int32_t kApplicationId = 0x4C4C4B56;  // "LLKV"
constexpr int32_t kSchemaVersion = 1;
constexpr const char* kCreateTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
    "sval TEXT)";
constexpr const char* kAutoIndex = "sqlite_autoindex_entries_1";
constexpr int kKindInt = 0;
constexpr int kKindText = 1;

// Another instance of the game may hold the file for a moment (its own flush).
constexpr int kBusyTimeoutMs = 1000;
// Files SQLite keeps beside the database; a stale one must never meet a new database.
constexpr std::array<const char*, 3> kSidecars = {"-journal", "-wal", "-shm"};
constexpr int kMaxAsideSlots = 100000;

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Why an open failed, and whether the file itself is to blame (then it is moved aside) or
// the surroundings are (locked by another instance, disk full, no memory: the file is left
// exactly as it is).
struct OpenFailure {
    bool fileAtFault = false;
    std::string why;
};

bool codeBlamesFile(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
            return false;
        default:
            return true;
    }
}

std::string describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        const char* msg = sqlite3_errmsg(db);
        if (msg && text != msg) text += std::string(": ") + msg;
    }
    return text + " (code " + std::to_string(rc) + ")";
}

bool pathExists(const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) == 0;
}

// True when the file holds bytes but does not start as an SQLite database does. Such a
// file is moved aside before SQLite opens it: SQLite would otherwise read, and on closing
// delete, a journal lying beside it, which belongs with the damaged file.
bool isForeignFile(const std::string& p) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    std::FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return false;  // unreadable or absent: SQLite gives the verdict
    char head[sizeof kMagic] = {};
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n > 0 && (n < sizeof head || std::memcmp(head, kMagic, sizeof head) != 0);
}

// Steps a statement to its end and resets it, so that it never holds a read lock between
// calls. Returns SQLITE_DONE on success, else the error code.
int runToEnd(sqlite3_stmt* s) {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc;
}

// One open save database with its prepared statements.
struct Connection {
    // Declared first so that it is closed after every statement has been finalised.
    std::unique_ptr<sqlite3, DbCloser> handle;
    Statement begin;
    Statement commit;
    Statement rollback;
    Statement deleteAll;
    Statement insert;
    Statement selectAll;

    sqlite3* raw() const { return handle.get(); }

    // Runs a fixed statement of our own (no outside input in it).
    int exec(const char* sql) const { return sqlite3_exec(raw(), sql, nullptr, nullptr, nullptr); }

    int prepare(const char* sql, Statement& out) const {
        sqlite3_stmt* s = nullptr;
        const int rc = sqlite3_prepare_v3(raw(), sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
        out.reset(s);
        return rc;
    }

    // Reads the single-row, single-column answer of a fixed query.
    int queryInt(const char* sql, int64_t& out) const {
        Statement s;
        int rc = prepare(sql, s);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(s.get());
        if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
        out = sqlite3_column_int64(s.get(), 0);
        return SQLITE_OK;
    }

    void rollbackIfOpen() const {
        if (!sqlite3_get_autocommit(raw())) runToEnd(rollback.get());
    }
};

bool fail(OpenFailure& failure, const Connection& db, int rc, const std::string& during) {
    failure.fileAtFault = codeBlamesFile(rc);
    failure.why = during + ": " + describe(db.raw(), rc);
    return false;
}

bool failFile(OpenFailure& failure, std::string why) {
    failure.fileAtFault = true;
    failure.why = std::move(why);
    return false;
}

// A damaged page usually shows here rather than on the first read, so the whole file is
// walked once at start-up; a save is small.
bool checkIntegrity(const Connection& db, OpenFailure& failure) {
    Statement s;
    int rc = db.prepare("PRAGMA quick_check", s);
    if (rc != SQLITE_OK) return fail(failure, db, rc, "integrity check");
    rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return fail(failure, db, rc == SQLITE_DONE ? SQLITE_CORRUPT : rc, "integrity check");
    const unsigned char* first = sqlite3_column_text(s.get(), 0);
    const std::string verdict = first ? reinterpret_cast<const char*>(first) : "";
    if (verdict != "ok") return failFile(failure, "integrity check failed: " + verdict);
    return true;
}

bool createSchema(const Connection& db, OpenFailure& failure) {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                            "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
    const int rc = db.exec(sql.c_str());
    if (rc == SQLITE_OK) return true;
    db.exec("ROLLBACK");
    return fail(failure, db, rc, "creating the save table");
}

// Accepts exactly the layout this game writes (no other tables, indexes, views or triggers:
// a trigger in a crafted file would run on our own writes), or an empty database, which is
// given that layout.
bool checkOrCreateSchema(const Connection& db, OpenFailure& failure) {
    int64_t appId = 0;
    int64_t version = 0;
    int rc = db.queryInt("PRAGMA application_id", appId);
    if (rc == SQLITE_OK) rc = db.queryInt("PRAGMA user_version", version);
    if (rc != SQLITE_OK) return fail(failure, db, rc, "reading the file header");

    Statement s;
    rc = db.prepare("SELECT type, name, sql FROM sqlite_master", s);
    if (rc != SQLITE_OK) return fail(failure, db, rc, "reading the schema");
    bool table = false;
    bool index = false;
    int objects = 0;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        ++objects;
        auto text = [&](int col) {
            const unsigned char* t = sqlite3_column_text(s.get(), col);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        const std::string type = text(0);
        const std::string name = text(1);
        if (type == "table" && name == "entries" && text(2) == kCreateTable) table = true;
        if (type == "index" && name == kAutoIndex && sqlite3_column_type(s.get(), 2) == SQLITE_NULL) index = true;
    }
    if (rc != SQLITE_DONE) return fail(failure, db, rc, "reading the schema");
    s.reset();

    if (objects == 0 && appId == 0 && version == 0) return createSchema(db, failure);
    if (appId != kApplicationId) return failFile(failure, "not a save file of this game");
    if (version != kSchemaVersion) return failFile(failure, "unknown save layout version " + std::to_string(version));
    if (!table || !index || objects != 2) return failFile(failure, "unexpected save table layout");
    return true;
}

bool prepareStatements(Connection& db, OpenFailure& failure) {
    const std::pair<const char*, Statement*> statements[] = {
        {"BEGIN IMMEDIATE", &db.begin},
        {"COMMIT", &db.commit},
        {"ROLLBACK", &db.rollback},
        {"DELETE FROM entries", &db.deleteAll},
        {"INSERT INTO entries(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4)", &db.insert},
        {"SELECT key, kind, ival, sval FROM entries", &db.selectAll},
    };
    for (const auto& [sql, out] : statements) {
        const int rc = db.prepare(sql, *out);
        if (rc != SQLITE_OK) return fail(failure, db, rc, "preparing statements");
    }
    return true;
}

// Opens the database into `db` and makes sure it holds our layout. False (and `failure`
// filled) when it cannot be used.
bool openDatabase(const std::string& path, Connection& db, OpenFailure& failure) {
    // An absolute path: SQLite then never reads the name as ":memory:" or a "file:" URI.
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    if (ec) {
        failure = {false, "cannot resolve the path: " + ec.message()};
        return false;
    }

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(absolute.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db.handle.reset(raw);
    if (rc != SQLITE_OK || !raw) return fail(failure, db, rc == SQLITE_OK ? SQLITE_NOMEM : rc, "opening");
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // The file is outside input: refuse the features a crafted file could abuse.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);

    // Rollback journal, and EXTRA (FULL plus a sync of the folder once the journal is
    // deleted): with this journal mode, FULL alone may lose the last commit on power loss.
    // The journal mode is written into the file, so it is set only once the file is known
    // to be ours: a file that is moved aside stays as it was found.
    rc = db.exec("PRAGMA synchronous = EXTRA");
    if (rc != SQLITE_OK) return fail(failure, db, rc, "setting up the journal");
    if (!checkIntegrity(db, failure) || !checkOrCreateSchema(db, failure)) return false;
    int64_t ignored = 0;
    rc = db.queryInt("PRAGMA journal_mode = DELETE", ignored);
    if (rc != SQLITE_OK) return fail(failure, db, rc, "setting up the journal");
    return prepareStatements(db, failure);
}

}  // namespace

struct KeyValueStore::Db : Connection {
    explicit Db(Connection c) : Connection(std::move(c)) {}
};

bool KeyValueStore::openDb(std::string& why, bool& fileAtFault) {
    OpenFailure failure;
    Connection c;
    if (!openDatabase(path_, c, failure)) {
        why = failure.why;
        fileAtFault = failure.fileAtFault;
        return false;
    }
    db_ = std::make_unique<Db>(std::move(c));
    if (loadAll(why)) return true;
    // It opened, but its entries are malformed.
    db_.reset();
    fileAtFault = true;
    return false;
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    openOrRecover();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::openOrRecover() {
    if (path_.empty() || path_.find('\0') != std::string::npos) {
        Log::error("save store: invalid file path; progress will not be saved this session");
        return;
    }
    std::string folderProblem;
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) folderProblem = "; cannot create its folder: " + ec.message();
    }

    std::string why = "not a database file";
    bool fileAtFault = true;
    if (!isForeignFile(path_) && openDb(why, fileAtFault)) {
        if (sqlite3_db_readonly(db_->raw(), "main") == 1)
            Log::error("save store " + path_ + " is read-only; progress will not be saved");
        return;
    }
    if (!fileAtFault || !pathExists(path_)) {
        Log::error("save store " + path_ + " cannot be used (" + why + folderProblem +
                   "); progress will not be saved this session");
        return;
    }
    std::string moveProblem;
    std::optional<std::string> aside = moveAside(moveProblem);
    if (!aside) {
        Log::error("save store " + path_ + " is damaged (" + why + ") and could not be moved aside (" + moveProblem +
                   "); it was left untouched and progress will not be saved this session");
        return;
    }
    movedAside_ = aside;
    Log::error("save store " + path_ + " is damaged (" + why + "); kept it as " + *aside +
               " and started a new empty store");
    if (!openDb(why, fileAtFault))
        Log::error("save store " + path_ + " cannot be created (" + why + "); progress will not be saved this session");
}

std::optional<std::string> KeyValueStore::moveAside(std::string& problem) const {
    for (int n = 1; n <= kMaxAsideSlots; ++n) {
        const std::string target = path_ + ".corrupt-" + std::to_string(n);
        bool taken = pathExists(target);
        for (const char* suffix : kSidecars) taken = taken || pathExists(target + suffix);
        if (taken) continue;

        if (std::rename(path_.c_str(), target.c_str()) != 0) {
            problem = std::strerror(errno);
            return std::nullopt;
        }
        for (const char* suffix : kSidecars) {
            const std::string sidecar = path_ + suffix;
            if (!pathExists(sidecar)) continue;
            if (std::rename(sidecar.c_str(), (target + suffix).c_str()) != 0) {
                // The stale sidecar would be applied to the new database: use none.
                problem = "moved the file to " + target + " but not " + sidecar + ": " + std::strerror(errno);
                return std::nullopt;
            }
        }
        return target;
    }
    problem = "no free name beside it";
    return std::nullopt;
}

bool KeyValueStore::loadAll(std::string& why) {
    entries_.clear();
    sqlite3_stmt* s = db_->selectAll.get();
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_INTEGER) break;
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        const int64_t kind = sqlite3_column_int64(s, 1);
        if (kind == kKindInt && sqlite3_column_type(s, 2) == SQLITE_INTEGER) {
            const int64_t v = sqlite3_column_int64(s, 2);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) break;
            entries_[std::move(key)] = static_cast<int32_t>(v);
        } else if (kind == kKindText && sqlite3_column_type(s, 3) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 3));
            entries_[std::move(key)] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 3)));
        } else {
            break;
        }
    }
    sqlite3_reset(s);
    if (rc == SQLITE_DONE) return true;
    entries_.clear();
    why =
        rc == SQLITE_ROW ? "an entry of unknown kind or out of range" : "reading entries: " + describe(db_->raw(), rc);
    return false;
}

int32_t KeyValueStore::getInt(const std::string& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return 0;
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : 0;
}

std::string KeyValueStore::getString(const std::string& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return {};
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

bool KeyValueStore::has(const std::string& key) const {
    return entries_.count(key) != 0;
}

void KeyValueStore::setInt(const std::string& key, int32_t value) {
    entries_[key] = value;
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    entries_[key] = value;
}

void KeyValueStore::erase(const std::string& key) {
    entries_.erase(key);
}

bool KeyValueStore::writeAll(bool withEntries, std::string& why) {
    Db& db = *db_;
    auto failed = [&](int rc, const char* during) {
        why = std::string(during) + ": " + describe(db.raw(), rc);
        db.rollbackIfOpen();
        return false;
    };
    int rc = runToEnd(db.begin.get());
    if (rc != SQLITE_DONE) return failed(rc, "starting the transaction");
    rc = runToEnd(db.deleteAll.get());
    if (rc != SQLITE_DONE) return failed(rc, "clearing old entries");
    if (withEntries) {
        sqlite3_stmt* ins = db.insert.get();
        for (const auto& [key, value] : entries_) {
            sqlite3_clear_bindings(ins);
            rc = sqlite3_bind_text64(ins, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (const int32_t* i = std::get_if<int32_t>(&value)) {
                if (rc == SQLITE_OK) rc = sqlite3_bind_int(ins, 2, kKindInt);
                if (rc == SQLITE_OK) rc = sqlite3_bind_int(ins, 3, *i);
            } else {
                const std::string& text = std::get<std::string>(value);
                if (rc == SQLITE_OK) rc = sqlite3_bind_int(ins, 2, kKindText);
                if (rc == SQLITE_OK)
                    rc = sqlite3_bind_text64(ins, 4, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
            if (rc != SQLITE_OK) {
                sqlite3_clear_bindings(ins);
                return failed(rc, "storing an entry");
            }
            rc = runToEnd(ins);
            sqlite3_clear_bindings(ins);
            if (rc != SQLITE_DONE) return failed(rc, "storing an entry");
        }
    }
    rc = runToEnd(db.commit.get());
    if (rc != SQLITE_DONE) return failed(rc, "committing");
    return true;
}

void KeyValueStore::eraseAll() {
    entries_.clear();
    if (!db_) {
        Log::error("save store " + path_ + ": no save file is open; the erase lasts only this session");
        return;
    }
    std::string why;
    if (!writeAll(false, why))
        Log::error("save store " + path_ + ": erasing the saved entries failed (" + why +
                   "); the next successful flush removes them");
}

bool KeyValueStore::flush() {
    if (!db_) {
        Log::error("save store " + path_ + ": no save file is open; progress was not saved");
        return false;
    }
    std::string why;
    if (writeAll(true, why)) return true;
    Log::error("save store " + path_ + ": saving failed (" + why + "); the entries stay in memory");
    return false;
}

}  // namespace engine
