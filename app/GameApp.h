// GameApp: one run of the game from the command line's options: the save folder, the log, the
// settings, the back end (window or headless), the store (with the preset), the scenes, and
// then either the player's loop or a script.
#pragma once

#include <memory>
#include <string>

#include "engine/automation/CommandLine.h"

namespace engine {
class KeyValueStore;
class Platform;
class World;
}  // namespace engine

namespace app {

class GameApp {
public:
    // Exit statuses.
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;  // the game could not start, or its script failed
    static constexpr int kBadArguments = 2;

    explicit GameApp(engine::LaunchOptions options);
    ~GameApp();

    // Runs to the end: the window closed, the script ended. Returns the exit status; errors
    // have been printed to standard error as one line each.
    int run();

    // The save folder the options ask for: --save-dir, else $XDG_DATA_HOME/lastline, else
    // ~/.local/share/lastline; empty (with `error` set) when there is no home to put it in.
    static std::string saveFolder(const engine::LaunchOptions& options, std::string& error);

private:
    bool readInputs(std::string& error);
    bool prepareSaveFolder(std::string& error);
    void loadSettings();
    std::string settingsFile() const;
    // A setting's value before the world exists: the command line's, else the settings
    // file's; empty when neither sets it.
    std::string keptSetting(const std::string& name) const;
    // Writes the window's size and mode into the settings for the next start.
    void keepWindow();
    bool writePreset(std::string& error);
    int runPlayer();
    int runScript();
    void openStartScene();

    engine::LaunchOptions options_;
    std::string saveDir_;
    std::string scriptText_;
    std::string presetText_;
    // Declared in the order they must be built; destroyed the other way round, so the world
    // (whose objects may still write to the store as they go) goes first.
    std::unique_ptr<engine::KeyValueStore> store_;
    std::unique_ptr<engine::Platform> platform_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace app
