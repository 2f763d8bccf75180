// Process start: the game from its start to the first frame of the start menu (a script that
// quits there), headless and, when a display is present, in a window beside the empty-window
// floor (WindowFloor). Each run is a fresh process in a fresh save folder; the peak memory
// of the runs is reported too, and that of a whole headless first fight.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    bool ok = false;
    double seconds = 0;
    double peakMegabytes = 0;
};

class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "lastline-bench-start-XXXXXX").string();
        if (const char* made = ::mkdtemp(pattern.data())) path_ = made;
    }
    ~Folder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name)) << text;
        return file(name);
    }

private:
    std::string path_;
};

// Runs `args` (the program first) to its end; its output goes nowhere.
Run spawnAndWait(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run r;
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return r;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

bool haveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// The game to the start menu's first frame and out, headless (0) or in a window (1), with the
// save folder that an earlier run left.
void BM_StartToMenu(benchmark::State& state) {
    const bool windowed = state.range(0) != 0;
    if (windowed && !haveDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    double peak = 0;
    // A player's start finds the save folder of earlier runs: one untimed run makes it.
    Folder dir;
    const std::string script = dir.write("quit.txt", "frames 1\nquit\n");
    std::vector<std::string> args{LASTLINE_EXE, "--save-dir", dir.file("save"), "--script", script};
    if (!windowed) args.push_back("--headless");
    if (!spawnAndWait(args).ok) {
        state.SkipWithError("the game did not start and quit cleanly");
        return;
    }
    for (auto _ : state) {
        const Run r = spawnAndWait(args);
        if (!r.ok) {
            state.SkipWithError("the game did not start and quit cleanly");
            return;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_StartToMenu)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// The empty-window floor, run the same way.
void BM_WindowFloor(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        const Run r = spawnAndWait({LASTLINE_WINDOW_FLOOR});
        if (!r.ok) {
            state.SkipWithError("the floor program failed");
            return;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_WindowFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

// A new game's first fight, played by the bot through the executable: the process's peak
// memory, headless (0) or in a window (1; the window plays at the game's own pace, so only
// its memory is of interest).
void BM_FirstFightProcess(benchmark::State& state) {
    const bool windowed = state.range(0) != 0;
    if (windowed && !haveDisplay()) {
        state.SkipWithError("no display");
        return;
    }
    double peak = 0;
    for (auto _ : state) {
        Folder dir;
        const std::string script =
            dir.write("fight.txt",
                      "until state selectLanguage ~ active=1 3\n"
                      "press SelectLanguage.SelectLocale(0)\n"
                      "press NewGame.ChekStart\n"
                      "frames 3\n"
                      "autoplay on\n" +
                          std::string(windowed ? "wait 10\n" : "until state panel_win ~ active=1 240\n") + "quit\n");
        std::vector<std::string> args{LASTLINE_EXE, "--save-dir", dir.file("save"), "--seed", "1", "--script", script};
        if (!windowed) args.push_back("--headless");
        const Run r = spawnAndWait(args);
        if (!r.ok) {
            state.SkipWithError("the first fight did not play to its end");
            return;
        }
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_FirstFightProcess)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
