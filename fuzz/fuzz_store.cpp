// Fuzz target for the save store, the reader of the save file. The first input byte picks
// the mode:
//   0: the rest is the whole store file;
//   1: the rest patches a valid save (pairs of a 16-bit offset and a byte);
//   2: the rest is a list of operations (set, erase, erase-all, flush, reopen) run against
//      the store and a plain map side by side.
// Whatever the file holds, opening must not crash, the store that opens must be able to
// save, and a reopened store must read exactly what the saving one held.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

// "n" + number, built by appending: GCC 12 at -O3 takes "literal" + temporary for an
// overlapping copy and warns.
std::string numbered(const char* prefix, int i) {
    std::string out = prefix;
    out += std::to_string(i);
    return out;
}

using engine::KeyValueStore;
using Entries = std::map<std::string, KeyValueStore::Value>;

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "fuzz_store: %s\n", what);
    std::abort();
}

std::string gWorkDir;

void removeWorkDir() {
    std::error_code ec;
    std::filesystem::remove_all(gWorkDir, ec);
}

const std::string& workDir() {
    if (gWorkDir.empty()) {
        char pattern[] = "/tmp/lastline-fuzz-store-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) broken("mkdtemp failed");
        gWorkDir = made;
        std::atexit(removeWorkDir);
        engine::Log::setEcho(false);
    }
    return gWorkDir;
}

std::string storePath() {
    return workDir() + "/save.db";
}

void clearWorkDir() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(workDir(), ec)) std::filesystem::remove_all(e.path(), ec);
    engine::Log::clear();
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void checkReopenMatches(const Entries& expected) {
    KeyValueStore again(storePath());
    if (again.entries() != expected) broken("a successful flush did not round trip");
}

// Reads everything, writes a little and, when the write lands, checks it round trips.
void exercise(KeyValueStore& store) {
    for (const auto& [key, value] : store.entries()) {
        if (store.getInt(key) != 0 && !std::holds_alternative<int32_t>(value)) broken("text read as a number");
        (void)store.getString(key);
    }
    store.setInt("Money", 100);
    store.setString("localProgress", "yes");
    // Whatever was found, the store that opened (the old file or a new one) can save.
    if (!store.flush()) broken("flush failed after opening");
    checkReopenMatches(store.entries());
}

const std::string& validSave() {
    static const std::string bytes = [] {
        clearWorkDir();
        {
            KeyValueStore store(storePath());
            for (int i = 0; i < 30; ++i) {
                store.setInt(numbered("n", i), i * 1000 - 7);
                store.setString(numbered("t", i), std::string(static_cast<size_t>(i) * 40, 'x'));
            }
            if (!store.flush()) broken("cannot build the seed save");
        }
        std::ifstream in(storePath(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

void fuzzFile(const uint8_t* data, size_t size) {
    writeFile(storePath(), data, size);
    KeyValueStore store(storePath());
    exercise(store);
}

void fuzzPatchedSave(const uint8_t* data, size_t size) {
    std::string bytes = validSave();
    for (size_t i = 0; i + 2 < size && !bytes.empty(); i += 3) {
        const size_t offset = (static_cast<size_t>(data[i]) << 8 | data[i + 1]) % bytes.size();
        bytes[offset] = static_cast<char>(data[i + 2]);
    }
    writeFile(storePath(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    KeyValueStore store(storePath());
    exercise(store);
}

// Operations: one byte of op, then for set operations a key and a value, each as a length
// byte followed by that many bytes (clipped to what is left).
class OpReader {
public:
    OpReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool done() const { return pos_ >= size_; }
    uint8_t byte() { return done() ? 0 : data_[pos_++]; }
    std::string text() {
        size_t n = byte();
        if (n == 255) n = 4096 + static_cast<size_t>(byte()) * 64;  // now and then a long one
        std::string out;
        for (size_t i = 0; i < n; ++i) out.push_back(static_cast<char>(done() ? 'z' : data_[pos_++]));
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

void fuzzOperations(const uint8_t* data, size_t size) {
    auto store = std::make_unique<KeyValueStore>(storePath());
    Entries model;
    Entries onDisk;
    OpReader in(data, size);
    while (!in.done()) {
        switch (in.byte() % 6) {
            case 0: {
                const std::string key = in.text();
                int32_t v = 0;
                for (int i = 0; i < 4; ++i) v = static_cast<int32_t>(static_cast<uint32_t>(v) << 8 | in.byte());
                store->setInt(key, v);
                model[key] = v;
                break;
            }
            case 1: {
                const std::string key = in.text();
                const std::string value = in.text();
                store->setString(key, value);
                model[key] = value;
                break;
            }
            case 2: {
                const std::string key = in.text();
                store->erase(key);
                model.erase(key);
                break;
            }
            case 3:
                store->eraseAll();
                model.clear();
                onDisk.clear();
                break;
            case 4:
                if (!store->flush()) broken("flush failed on a healthy disk");
                onDisk = model;
                break;
            case 5:
                store = std::make_unique<KeyValueStore>(storePath());
                model = onDisk;
                break;
        }
        if (store->entries() != model) broken("the store disagrees with the model");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    clearWorkDir();
    switch (data[0] % 3) {
        case 0:
            fuzzFile(data + 1, size - 1);
            break;
        case 1:
            fuzzPatchedSave(data + 1, size - 1);
            break;
        case 2:
            fuzzOperations(data + 1, size - 1);
            break;
    }
    clearWorkDir();
    return 0;
}
