/*
 * Runs the world map on a local copy of the location and gas taken from the live progress record.
 * Start loads that copy, gathers the town toggles and draws the selection and lock marks. A toggle
 * change then refreshes the labels and decides whether the travel button is usable. Poexali writes
 * the choice back to the record and starts the ride, whose routine loads the town scene. A town's
 * number is its toggle's position in the gathered list, and the names, populations, requirements
 * and marks all use that same number.
 */
#include "game/world/WorldTransfer.h"

#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/boot/SceneIds.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/progress/SlashList.h"
#include "game/localization/LocalizationService.h"
#include "game/localization/LocalizedLabel.h"

using Corvane::Core::Progress::ProcessingProgress;
using Project::Core::Localization::LocalizationService;

namespace {

constexpr engine::Color kDimmed{1, 1, 1, 0.4f};
constexpr engine::Color kLit{1, 1, 1, 1};

// Gives the record only once it is loaded, so callers need a single null check for both cases.
ProcessingProgress* loadedProgress() {
    ProcessingProgress* p = ProcessingProgress::Single.get();
    return p && p->isLoaded() ? p : nullptr;
}

void play(const engine::Ref<engine::AudioSource>& source) {
    if (engine::AudioSource* s = source.get()) s->play();
}

void setText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get()) l->setText(std::move(text));
}

}  // namespace

void WorldTransfer::Start() {
    // The size check makes index 7 valid; with a shorter list the picture stays as it was.
    if (engine::Image* r = imroad.get(); r && road.size() > 7) r->image = road[7];

    ProcessingProgress* progress = loadedProgress();
    if (progress) {
        Country = progress->Country();
        // Other regions keep the population text already held in the field.
        if (Country == 0) TownPeople = progress->TownPeople0();
    }
    // A list longer than the six towns fills the six it has room for; a short one leaves the
    // rest empty.
    const std::vector<std::string> items = Helpers::readSlashItems(TownPeople);
    for (int t = 0; t < kTowns; ++t) _people[t] = t < static_cast<int>(items.size()) ? items[t] : std::string();

    play(sound);
    setText(ui_dist, "0");
    if (progress) {
        Location = progress->Location();
        Gas = progress->Gas();
    }

    // The toggles have to be gathered before the steps below, which all look towns up in this
    // list.
    collectToggles(gameObject());
    lookUpCurrentName();
    setText(ui_Gas, std::to_string(Gas));
    // The current town is switched on before LockCity runs, because LockCity dims toggles that are
    // off.
    if (isTown(Location) && Location < static_cast<int>(towns.size()))
        if (engine::Toggle* t = towns[Location].get()) t->setIsOn(true);
    LockCity();
    showLocks();
    // A pause left over from before the map (an ad, a tutorial step) would freeze the car ride.
    if (world().time().timeScale == 0) AdsGas();
}

void WorldTransfer::collectToggles(engine::GameObject& from) {
    // Clearing first keeps a repeated call from listing toggles twice, which would shift the town
    // numbers.
    towns.clear();
    std::vector<engine::Toggle*> found;
    from.getComponentsInChildren<engine::Toggle>(found);
    for (engine::Toggle* t : found) towns.emplace_back(t);
}

int32_t WorldTransfer::requirement(int t) const {
    // A town without an entry in the list needs 0 gas.
    return t >= 0 && t < static_cast<int>(townsGas.size()) ? townsGas[t] : 0;
}

void WorldTransfer::showLocks() {
    // The current town is never marked. For the others the comparison is strict: with 10 gas a
    // requirement of 10 shows no mark and 11 does.
    for (int t = 0; t < kTowns; ++t)
        if (engine::GameObject* mark = locks[t].get()) mark->setActive(t != Location && Gas < requirement(t));
}

void WorldTransfer::lookUpCurrentName() {
    if (!isTown(Location) || _name[Location].empty()) return;
    // The text may arrive after the map has closed, so the callback holds a Ref and checks it
    // instead of using a bare pointer.
    engine::Ref<WorldTransfer> self(this);
    LocalizationService::Single().LocaleUIAsync(_name[Location], [self](const std::string& text) {
        if (WorldTransfer* w = self.get()) w->SetTownName(text);
    });
}

int WorldTransfer::ChekPosition() const {
    for (size_t i = 0; i < towns.size(); ++i)
        if (engine::Toggle* t = towns[i].get(); t && t->isOn()) return static_cast<int>(i);
    return 0;
}

void WorldTransfer::LockCity() {
    for (const engine::Ref<engine::Toggle>& ref : towns)
        if (engine::Toggle* t = ref.get(); t && !t->isOn()) t->color = kDimmed;
    if (Location >= 0 && Location < static_cast<int>(towns.size()))
        if (engine::Toggle* t = towns[Location].get()) t->color = kLit;
}

void WorldTransfer::OnChancheLock() {
    // Once a trip has started the destination is already saved, so later toggle changes are
    // ignored.
    if (_travelling) return;
    const int selected = ChekPosition();
    if (selected == Location) return;
    play(button);
    int found = -1;
    for (size_t i = 0; i < towns.size(); ++i) {
        engine::Toggle* t = towns[i].get();
        if (!t || !t->isOn()) continue;
        t->color = kLit;
        // LockCity leaves toggles that are on alone, so the colour just set on the selected one
        // survives while the others are dimmed.
        LockCity();
        lookUpCurrentName();
        const int town = static_cast<int>(i);
        setText(ui_people, isTown(town) ? _people[town] : std::string());
        // The number shown is the gas the trip requires, the same value the travel button is
        // checked against below.
        setText(ui_dist, std::to_string(requirement(town)));
        found = town;
    }
    if (found < 0) return;
    // Equal gas is enough; a toggle beyond the six towns leads nowhere.
    if (engine::Button* b = Startbutton.get()) b->interactable = isTown(found) && Gas >= requirement(found);
}

void WorldTransfer::ButtonInfo(int a) {
    if (!isTown(a)) return;
    // The two numbers are joined as text, not added: country 1 and town 3 give the keys
    // name_city_13 and info_13.
    const std::string suffix = std::to_string(Country) + std::to_string(a);
    if (auto* n = nam_town.get()) {
        n->key = "name_city_" + suffix;
        n->Refresh();
    }
    if (auto* i = info_town.get()) {
        i->key = "info_" + suffix;
        i->Refresh();
    }
    setText(population_town, _people[a]);
    if (weap[a])
        if (engine::GameObject* marker = weaponimage2.get()) marker->setActive(true);
}

void WorldTransfer::Poexali() {
    // One trip: a second press during the ride would load the town twice.
    if (_travelling) return;
    const int selected = ChekPosition();
    // Toggles past the sixth are stopped here, before anything is changed or saved.
    if (!isTown(selected)) return;
    _travelling = true;
    setText(ui_Gas, std::to_string(Gas));
    Location = selected;
    // SaveGame writes the Location field, so the field has to be set first. Saving before the ride
    // means the record holds the new town by the time the town scene loads.
    SaveGame();
    LockCity();
    play(Go);
    if (engine::GameObject* ride = panel_carride.get()) ride->setActive(true);
    if (engine::Button* b = Startbutton.get()) b->interactable = false;
    startRoutine(ChangSceneCorutin());
}

engine::Routine WorldTransfer::ChangSceneCorutin() {
    co_await engine::waitSeconds(kRideSeconds);
    // The scene loads only when the wait is over; the travelling flag is not reset, as the map is
    // being left.
    world().loadScene(SceneIds::kTown);
}

void WorldTransfer::Backtocity() {
    world().loadScene(SceneIds::kTown);
}

void WorldTransfer::AdsGas() {
    engine::Log::error("Time 1");
    // Time resumes even when no record is loaded; only the gas display and the save depend on one.
    world().setTimeScale(1);
    ProcessingProgress* progress = loadedProgress();
    if (!progress) return;
    // The live record is the one current value: show it rather than write a stale copy over it.
    Gas = progress->Gas();
    setText(ui_Gas, std::to_string(Gas));
    progress->SaveProgressData();
}

void WorldTransfer::SetTownName(const std::string& newName) {
    setText(ui_name, newName);
}

void WorldTransfer::SaveGame() {
    ProcessingProgress* progress = loadedProgress();
    if (!progress) return;
    // The accessors return references, so these assignments change the live record directly before
    // it is saved.
    progress->Gas() = Gas;
    progress->Location() = Location;
    progress->SaveProgressData();
}
