/*
 * Fills a page of level cards from two sources: the static data gives the group's rewards and
 * backdrop, and the live progress record decides which levels are won, open or locked. Start,
 * Activate and the two paging methods only set the group number and then call UpdateGroupData,
 * which rebuilds the whole page and ends by updating the paging buttons. The group number is the
 * one piece of state kept between calls.
 */
#include "game/world/MapView.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/staticdata/StaticDataHandler.h"
#include "game/town/Townscript.h"
#include "game/world/CardLevelView.h"

using Corvane::Core::Progress::ProcessingProgress;
using Project::Core::StaticData::Services::GameplayStaticData;
using Project::Core::StaticData::Services::LevelGroupData;
using Project::Core::StaticData::Services::StaticDataHandler;

int32_t MapView::unlockedLevel(const std::vector<Corvane::Core::Progress::ProgressLocationData>& locations,
                               int32_t locationId) {
    for (const auto& location : locations)
        if (location.Id == locationId) return location.UnlockLevelId;
    engine::Log::error("MapView: the record has no progress of location " + std::to_string(locationId));
    // Falling back to 0 leaves level 0 open and locks the rest.
    return 0;
}

void MapView::Start() {
    // The cards need the town before they can start a fight, so it is handed over before the first
    // page is filled.
    for (const auto& card : cards)
        if (CardLevelView* c = card.get()) c->Construct(townscript.get());
    _currentGroupId = 0;
    UpdateGroupData();
}

void MapView::Activate() {
    _currentGroupId = 0;
    UpdateGroupData();
}

void MapView::PreviousGroup() {
    // Going back from group 0 gives -1, which the clamp turns into 0, so the same page is simply
    // filled again.
    _currentGroupId = std::clamp(_currentGroupId - 1, 0, kLastGroup);
    UpdateGroupData();
}

void MapView::NextGroup() {
    _currentGroupId = std::clamp(_currentGroupId + 1, 0, kLastGroup);
    UpdateGroupData();
}

void MapView::UpdateGroupData() {
    ProcessingProgress* p = ProcessingProgress::Single.get();
    // Until a record is loaded the cards and buttons keep what they showed before.
    if (!p || !p->isLoaded()) return;
    const int32_t g = _currentGroupId;
    // Rewards and backdrop of the group; a group missing from the data shows zeros.
    LevelGroupData group;
    const auto handler = StaticDataHandler::Single();
    const GameplayStaticData* data = handler ? handler->Gameplay() : nullptr;
    // A group is looked up by its first level, so with ten levels per group, group 2 asks for
    // level 20.
    if (const LevelGroupData* found =
            data ? data->FindGroup(locationId, g * GameplayStaticData::kLevelsPerGroup) : nullptr) {
        group = *found;
    } else {
        engine::Log::error("MapView: no level group " + std::to_string(g) + " of location " +
                           std::to_string(locationId));
    }
    if (engine::Image* image = background.get()) image->image = group.background;

    const int32_t unlocked = unlockedLevel(p->Locations(), locationId);
    int32_t level = GameplayStaticData::kLevelsPerGroup * g;
    for (const auto& ref : cards) {
        CardLevelView* card = ref.get();
        if (!card) continue;
        card->UpdateData(locationId, level, group.rewardCoins, group.rewardTickets, group.rewardGas);
        // With an unlocked level of 12, page 1 shows 10 and 11 as won without gas, 12 as open with
        // gas, and 13 onwards covered with gas.
        if (level < unlocked) {
            card->Activate();
            card->HideGas();
        } else {
            card->ShowGas();
            if (level == unlocked) {
                card->Activate();
            } else {
                card->Deactivate();
            }
        }
        // An empty card entry skips this step, so it uses up no level and the next card takes the
        // number.
        ++level;
    }
    UpdateButtons();
}

void MapView::UpdateButtons() {
    const int32_t g = _currentGroupId;
    int32_t unlocked = 0;
    if (ProcessingProgress* p = ProcessingProgress::Single.get(); p && p->isLoaded())
        unlocked = unlockedLevel(p->Locations(), locationId);
    if (engine::Button* previous = previousGroupButton.get()) previous->interactable = g != 0;
    // Integer division gives the open level's group: 12 / 10 is 1, so group 0 can page forward and
    // group 1 cannot. At 40 the division gives 4, and the last-group check is what stops paging at
    // group 3.
    if (engine::Button* next = nextGroupButton.get()) next->interactable = g != kLastGroup && g < unlocked / 10;
}
