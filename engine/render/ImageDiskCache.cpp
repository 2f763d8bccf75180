/*
 * Stores bitmaps as files in one folder and reads them back. The folder path is state shared by
 * all callers behind a mutex, and an empty path means closed. load and store take a copy of the
 * path under the lock and do their file work without it, so open or close may run meanwhile
 * without changing the path in use.
 */
#include "engine/render/ImageDiskCache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Holds no terminating zero, so sizeof gives exactly the eight bytes that are written and
// compared.
constexpr char kMagic[8] = {'L', 'L', 'I', 'M', 'G', '0', '1', '\n'};

struct State {
    std::mutex mutex;
    std::string folder;  // empty: closed
    bool reportedWriteFailure = false;
};

State& state() {
    static State s;
    return s;
}

// Returns a copy made under the lock. The mutex is not recursive, so a caller must not hold it
// already.
std::string folderNow() {
    std::lock_guard lock(state().mutex);
    return state().folder;
}

}  // namespace

// "a/b" becomes "a%2Fb.img". The '%' is escaped too, so two different names never give the same
// string.
std::string ImageDiskCache::fileName(const std::string& name) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        // A plain char may be negative, which would make the index into kHex negative.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out + ".img";
}

bool ImageDiskCache::open(const std::string& parent, const std::string& build, const std::string& prefix) {
    // Closing first means that a failure below leaves the cache closed, not on the old folder.
    close();
    std::error_code ec;
    const fs::path dir = fs::path(parent) / build;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) {
        Log::error("no picture cache in " + dir.string() + (ec ? ": " + ec.message() : ""));
        return false;
    }
    for (const fs::directory_entry& e : fs::directory_iterator(parent, ec)) {
        const std::string n = e.path().filename().string();
        if (n != build && n.rfind(prefix, 0) == 0 && e.is_directory(ec)) fs::remove_all(e.path(), ec);
    }
    // The folder is published only after the cleanup, so load and store see a closed cache until
    // then.
    std::lock_guard lock(state().mutex);
    state().folder = dir.string();
    return true;
}

void ImageDiskCache::close() {
    std::lock_guard lock(state().mutex);
    state().folder.clear();
}

bool ImageDiskCache::isOpen() {
    return !folderNow().empty();
}

bool ImageDiskCache::load(const std::string& name, Bitmap& out) {
    const std::string folder = folderNow();
    if (folder.empty()) return false;
    std::ifstream in(fs::path(folder) / fileName(name), std::ios::binary);
    if (!in) return false;
    char magic[sizeof kMagic];
    uint32_t size[2] = {0, 0};
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
    if (!in.read(reinterpret_cast<char*>(size), sizeof size)) return false;
    // Checked before the bitmap is allocated, so a damaged header cannot ask for a huge buffer.
    if (size[0] == 0 || size[1] == 0 || size[0] > kMaxSide || size[1] > kMaxSide) return false;
    Bitmap b(static_cast<int>(size[0]), static_cast<int>(size[1]));
    if (b.width() != static_cast<int>(size[0]) || b.height() != static_cast<int>(size[1])) return false;
    const auto bytes = static_cast<std::streamsize>(size[0]) * size[1] * 4;
    if (!in.read(reinterpret_cast<char*>(b.data()), bytes)) return false;
    if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than its header says
    // Assigned only once every check has passed; a failed load leaves the caller's bitmap
    // untouched.
    out = std::move(b);
    return true;
}

void ImageDiskCache::store(const std::string& name, const Bitmap& image) {
    // 256 x 256 is just big enough to keep; 255 x 256 is not.
    if (static_cast<long>(image.width()) * image.height() < kMinPixels) return;
    if (image.width() > kMaxSide || image.height() > kMaxSide) return;
    const std::string folder = folderNow();
    if (folder.empty()) return;
    const fs::path final = fs::path(folder) / fileName(name);
    // In the same folder as the real file, so the rename stays within one file system. load looks
    // only for names ending in ".img" and never opens this one.
    const fs::path temp = final.string() + ".part";
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        const uint32_t size[2] = {static_cast<uint32_t>(image.width()), static_cast<uint32_t>(image.height())};
        out.write(kMagic, sizeof kMagic);
        out.write(reinterpret_cast<const char*>(size), sizeof size);
        out.write(reinterpret_cast<const char*>(image.data()),
                  static_cast<std::streamsize>(image.width()) * image.height() * 4);
        // Closing flushes the buffer, so the state read next also covers a late failure such as a
        // full disk. An open that failed shows up here as well.
        out.close();
        ok = static_cast<bool>(out);
    }
    std::error_code ec;
    if (ok) fs::rename(temp, final, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        std::lock_guard lock(state().mutex);
        if (!state().reportedWriteFailure) Log::error("the picture cache cannot write into " + folder);
        state().reportedWriteFailure = true;
    }
}

}  // namespace engine
