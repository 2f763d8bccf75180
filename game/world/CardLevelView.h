// CardLevelView: one level card of the level map: the level's number, the rewards of its
// group, the gas reward while the level has not been won, and a cover over a locked level.
// Pressing the card records its level as the current one and starts the fight from the town.
// The cover takes every press aimed at a locked card, and StartLevel itself refuses a level
// beyond the location's open one, so a locked level can never be fought.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class Townscript;

class CardLevelView : public engine::Component {
public:
    engine::Ref<engine::Label> levelNumberText;
    engine::Ref<engine::GameObject> cap;
    engine::Ref<engine::Label> coinsText;
    engine::Ref<engine::Label> ticketsText;
    engine::Ref<engine::GameObject> gasObject;
    engine::Ref<engine::Label> gasText;

    void Construct(Townscript* townscript);
    void UpdateData(const int32_t& locationId, const int32_t& levelId, const int32_t& rewardCoins,
                    const int32_t& rewardTickets, const int32_t& rewardGas);
    // Hides the cover (won or open level) / shows it (locked level).
    void Activate();
    void Deactivate();
    void ShowGas();
    void HideGas();
    void StartLevel();

    int32_t locationId() const { return _locationId; }
    int32_t levelId() const { return _levelId; }
    bool locked() const;

private:
    engine::Ref<Townscript> _townscript;
    int32_t _locationId = 0;
    int32_t _levelId = 0;
};
