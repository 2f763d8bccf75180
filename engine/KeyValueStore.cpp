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
        if (sqlite3_get_autocommit(raw())) return;
        if (rollback)
            runToEnd(rollback.get());
        else
            exec("ROLLBACK");
    }
};

bool fail(OpenFailure& failure, const Connection& db, int rc, const std::string& during) {
    failure.fileAtFault = codeBlamesFile(rc);
    failure.why = during + ": " + describe(db.raw(), rc);
    return false;
}

// A key as the log names it: quoted text, or the bytes in hex when it is not text at all.
std::string keyForLog(sqlite3_stmt* s, int col) {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, col));
    const int n = sqlite3_column_bytes(s, col);
    if (sqlite3_column_type(s, col) == SQLITE_TEXT)
        return "\"" +
               std::string(reinterpret_cast<const char*>(bytes ? bytes : reinterpret_cast<const unsigned char*>("")),
                           static_cast<size_t>(n)) +
               "\"";
    if (sqlite3_column_type(s, col) == SQLITE_NULL) return "(no key)";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "x'";
    for (int i = 0; i < n && bytes; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0xf];
    }
    return out + "'";
}

bool failFile(OpenFailure& failure, std::string why) {
    failure.fileAtFault = true;
    failure.why = std::move(why);
    return false;
}

// A damaged page usually shows here rather than on the first read, so the whole file is
// walked once at start-up; a save is small. A failed check is noted in `damage` and is not
// the end: the rows may still read (a damaged index leaves them whole). False only when the
// check itself could not run for reasons that are not the file's.
bool checkIntegrity(const Connection& db, OpenFailure& failure, std::string& damage) {
    Statement s;
    int rc = db.prepare("PRAGMA quick_check", s);
    if (rc == SQLITE_OK) rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) {
        if (rc == SQLITE_DONE) rc = SQLITE_CORRUPT;
        if (!codeBlamesFile(rc)) return fail(failure, db, rc, "integrity check");
        damage = "integrity check: " + describe(db.raw(), rc);
        return true;
    }
    const unsigned char* first = sqlite3_column_text(s.get(), 0);
    const std::string verdict = first ? reinterpret_cast<const char*>(first) : "";
    if (verdict != "ok") damage = "integrity check failed: " + verdict;
    return true;
}

bool createSchema(const Connection& db, OpenFailure& failure) {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                            "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT;";
    const int rc = db.exec(sql.c_str());
    if (rc == SQLITE_OK) return true;
    // Described before the rollback, whose own message would hide the real one.
    fail(failure, db, rc, "creating the save table");
    db.rollbackIfOpen();
    return false;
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
        // A scan of the table itself, so that a damaged key index cannot hide a row.
        {"SELECT key, kind, ival, sval FROM entries NOT INDEXED", &db.selectAll},
    };
    for (const auto& [sql, out] : statements) {
        const int rc = db.prepare(sql, *out);
        if (rc != SQLITE_OK) return fail(failure, db, rc, "preparing statements");
    }
    return true;
}

// Opens the database into `db` and makes sure it holds our layout. False (and `failure`
// filled) when it cannot be used; true with `damage` set when it opened but failed its check.
bool openDatabase(const std::string& path, Connection& db, OpenFailure& failure, std::string& damage) {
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
    // The first read of the file: a damaged header shows here, and is named as such.
    int64_t ignored = 0;
    rc = db.queryInt("PRAGMA schema_version", ignored);
    if (rc != SQLITE_OK) return fail(failure, db, rc, "reading the file");
    rc = db.exec("PRAGMA synchronous = EXTRA");
    if (rc != SQLITE_OK) return fail(failure, db, rc, "setting up the journal");
    if (!checkIntegrity(db, failure, damage) || !checkOrCreateSchema(db, failure)) return false;
    // A damaged file is only read (and then set aside): nothing is written into it.
    if (damage.empty()) {
        rc = db.queryInt("PRAGMA journal_mode = DELETE", ignored);
        if (rc != SQLITE_OK) return fail(failure, db, rc, "setting up the journal");
    }
    return prepareStatements(db, failure);
}

}  // namespace

struct KeyValueStore::Db : Connection {
    explicit Db(Connection c) : Connection(std::move(c)) {}
};

KeyValueStore::Opened KeyValueStore::openDb(std::string& why, bool& fileAtFault) {
    OpenFailure failure;
    Connection c;
    std::string damage;
    if (!openDatabase(path_, c, failure, damage)) {
        why = failure.why;
        fileAtFault = failure.fileAtFault;
        return Opened::Failed;
    }
    db_ = std::make_unique<Db>(std::move(c));
    std::string readProblem;
    const bool readAll = loadAll(readProblem);
    if (readAll && damage.empty() && recovery_.dropped.empty()) return Opened::Clean;
    fileAtFault = true;
    why = damage;
    if (!readAll) why += (why.empty() ? "" : "; ") + readProblem;
    if (!recovery_.dropped.empty()) {
        why += (why.empty() ? "" : "; ") + std::to_string(recovery_.dropped.size()) + " unreadable entr" +
               (recovery_.dropped.size() == 1 ? "y" : "ies") + " left out";
    }
    if (!entries_.empty()) return Opened::Damaged;
    db_.reset();
    recovery_.dropped.clear();
    return Opened::Failed;
}

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    openOrRecover();
}

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::refuse(const std::string& why) {
    recovery_.unusable = why;
    Log::error("save store " + path_ + " cannot be used (" + why + "); progress will not be saved this session");
}

void KeyValueStore::openOrRecover() {
    if (path_.empty() || path_.find('\0') != std::string::npos) {
        recovery_.unusable = "invalid file path";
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

    // Checked before anything opens it: opening a FIFO for reading would wait for a writer
    // for ever, and a device is no save. (A link to a regular file is followed.)
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            refuse(std::string("it is ") +
                   (S_ISDIR(st.st_mode)    ? "a folder"
                    : S_ISFIFO(st.st_mode) ? "a FIFO"
                    : S_ISSOCK(st.st_mode) ? "a socket"
                                           : "a device or special file") +
                   ", not a regular file; it was left alone");
            return;
        }
        if (st.st_size == 0)
            Log::error("save store " + path_ +
                       " is an empty file (0 bytes): it holds no saved progress; starting a "
                       "new store in it");
    }

    std::string why = "not a database file";
    bool fileAtFault = true;
    const Opened opened = isForeignFile(path_) ? Opened::Failed : openDb(why, fileAtFault);
    if (opened == Opened::Clean) {
        if (sqlite3_db_readonly(db_->raw(), "main") == 1) {
            recovery_.unusable = "the save file is read-only";
            Log::error("save store " + path_ + " is read-only; progress will not be saved");
        }
        return;
    }
    if (opened == Opened::Damaged) {
        carryOver(why);
        return;
    }
    if (!fileAtFault || !pathExists(path_)) {
        refuse(why + folderProblem);
        return;
    }
    setAsideWhole(why, folderProblem);
}

void KeyValueStore::setAsideWhole(const std::string& why, const std::string& folderProblem) {
    std::string moveProblem;
    std::optional<std::string> aside = moveAside(moveProblem);
    if (!aside) {
        recovery_.unusable = "the save file is damaged and could not be moved aside";
        Log::error("save store " + path_ + " is damaged (" + why + ") and could not be moved aside (" + moveProblem +
                   folderProblem + "); it was left untouched and progress will not be saved this session");
        return;
    }
    recovery_.movedTo = aside;
    Log::error("save store " + path_ + " is damaged (" + why + "); kept it as " + *aside +
               " and started a new empty store");
    std::string again;
    bool ignored = true;
    if (openDb(again, ignored) != Opened::Clean) {
        db_.reset();
        entries_.clear();
        recovery_.unusable = "a new save file cannot be created";
        Log::error("save store " + path_ + " cannot be created (" + again +
                   "); progress will not be saved this session");
    }
}

void KeyValueStore::carryOver(const std::string& why) {
    // The damaged file is closed before it moves, and nothing of it is written again.
    db_.reset();
    std::map<std::string, Value> kept = std::move(entries_);
    entries_.clear();
    const std::vector<std::string> dropped = recovery_.dropped;
    std::string problem;
    std::optional<std::string> aside = moveAside(problem);
    if (!aside) {
        // The entries are kept in memory; the damaged file is left as it was.
        entries_ = std::move(kept);
        recovery_.unusable = "the save file is damaged and could not be moved aside";
        Log::error("save store " + path_ + " is damaged (" + why + ") and could not be moved aside (" + problem +
                   "); its " + std::to_string(entries_.size()) +
                   " readable entries are kept in memory, progress will not be saved this session");
        return;
    }
    recovery_.movedTo = aside;
    std::string again;
    bool ignored = true;
    const Opened fresh = openDb(again, ignored);
    recovery_.dropped = dropped;
    entries_ = std::move(kept);
    recovery_.keptEntries = true;
    if (fresh != Opened::Clean) {
        db_.reset();
        recovery_.unusable = "a new save file cannot be created";
        Log::error("save store " + path_ + " is damaged (" + why + "); kept it as " + *aside + ", but a new file " +
                   "cannot be created (" + again + "); its readable entries are kept in memory only");
        return;
    }
    std::string writeProblem;
    if (!writeAll(true, writeProblem)) {
        Log::error("save store " + path_ + " is damaged (" + why + "); kept it as " + *aside +
                   "; writing its readable entries to a new file failed (" + writeProblem + ")");
        return;
    }
    Log::error("save store " + path_ + " is damaged (" + why + "); kept it as " + *aside + " and carried its " +
               std::to_string(entries_.size()) + " readable entries over to a new file");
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
    recovery_.dropped.clear();
    sqlite3_stmt* s = db_->selectAll.get();
    auto drop = [&](const char* reason) {
        const std::string key = keyForLog(s, 0);
        recovery_.dropped.push_back(key);
        Log::error("save store " + path_ + ": entry " + key + " " + reason + "; it was left out");
    };
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
            drop("has a key that is not text");
            continue;
        }
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        const int64_t kind = sqlite3_column_type(s, 1) == SQLITE_INTEGER ? sqlite3_column_int64(s, 1) : -1;
        if (kind == kKindInt) {
            if (sqlite3_column_type(s, 2) != SQLITE_INTEGER) {
                drop("is an integer entry without an integer");
                continue;
            }
            const int64_t v = sqlite3_column_int64(s, 2);
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
                drop(("holds " + std::to_string(v) + ", beyond 32 bits").c_str());
                continue;
            }
            entries_[std::move(key)] = static_cast<int32_t>(v);
        } else if (kind == kKindText) {
            if (sqlite3_column_type(s, 3) != SQLITE_TEXT) {
                drop("is a text entry without text");
                continue;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 3));
            entries_[std::move(key)] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 3)));
        } else {
            drop("is of an unknown kind");
        }
    }
    sqlite3_reset(s);
    if (rc == SQLITE_DONE) return true;
    why = "reading entries: " + describe(db_->raw(), rc);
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
        lastFlushError_ = recovery_.unusable.empty() ? "no save file is open" : recovery_.unusable;
        Log::error("save store " + path_ + ": " + lastFlushError_ + "; progress was not saved");
        return false;
    }
    std::string why;
    if (writeAll(true, why)) {
        lastFlushError_.clear();
        return true;
    }
    lastFlushError_ = why;
    Log::error("save store " + path_ + ": saving failed (" + why + "); the entries stay in memory");
    return false;
}

}  // namespace engine
