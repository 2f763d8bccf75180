/*
 * Fills one level card from values passed in by its caller and turns a press into a fight.
 * UpdateData has to run before a press means anything, because locked and StartLevel work on the
 * location and level ids it stores. A press checks the live progress record, records the level,
 * starts the fight through the town given to Construct and reports a tutorial step.
 */
#include "game/world/CardLevelView.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/town/Townscript.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/world/MapView.h"

using Corvane::Core::Progress::ProcessingProgress;

namespace {
void setText(const engine::Ref<engine::Label>& label, int32_t value) {
    if (engine::Label* l = label.get()) l->setText(std::to_string(value));
}
void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}
}  // namespace

void CardLevelView::Construct(Townscript* townscript) {
    _townscript = townscript;
}

void CardLevelView::UpdateData(const int32_t& locationId, const int32_t& levelId, const int32_t& rewardCoins,
                               const int32_t& rewardTickets, const int32_t& rewardGas) {
    _locationId = locationId;
    _levelId = levelId;
    // Level ids count from 0 but the card counts from 1, so id 9 reads as 10.
    setText(levelNumberText, levelId + 1);
    setText(coinsText, rewardCoins);
    setText(ticketsText, rewardTickets);
    setText(gasText, rewardGas);
}

void CardLevelView::Activate() {
    setActive(cap, false);
}
void CardLevelView::Deactivate() {
    setActive(cap, true);
}
void CardLevelView::ShowGas() {
    setActive(gasObject, true);
}
void CardLevelView::HideGas() {
    setActive(gasObject, false);
}

bool CardLevelView::locked() const {
    ProcessingProgress* p = ProcessingProgress::Single.get();
    // Without a loaded record the level counts as locked, since there is nothing to compare it
    // with.
    if (!p || !p->isLoaded()) return true;
    // Equality means the open level: with an unlocked level of 5, ids 0 to 5 are playable and 6 is
    // locked.
    return _levelId > MapView::unlockedLevel(p->Locations(), _locationId);
}

void CardLevelView::StartLevel() {
    ProcessingProgress* p = ProcessingProgress::Single.get();
    if (!p || !p->isLoaded()) return;
    if (locked()) {
        engine::Log::error("level " + std::to_string(_levelId + 1) + " of location " + std::to_string(_locationId) +
                           " is locked");
        return;
    }
    // Reached only after the lock check, so a refused press leaves the recorded level as it was.
    p->SetCurrentLevel(_locationId, _levelId);
    if (Townscript* town = _townscript.get()) {
        town->StartFight();
    } else {
        engine::Log::error("CardLevelView: no town to start the fight from");
    }
    if (auto* tutorial = Project::Meta::Tutorial::Services::TutorialHandler::Single.get()) tutorial->SuccessStep();
}
