/*
 * Shows the menu controls that fit the loaded record and picks the scene a start button leads to.
 * StartGame and ChekStart do nothing until the record is loaded, while Zapusk goes to the first
 * fight without consulting it.
 */
#include "game/core/boot/NewGame.h"

#include "engine/core/World.h"
#include "game/core/boot/SceneIds.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/services/AnalyticsModule.h"

using Corvane::Core::Progress::ProcessingProgress;

namespace {
// A reference that resolves to null is skipped, so the menu works without that control.
void show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

void NewGame::StartGame() {
    ProcessingProgress* progress = ProcessingProgress::Single.get();
    if (!progress || !progress->isLoaded()) return;
    // Shown again after a reset: the choice that no longer fits the record goes away.
    const bool first = progress->Ferst_launch() == 1;
    show(selectLanguage, first);
    show(continueButton, !first);
    show(loading, false);
    show(newGameButton, true);
}

void NewGame::ChekStart() {
    ProcessingProgress* progress = ProcessingProgress::Single.get();
    if (!progress || !progress->isLoaded()) return;
    if (progress->Ferst_launch() != 1) {
        world().loadScene(SceneIds::kTown);
        return;
    }
    AnalyticsModule::TargetTutorialLocale();
    world().loadScene(SceneIds::kFirstBattle);
}

void NewGame::Zapusk() {
    world().loadScene(SceneIds::kFirstBattle);
}
