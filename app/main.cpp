// lastline: the game's executable. See `lastline --help`.
#include <iostream>

#include "app/GameApp.h"
#include "engine/automation/CommandLine.h"
#include "game/core/boot/SceneIds.h"

int main(int argc, char** argv) {
    const engine::CommandLineResult cl = engine::CommandLine::parse(argc, argv, SceneIds::names());
    if (!cl.ok()) {
        std::cerr << "lastline: " << cl.error << "\n";
        return app::GameApp::kBadArguments;
    }
    // Answered before a GameApp exists, so asking for help reads no preset and makes no save
    // folder.
    if (cl.options.help) {
        std::cout << engine::CommandLine::usage("lastline", SceneIds::names());
        return app::GameApp::kOk;
    }
    // Destroyed only after run() has returned its status, which releases the save folder.
    app::GameApp game(cl.options);
    return game.run();
}
