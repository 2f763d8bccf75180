// WorldTransfer: the world map (scene 3). Six towns sit on a road as selection toggles; the
// player picks one, sees its population and the gas a trip there needs, may open its info
// panel, and travels: the town becomes the saved location, the car ride plays for 4 seconds
// of game time and the town scene opens. Gas is a threshold, not a fare: a trip leaves it
// unchanged. The back button returns to the town without saving.
//
// Every per-town list has six slots (towns 0 to 5); a town number outside them (a toggle
// too many, a saved location or list out of range) is never used to index one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace Project::UI::Core::Localization {
class LocalizedLabel;
}

class WorldTransfer : public engine::Component {
public:
    static constexpr int kTowns = 6;
    // Seconds of game time the car ride lasts before the town scene loads.
    static constexpr float kRideSeconds = 4.f;

    engine::Ref<engine::Image> imroad;
    // Road pictures (ImageLibrary names); the map shows road[7] when it opens.
    std::vector<std::string> road;
    engine::Ref<engine::Button> Startbutton;
    // Gas that must be held to travel to each town (scene data).
    std::vector<int32_t> townsGas;
    engine::Ref<engine::GameObject> panel_carride;
    // Per town, the "Ui" table key of its display name.
    std::array<std::string, kTowns> _name;
    // Per town, its population as text (from TownPeople when the map opens).
    std::array<std::string, kTowns> _people;
    engine::Ref<engine::Label> ui_Gas;
    engine::Ref<engine::Label> ui_name;
    engine::Ref<engine::Label> ui_people;
    engine::Ref<engine::Label> ui_dist;
    engine::Ref<engine::AudioSource> Go;
    engine::Ref<engine::AudioSource> sound;
    engine::Ref<engine::AudioSource> button;
    int32_t Country = 0;
    // Population list of the region (slash list, one item per town); region 0 reads it from
    // the saved record.
    std::string TownPeople;
    engine::Ref<engine::Label> population_town;
    engine::Ref<engine::GameObject> weaponimage2;
    engine::Ref<Project::UI::Core::Localization::LocalizedLabel> nam_town;
    engine::Ref<Project::UI::Core::Localization::LocalizedLabel> info_town;
    std::array<bool, kTowns> weap{};
    // Per town, the mark shown while the gas held is below its requirement (scene data;
    // any may be null). The toggles stay selectable: the mark only tells the trip is closed.
    std::array<engine::Ref<engine::GameObject>, kTowns> locks;

    // Opening the map: the road, populations, gas, the current town selected and named.
    void Start() override;
    // Any town toggle's value change.
    void OnChancheLock();
    // Info button of town `a`: its name, description, population and weapon marker.
    void ButtonInfo(int a);
    // Travel button: saves the selected town as the location and starts the car ride.
    void Poexali();
    // Back button: the town scene at once; nothing is saved.
    void Backtocity();
    // Resumes the map when it opens with game time stopped (a pause left by an ad or a
    // tutorial step would freeze the car ride): time scale 1, the gas held shown and saved as
    // the live record holds it. The map itself calls it; no ad flow does, and it adds no gas.
    void AdsGas();
    // The first toggle that is on, scanning from 0; 0 when none is.
    int ChekPosition() const;
    // Dims every toggle that is off and lights the current town's.
    void LockCity();
    void SetTownName(const std::string& newName);
    void SaveGame();

    int32_t location() const { return Location; }
    int32_t gas() const { return Gas; }
    bool travelling() const { return _travelling; }
    const std::vector<engine::Ref<engine::Toggle>>& townToggles() const { return towns; }

private:
    static bool isTown(int t) { return t >= 0 && t < kTowns; }
    int32_t requirement(int t) const;
    void collectToggles(engine::GameObject& from);
    void showLocks();
    void lookUpCurrentName();
    engine::Routine ChangSceneCorutin();

    int32_t Location = 0;
    int32_t Gas = 0;
    std::vector<engine::Ref<engine::Toggle>> towns;
    bool _travelling = false;
};
