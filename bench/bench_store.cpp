// Save store timings for a record the size of the game's (about 40 entries: counters,
// slash lists and two JSON texts). A flush is one durable transaction, so its time is
// mostly the disk's sync time: run it on the disk the saves live on. The folder is
// LASTLINE_BENCH_DIR when set, else a new folder under /tmp (removed afterwards).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {

using engine::KeyValueStore;

class BenchDir {
public:
    BenchDir() {
        const char* base = std::getenv("LASTLINE_BENCH_DIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/lastline-bench-store-XXXXXX";
        if (const char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    std::string file() const { return path_ + "/save.db"; }
    bool ok() const { return !path_.empty(); }

private:
    std::string path_;
};

// 40 entries shaped like the saved record.
void fillRecord(KeyValueStore& store) {
    for (int i = 0; i < 28; ++i) store.setInt("counter" + std::to_string(i), i * 37);
    for (int i = 0; i < 10; ++i) store.setString("list" + std::to_string(i), "12/0/0/3/45/6/0/0/1/2/0/0/");
    std::string locations = "[";
    for (int i = 0; i < 6; ++i)
        locations += std::string(i ? "," : "") + R"({"Id":)" + std::to_string(i) + R"(,"UnlockLevelId":0})";
    store.setString("locationsProgress", locations + "]");
    store.setString("tutorialProgress", "[1,3]");
}

void BM_FlushRecord(benchmark::State& state) {
    engine::Log::setEcho(false);
    BenchDir dir;
    if (!dir.ok()) {
        state.SkipWithError("cannot make a folder");
        return;
    }
    KeyValueStore store(dir.file());
    fillRecord(store);
    int32_t money = 0;
    for (auto _ : state) {
        store.setInt("counter0", ++money);
        if (!store.flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
}
BENCHMARK(BM_FlushRecord)->Unit(benchmark::kMillisecond);

// Start-up cost: open, check and load a saved record.
void BM_OpenRecord(benchmark::State& state) {
    engine::Log::setEcho(false);
    BenchDir dir;
    if (!dir.ok()) {
        state.SkipWithError("cannot make a folder");
        return;
    }
    {
        KeyValueStore store(dir.file());
        fillRecord(store);
        if (!store.flush()) {
            state.SkipWithError("flush failed");
            return;
        }
    }
    for (auto _ : state) {
        KeyValueStore store(dir.file());
        benchmark::DoNotOptimize(store.entries().size());
    }
}
BENCHMARK(BM_OpenRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
