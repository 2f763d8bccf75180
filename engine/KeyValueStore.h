// KeyValueStore: the device's save store. Entries are 32-bit integers or texts under
// case-sensitive keys. Writes go to memory; flush() commits every entry in one SQLite
// transaction, durable when it returns (rollback journal, synchronous EXTRA), so a crash
// leaves either the previous or the new whole record. eraseAll() is durable at once.
//
// A file that cannot be opened or is corrupt (not a database, failing SQLite's check, a
// foreign layout, malformed entries) is moved aside to "<path>.corrupt-<N>" (kept, never
// deleted, with any journal beside it), logged at error level, and a new empty store
// starts. When the trouble is not the file's (locked by another running copy, disk full,
// folder missing and not creatable) the file is left alone, the error is logged and the
// store runs in memory: reads and writes work, flush() reports false.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class KeyValueStore {
public:
    using Value = std::variant<int32_t, std::string>;

    // Opens (or creates) the store file at `path`. Never throws; see the header comment.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Absent keys (or keys of the other kind) read 0 / empty text.
    int32_t getInt(const std::string& key) const;
    std::string getString(const std::string& key) const;
    bool has(const std::string& key) const;
    void setInt(const std::string& key, int32_t value);
    void setString(const std::string& key, const std::string& value);
    // Removes one entry (in memory; the next flush makes it durable).
    void erase(const std::string& key);
    // Removes every entry, in memory and on disk, in one durable transaction.
    void eraseAll();
    // Commits every entry in one transaction. Returns false (and logs) when the disk refused.
    bool flush();

    // Every entry as the game reads it now (unflushed writes included), sorted by key.
    const std::map<std::string, Value>& entries() const { return entries_; }
    const std::string& path() const { return path_; }
    // Path the last corrupt file was moved to, if this open had to move one aside.
    const std::optional<std::string>& movedAside() const { return movedAside_; }

private:
    struct Db;
    void openOrRecover();
    // Opens the file at path_ and loads it; on failure says why and whether the file itself
    // is to blame (then it is moved aside).
    bool openDb(std::string& why, bool& fileAtFault);
    bool loadAll(std::string& why);
    // Renames the file (and any journal beside it) to the first free "<path>.corrupt-<N>".
    std::optional<std::string> moveAside(std::string& problem) const;
    // One transaction that makes the file hold the entries (or none).
    bool writeAll(bool withEntries, std::string& why);
    std::string path_;
    std::unique_ptr<Db> db_;
    std::map<std::string, Value> entries_;
    std::optional<std::string> movedAside_;
};

}  // namespace engine
