// KeyValueStore: the device's save store. Entries are 32-bit integers or texts under
// case-sensitive keys. Writes go to memory; flush() commits every entry in one SQLite
// transaction, durable when it returns (rollback journal, synchronous EXTRA), so a crash
// leaves either the previous or the new whole record. eraseAll() is durable at once.
//
// Recovery, on opening:
// - An entry that cannot be read (unknown kind, an integer beyond 32 bits, a text entry
//   without text, a key that is not text) is dropped alone and named in the log; every other
//   entry is kept. A file whose rows still read but whose structure is damaged (its key
//   index, say) keeps every row it gives. In both cases the original file is moved aside to
//   "<path>.corrupt-<N>" (kept, never deleted) and a new file holding the kept entries takes
//   its place, so the damage never meets a later save.
// - A file that cannot be read at all (not a database, failing SQLite's check with no
//   readable row, a foreign layout) is moved aside whole and a new empty store starts.
// - A path that is not a regular file (a FIFO, a device, a folder) is never opened: it is
//   left alone and the store runs in memory, as it does when the trouble is not the file's
//   (locked by another program, disk full, folder missing and not creatable): reads and
//   writes work, flush() reports false.
// Every case is logged at error level; recovery() tells the game what happened, so the
// player can be told.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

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
    // Path the original file was moved to, if this open had to move it aside.
    const std::optional<std::string>& movedAside() const { return recovery_.movedTo; }

    // What the open had to do about the file it found.
    struct Recovery {
        std::optional<std::string> movedTo;  // where the original file was kept
        bool keptEntries = false;            // the readable entries were carried over
        std::vector<std::string> dropped;    // keys of the entries left out, as the log names them
        // Why the store runs in memory only (empty when a file is open for writing).
        std::string unusable;
        // Something of the save was lost or set aside: the player should hear of it.
        bool lost() const { return movedTo.has_value() || !dropped.empty(); }
    };
    const Recovery& recovery() const { return recovery_; }
    // Why the last flush failed; empty after a successful one.
    const std::string& lastFlushError() const { return lastFlushError_; }

private:
    struct Db;
    // How far an open got.
    enum class Opened {
        Clean,    // the file is ours and every entry was read
        Damaged,  // the file opened, but entries were dropped or its structure is damaged
        Failed,   // nothing usable; `fileAtFault` tells whether the file is to blame
    };
    void openOrRecover();
    // Opens the file at path_ and loads it; says why when it is not clean and whether the
    // file itself is to blame.
    Opened openDb(std::string& why, bool& fileAtFault);
    // Reads every row it can. False when the scan broke off (rows before the break are kept).
    bool loadAll(std::string& why);
    // Damaged file with readable entries: set it aside and write the entries to a new file.
    void carryOver(const std::string& why);
    void setAsideWhole(const std::string& why, const std::string& folderProblem);
    void refuse(const std::string& why);
    // Renames the file (and any journal beside it) to the first free "<path>.corrupt-<N>".
    std::optional<std::string> moveAside(std::string& problem) const;
    // One transaction that makes the file hold the entries (or none).
    bool writeAll(bool withEntries, std::string& why);
    std::string path_;
    std::unique_ptr<Db> db_;
    std::map<std::string, Value> entries_;
    Recovery recovery_;
    std::string lastFlushError_;
};

}  // namespace engine
