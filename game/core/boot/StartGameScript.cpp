/*
 * Picks the scene by the record's first-launch flag, and does nothing until that record is loaded.
 */
#include "game/core/boot/StartGameScript.h"

#include "engine/core/World.h"
#include "game/core/boot/SceneIds.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/services/AnalyticsSdk.h"

using Corvane::Core::Progress::ProcessingProgress;

void StartGameScript::ChekStart() {
    ProcessingProgress* progress = ProcessingProgress::Single.get();
    if (!progress || !progress->isLoaded()) return;
    world().loadScene(progress->Ferst_launch() == 1 ? SceneIds::kTutorial : SceneIds::kTown);
    // The event is sent for both scenes, but not when the early return was taken.
    game::AnalyticsSdk::logEvent("success_event", "level", 1LL);
}
