/*
 * Logs the request, then asks the world to quit.
 */
#include "game/core/boot/QuitGame.h"

#include "engine/Log.h"
#include "engine/core/World.h"

void QuitGame::Quit() {
    engine::Log::info("Quit from the start menu");
    world().requestQuit();
}
