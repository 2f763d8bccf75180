/*
 * Turns the parsed command line into one complete run of the game and an exit status. The run
 * first reads and checks its inputs, writing nothing, then makes and locks the save folder, starts
 * the log, opens the platform, opens the store with any preset, builds the world, and ends in the
 * player's loop or a script. Each stage leans on the ones before it: log, picture cache, settings
 * and store all live in the save folder, and the world is handed the open store. Teardown ends by
 * letting go of the folder's lock.
 */
#include "app/GameApp.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/SaveFolderLock.h"
#include "engine/automation/Script.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/automation/SettingsText.h"
#include "engine/automation/StoreEntryText.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WindowSettings.h"
#include "engine/render/ImageDiskCache.h"
#include "game/services/GameSettings.h"
#include "scenes/GameHooks.h"
#include "scenes/SceneRegistry.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Leaves `out` untouched unless it returns true. Directories are refused first because on Linux
// one can be opened as a stream and fails only when read.
bool readFile(const std::string& path, std::string& out) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return false;
    // An empty file succeeds with an empty string: copying nothing sets the fail state on `text`,
    // not on `in`.
    out = text.str();
    return true;
}

// Keeps blank lines, so an index plus one is the line number shown to the user. A final newline
// adds no extra line: "a\r\nb\n" gives "a" and "b".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// Strips spaces and tabs only. In "  a b " the first kept character is at 2 and the last at 4, so
// 3 characters from 2 are returned.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

bool isComment(const std::string& line) {
    const std::string t = trim(line);
    // The empty test must come first, since front() needs at least one character. Blank lines
    // therefore count as comments.
    return t.empty() || t.front() == '#';
}

// Seconds on the high-resolution clock.
double now() {
    // Both counts become doubles before the division; whole-number division would drop the
    // fraction of a second.
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Sleeps until `deadline` (seconds on now()); returns the next deadline `step` later, or
// starts afresh when the frame ran late, so a stall is not followed by a burst of frames.
double paceTo(double deadline, double step) {
    const double left = deadline - now();
    // SDL_Delay takes whole milliseconds and the cast rounds down: 4.17 ms left sleeps for 4.
    if (left > 0.0005) SDL_Delay(static_cast<Uint32>(left * 1000));
    const double t = now();
    // With a deadline of 10.000 and a step of 0.004, waking at 10.001 gives 10.004, so small
    // delays do not add up; waking at 10.010 gives 10.014.
    return t - deadline > step ? t + step : deadline + step;
}

// Names the running build: its program file's size and time of last change. Empty when the
// file cannot be looked at (the picture cache then stays off).
std::string buildKey() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto size = fs::file_size(exe, ec);
    if (ec) return {};
    const auto changed = fs::last_write_time(exe, ec);
    if (ec) return {};
    // The "art-" prefix must match the one run() passes to ImageDiskCache::open along with this
    // key.
    return "art-" + std::to_string(size) + "-" + std::to_string(changed.time_since_epoch().count());
}

}  // namespace

GameApp::GameApp(engine::LaunchOptions options)
    : options_(std::move(options)), lock_(std::make_unique<engine::SaveFolderLock>()) {}

// The world holds a plain pointer to the store, so it must go first. The lock is dropped last,
// keeping the folder held until the store is gone. When run() stopped early some pointers are
// still null, and reset() then does nothing.
GameApp::~GameApp() {
    engine::ImageDiskCache::close();
    world_.reset();
    platform_.reset();
    store_.reset();
    engine::Log::setFile("");
    lock_.reset();
}

std::string GameApp::saveFolder(const engine::LaunchOptions& options, std::string& error) {
    if (!options.saveDir.empty()) return options.saveDir;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty value fails this test too, and the search moves on to HOME.
    if (xdg && *xdg == '/') return (fs::path(xdg) / "lastline").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "lastline").string();
    error = "no save folder: neither XDG_DATA_HOME nor HOME is set (use --save-dir DIR)";
    return {};
}

// Keeps both texts in members: writePreset uses the preset later and runScript parses the script,
// so neither file is read twice. The script is only read here, not checked.
bool GameApp::readInputs(std::string& error) {
    if (!options_.scriptFile.empty() && !readFile(options_.scriptFile, scriptText_)) {
        error = "cannot read the script " + options_.scriptFile;
        return false;
    }
    if (options_.presetFile.empty()) return true;
    if (!readFile(options_.presetFile, presetText_)) {
        error = "cannot read the preset " + options_.presetFile;
        return false;
    }
    // Checked whole before anything is written: a faulty preset leaves the store alone.
    const std::vector<std::string> lines = splitLines(presetText_);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (isComment(lines[i])) continue;
        std::string why;
        if (!engine::StoreEntryText::parse(lines[i], why)) {
            // Comments and blank lines are skipped but still counted, so the number matches the
            // user's file.
            error = "preset " + options_.presetFile + " line " + std::to_string(i + 1) + ": " + why;
            return false;
        }
    }
    return true;
}

bool GameApp::prepareSaveFolder(std::string& error) {
    saveDir_ = saveFolder(options_, error);
    if (saveDir_.empty()) return false;
    std::error_code ec;
    // A folder that is already there sets no error, so later starts pass through here unchanged.
    fs::create_directories(saveDir_, ec);
    if (ec || !fs::is_directory(saveDir_)) {
        error = "cannot make the save folder " + saveDir_ + (ec ? ": " + ec.message() : "");
        return false;
    }
    return true;
}

std::string GameApp::settingsFile() const {
    return (fs::path(saveDir_) / "settings.txt").string();
}

// Lets run() choose the window before there is a world to ask. An unreadable settings file gives
// the same empty answer as a name nobody set.
std::string GameApp::keptSetting(const std::string& name) const {
    // The command line has the last word, as in loadSettings.
    for (auto it = options_.settings.rbegin(); it != options_.settings.rend(); ++it)
        if (it->first == name) return it->second;
    std::string text;
    if (!readFile(settingsFile(), text)) return {};
    std::string found;
    for (const std::string& raw : splitLines(text)) {
        if (isComment(raw)) continue;
        const std::string line = trim(raw);
        const size_t eq = line.find('=');
        // Only the first '=' splits, so "a = b=c" gives the value "b=c". The search goes on to the
        // end, so the last matching line wins.
        if (eq != std::string::npos && trim(line.substr(0, eq)) == name) found = trim(line.substr(eq + 1));
    }
    return found;
}

// Needs world_ to exist. A settings file that cannot be read is passed over without a message, and
// the command line's values are still applied.
void GameApp::loadSettings() {
    std::string text;
    const std::string file = settingsFile();
    if (readFile(file, text)) {
        const engine::SettingsText parsed = engine::SettingsText::parse(text);
        for (const auto& problem : parsed.problems)
            engine::Log::error(file + " line " + std::to_string(problem.line) + ": " + problem.what + "; skipped");
        for (const auto& [name, value] : parsed.entries) {
            const game::GameSettings::Check check = game::GameSettings::check(name, value);
            if (check.verdict == game::GameSettings::Verdict::Malformed) {
                engine::Log::error(file + ": " + check.message + "; skipped");
                continue;
            }
            if (check.verdict == game::GameSettings::Verdict::Unknown) engine::Log::error(file + ": " + check.message);
            // Unknown names are reported but still set; only malformed values are left out.
            world_->setSetting(name, value);
        }
    }
    // The command line has the last word (checked in checkSettings).
    for (const auto& [name, value] : options_.settings) world_->setSetting(name, value);
}

// Stops at the first malformed value but only warns about unknown names. The warning goes to
// standard error because run() has not given the log its file yet.
bool GameApp::checkSettings(std::string& error) {
    for (const auto& [name, value] : options_.settings) {
        const game::GameSettings::Check check = game::GameSettings::check(name, value);
        if (check.verdict == game::GameSettings::Verdict::Malformed) {
            error = "--set " + check.message;
            return false;
        }
        if (check.verdict == game::GameSettings::Verdict::Unknown)
            std::cerr << "lastline: warning: --set " << check.message << "\n";
    }
    return true;
}

// Prints its own message when another copy holds the folder, so run() just returns the status.
int GameApp::lockSaveFolder() {
    std::string why;
    const engine::SaveFolderLock::Result result = lock_->acquire(saveDir_, why);
    if (result == engine::SaveFolderLock::Result::HeldByOther) {
        const std::string line = why + "; close it first, or give this one another save with --save-dir";
        std::cerr << "lastline: " << line << "\n";
        // A player who started the game from a menu sees no terminal: the window says it.
        if (!options_.headless) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lastline", line.c_str(), nullptr);
        return kBadArguments;
    }
    // Not fatal: the reason is kept until run() has set the log file and can record it there.
    if (result == engine::SaveFolderLock::Result::Unavailable) lockProblem_ = why;
    return kOk;
}

bool GameApp::writePreset(std::string& error) {
    if (options_.presetFile.empty()) return true;
    for (const std::string& line : splitLines(presetText_)) {
        if (isComment(line)) continue;
        std::string why;
        const auto entry = engine::StoreEntryText::parse(line, why);
        if (!entry) continue;  // cannot happen: readInputs checked every line
        // The entry must hold an int32_t or a string; with anything else the std::get below would
        // throw.
        if (const auto* i = std::get_if<int32_t>(&entry->second))
            store_->setInt(entry->first, *i);
        else
            store_->setString(entry->first, std::get<std::string>(entry->second));
    }
    // Flushed before the world is built, so a failed write ends the run before a scene is loaded.
    if (!store_->flush()) {
        error = "cannot write the preset into " + store_->path();
        return false;
    }
    return true;
}

int GameApp::run() {
    std::string error;
    // checkSettings is skipped when readInputs fails, so `error` holds one message.
    if (!readInputs(error) || !checkSettings(error)) {
        std::cerr << "lastline: " << error << "\n";
        return kBadArguments;
    }
    if (!prepareSaveFolder(error)) {
        std::cerr << "lastline: " << error << "\n";
        return kFailed;
    }
    if (const int locked = lockSaveFolder(); locked != kOk) return locked;
    // Set only after the lock step, so a copy turned away there never opens the log of the copy
    // already running.
    engine::Log::setFile((fs::path(saveDir_) / "lastline.log").string());
    if (!lockProblem_.empty())
        engine::Log::error("save folder lock: " + lockProblem_ + "; another copy of the game would not be noticed");

    engine::PlatformOptions po;
    po.headless = options_.headless;
    po.windowWidth = options_.windowWidth;
    po.windowHeight = options_.windowHeight;
    po.fullscreen = options_.fullscreen;
    // A window opens as the player left it, unless the command line says otherwise.
    if (!po.headless)
        engine::WindowSettings::apply([this](const std::string& name) { return keptSetting(name); },
                                      options_.windowGiven, options_.fullscreen, po);
    platform_ = engine::makePlatform(po);
    if (!platform_ || !platform_->init(po, error)) {
        // Covers a null platform as well as an init() that failed without giving a reason.
        if (error.empty()) error = "the game's window could not be opened";
        // The one line says what to do about it when the platform did not.
        if (!po.headless && error.find("--headless") == std::string::npos)
            error += " (to play without a display, use --headless with --script, or run under xvfb-run)";
        std::cerr << "lastline: " << error << "\n";
        return kFailed;
    }

    // In a window the big pictures drawn by an earlier run of this build are read back from
    // the save folder's cache instead of drawn again.
    if (!options_.headless)
        if (const std::string build = buildKey(); !build.empty())
            engine::ImageDiskCache::open((fs::path(saveDir_) / "cache").string(), build, "art-");

    store_ = std::make_unique<engine::KeyValueStore>((fs::path(saveDir_) / "progress.db").string());
    if (!writePreset(error)) {
        std::cerr << "lastline: " << error << "\n";
        return kFailed;
    }

    world_ = std::make_unique<engine::World>();
    world_->makeCurrent();
    // The world gets a plain pointer; store_ keeps ownership and must outlive it.
    world_->setStore(store_.get());
    world_->setSaveDir(saveDir_);
    world_->setHeadless(options_.headless);
    if (options_.seed) world_->random().seed(*options_.seed);
    loadSettings();
    scenes::registerAllScenes(*world_);
    // The path decides, not the text: an empty script file still goes to runScript.
    return options_.scriptFile.empty() ? runPlayer() : runScript();
}

// A negative scene means none was asked for. Both callers run one step of the boot scene before
// coming here.
void GameApp::openStartScene() {
    if (options_.scene < 0) return;
    const scenes::GameHooks hooks = scenes::gameHooks();
    if (hooks.startScene)
        hooks.startScene(*world_, options_.scene);
    else
        world_->loadSceneNow(options_.scene);
}

int GameApp::runPlayer() {
    engine::World& world = *world_;
    engine::Platform& platform = *platform_;
    world.loadSceneNow(scenes::kBoot);
    // Without vsync the loop would spin; 240 frames a second is above any phone's screen.
    constexpr double kMinFrame = 1.0 / 240.0;
    double last = now();
    double deadline = last + kMinFrame;
    bool first = true;
    while (platform.pollEvents(world) && !world.quitRequested()) {
        const double t = now();
        // The step is the real time since the previous one, sleep included, so game speed does not
        // depend on the frame rate.
        world.step(static_cast<float>(t - last));
        last = t;
        if (first) {
            first = false;
            openStartScene();
        }
        platform.present(world);
        deadline = paceTo(deadline, kMinFrame);
    }
    // Must come while the platform still exists, as the window's state is read from it.
    keepWindow();
    return kOk;
}

// Only runPlayer calls this, so a script leaves the kept window settings alone. A failed save is
// logged and does not change the exit status.
void GameApp::keepWindow() {
    const std::optional<engine::WindowState> state = platform_->windowState();
    if (!state) return;
    std::string error;
    if (!engine::WindowSettings::save(settingsFile(), *state, error))
        engine::Log::error("the window's size and mode are not kept: " + error);
}

int GameApp::runScript() {
    engine::World& world = *world_;
    engine::Platform& platform = *platform_;
    const bool windowed = !platform.isHeadless();
    double deadline = now() + engine::Script::kFrameSeconds;
    // Returns false once the window is closed or the game asks to quit. Each step has the same
    // length whatever the wall clock says, and headless runs skip polling, drawing and waiting, so
    // they go as fast as they can.
    const auto frame = [&]() {
        if (windowed && !platform.pollEvents(world)) return false;
        if (world.quitRequested()) return false;
        world.step(static_cast<float>(engine::Script::kFrameSeconds));
        if (windowed) {
            platform.present(world);
            // In a window the script plays at the game's own pace, for whoever watches.
            deadline = paceTo(deadline, engine::Script::kFrameSeconds);
        }
        return true;
    };
    // Made before the boot so that `analytics` and `log` include what the boot reports.
    engine::ScriptRunner runner(world, platform, frame, std::cout);
    const scenes::GameHooks hooks = scenes::gameHooks();
    runner.autoplay = hooks.autoplay;
    runner.campaign = hooks.campaign;
    const engine::Script script = engine::Script::parse(scriptText_);
    world.loadSceneNow(scenes::kBoot);
    if (options_.scene >= 0) {
        // The boot scene gets its one frame only when a start scene follows; otherwise the script
        // begins right after the load.
        if (!frame()) {
            std::cerr << "lastline: the window was closed before the script began\n";
            return kFailed;
        }
        openStartScene();
    }
    return runner.run(script);
}

}  // namespace app
