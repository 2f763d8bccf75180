#include "game/battle/spawner.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/battle/Barricada.h"
#include "game/battle/PlayerManager.h"
#include "game/core/boot/SceneIds.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/progress/SavedRanges.h"
#include "game/core/progress/SlashList.h"
#include "game/core/staticdata/StaticDataHandler.h"
#include "game/services/AnalyticsModule.h"

using Corvane::Core::Progress::ProcessingProgress;
using Project::Core::StaticData::Services::StaticDataHandler;

namespace {

ProcessingProgress* loadedProgress() {
    ProcessingProgress* p = ProcessingProgress::Single.get();
    return p && p->isLoaded() ? p : nullptr;
}

// a + b, held within int32 (a hand-edited record may sit near the limit).
int32_t addClamped(int64_t a, int64_t b) {
    const int64_t sum = a + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

// A whole decimal number with nothing else but surrounding spaces, or nothing.
bool parseKind(std::string_view piece, int& out) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
    if (piece.empty()) return false;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), out);
    return ec == std::errc{} && end == piece.data() + piece.size();
}

}  // namespace

std::vector<int> spawner::ParseRoster(const std::string& item, const std::vector<engine::TemplatePtr>& templates) {
    std::vector<int> roster;
    // Every kind is the text before a ",", with one "," added after the item's last kind.
    const std::string listed = item + ",";
    std::string piece;
    for (char c : listed) {
        if (c != ',') {
            piece += c;
            continue;
        }
        int kind = -1;
        if (!parseKind(piece, kind)) {
            engine::Log::error("spawner: enemy list \"" + item + "\" holds \"" + piece +
                               "\", not an enemy kind; skipped");
        } else if (kind < 0 || static_cast<std::size_t>(kind) >= templates.size() ||
                   !templates[static_cast<std::size_t>(kind)]) {
            engine::Log::error("spawner: enemy kind " + std::to_string(kind) + " has no template; skipped");
        } else {
            roster.push_back(kind);
        }
        piece.clear();
    }
    return roster;
}

void spawner::Awake() {
    ProcessingProgress* progress = loadedProgress();
    if (!progress) {
        engine::Log::error("spawner: no saved record; the fight cannot be set up");
        return;
    }
    if (progress->Ferst_launch() == 1) {
        Location = 5;
        if (auto* bg = reference.get()) bg->image = ImageRef[4];
        return;
    }
    Location = progress->Location() + 1;
    // The backdrop of the picked level's group in the current town.
    auto handler = StaticDataHandler::Single();
    const auto* data = handler ? handler->Gameplay() : nullptr;
    const auto* group = data ? data->FindGroup(progress->Location(), progress->CurrentLevel()) : nullptr;
    if (!group) {
        engine::Log::error("spawner: no level data for town " + std::to_string(progress->Location()) + ", level " +
                           std::to_string(progress->CurrentLevel()) + "; the scene's backdrop stays");
    } else if (auto* bg = reference.get()) {
        bg->image = group->background;
    }
}

void spawner::Start() {
    ProcessingProgress* progress = loadedProgress();
    if (!progress) return;  // logged in Awake
    ready_ = true;
    const bool firstFight = progress->Ferst_launch() == 1;

    moneyall = progress->Money();
    Country = firstFight ? 5 : progress->Country() + 1;
    EnemyTown = progress->EnemyTown0();
    TownPeople = progress->TownPeople0();
    barricade = world().findWithTag("barricade");

    const std::string& squad = progress->People_position();
    for (std::size_t p = 0; p < People.size() && p < squad.size(); ++p)
        if (squad[p] == '1')
            if (engine::GameObject* member = People[p].get()) member->setActive(true);

    if (auto* label = coins.get()) label->setText("0");

    const int town = Location - 1;
    const bool townKnown = town >= 0 && town < static_cast<int>(zombicount.size());
    if (!townKnown) engine::Log::error("spawner: town number " + std::to_string(town) + " is not a town of the map");
    ZombiCount = firstFight ? kFirstFightEnemies : (townKnown ? zombicount[static_cast<std::size_t>(town)] : 0);
    if (ZombiCount < 0) {
        engine::Log::error("spawner: negative enemy count " + std::to_string(ZombiCount) + "; none are sent");
        ZombiCount = 0;
    }

    // The roster: the enemy kinds of the town's item of EnemyTown0.
    const std::vector<std::string> items = Helpers::readSlashItems(EnemyTown);
    randommonstr.clear();
    enemyhere.clear();
    if (town >= 0 && static_cast<std::size_t>(town) < items.size()) {
        enemyhere = items[static_cast<std::size_t>(town)] + ",";
        randommonstr = ParseRoster(items[static_cast<std::size_t>(town)], prefzomby);
    } else {
        engine::Log::error("spawner: the enemy lists \"" + EnemyTown + "\" have no item for town " +
                           std::to_string(town));
    }
    if (randommonstr.empty() && ZombiCount > 0) {
        // Nothing can be sent: the fight goes straight to the clearing wait and its victory.
        engine::Log::error("spawner: town " + std::to_string(town) + " sends no enemy kind; the fight has no enemies");
        ZombiCount = 0;
    }

    const std::vector<int32_t> people = Helpers::readSlashInts(TownPeople, TownPeople0.size(), 0);
    for (std::size_t t = 0; t < TownPeople0.size(); ++t) TownPeople0[t] = people[t];
}

void spawner::Update() {
    if (!ready_) return;
    const float dt = world().time().deltaTime;

    // 1. Spawn draws, one a second, until every enemy of the fight is out.
    if (ZombiCount > 0) {
        if (timespawn > 0) {
            timespawn -= dt;
        } else {
            const int r = world().random().range(0, 100);
            if (r >= Country - Location + 35) {
                --ZombiCount;
                LevelMonstr();
            }
            timespawn = 1;
        }
    }

    // 2. Clearing wait: the field is checked a second after the last spawn, then every
    // kClearingCheck seconds, until no live enemy is left.
    if (ZombiCount == 0 && !timer) {
        if (timespawn > 0) {
            timespawn -= dt;
            ShowCountdown();
        } else {
            if (!world().findWithTag("zoombi")) {
                timer = true;
                ShowReward();
                if (engine::GameObject* panel = panel_win.get()) panel->setActive(true);
                if (auto* canvas = maincanvas.get()) canvas->sortingOrder = 10;
            }
            timespawn = kClearingCheck;
        }
    }

    // 3. The reward offer's countdown; the offer hides 2.4 seconds after the victory.
    if (timer && timespawn > 0) {
        timespawn -= dt;
        ShowCountdown();
        if (timespawn < kOfferHide)
            if (engine::GameObject* button = button_offer.get()) button->setActive(false);
    }
}

void spawner::LevelMonstr() {
    if (randommonstr.empty()) {
        engine::Log::error("spawner: no enemy kind to spawn");
        return;
    }
    const int index = world().random().range(0, static_cast<int>(randommonstr.size()));
    const int kind = randommonstr[static_cast<std::size_t>(index)];
    if (kind < 0 || static_cast<std::size_t>(kind) >= prefzomby.size() || !prefzomby[static_cast<std::size_t>(kind)]) {
        engine::Log::error("spawner: enemy kind " + std::to_string(kind) + " has no template");
        return;
    }
    world().instantiate(prefzomby[static_cast<std::size_t>(kind)], transform().position(), transform().rotation());
}

void spawner::Money(int /*price*/) {
    // The coin animation restarts at every kill.
    if (auto* anim = coin.get()) {
        if (!anim->currentClip().empty()) anim->play(anim->currentClip(), true);
    }
    // The first fight's fixed reward is no level's: it shows when it is won, not at the
    // first kill, so that a new player does not read it as earned already.
    if (!isFirstFight) ShowReward();
}

void spawner::ShowReward() {
    const std::string shownCoins = std::to_string(RewardCoins());
    if (auto* label = coins.get()) label->setText(shownCoins);
    if (auto* label = coins2.get()) label->setText(shownCoins);
    if (auto* label = tiketsText.get()) label->setText(std::to_string(RewardTickets()));
}

int spawner::RewardCoins() const {
    if (isFirstFight) return kFirstFightCoins;
    ProcessingProgress* progress = loadedProgress();
    return progress ? progress->GetLevelCoins() : 0;
}

int spawner::RewardTickets() const {
    if (isFirstFight) return kFirstFightTickets;
    ProcessingProgress* progress = loadedProgress();
    return progress ? progress->GetLevelTickets() : 0;
}

int spawner::BarricadeHealth() const {
    engine::GameObject* object = barricade.get();
    // A barricade broken this frame is already on its way out: it counts as gone.
    if (!object || object->isDestroyPending()) return 0;
    const auto* b = object->getComponent<Barricada>();
    return b ? b->health : 0;
}

int spawner::SavedBarricadeHealth(ProcessingProgress& P, bool firstLaunch) const {
    using Corvane::Core::Progress::SavedLimits;
    const int health = BarricadeHealth();
    if (!firstLaunch) return health;
    const int level = std::clamp(P.upgrade_barricade(), 1, SavedLimits::kMaxBarricadeLevel);
    return std::min(health, SavedLimits::kHitPointsPerLevel * level);
}

void spawner::Save(int a) {
    ProcessingProgress* progress = loadedProgress();
    if (!progress) {
        engine::Log::error("spawner: no saved record; the victory cannot be saved");
        return;
    }
    ProcessingProgress& P = *progress;
    const bool firstLaunch = P.Ferst_launch() == 1;
    if (firstLaunch) {
        AnalyticsModule::TargetTutorialFirst();
        P.Ferst_launch() = 2;
    }
    const int64_t coinsPaid = static_cast<int64_t>(a) * RewardCoins();
    const int64_t ticketsPaid = static_cast<int64_t>(a) * RewardTickets();
    P.Tickets() = addClamped(P.Tickets(), ticketsPaid);
    // Gas and the next level only for the first win of the location's open level.
    if (!isFirstFight && P.IsLastOpenLevel()) {
        P.Gas() = addClamped(P.Gas(), P.GetLevelGas());
        P.SuccessLevel();
    }
    // The fight's enemies leave the town's population (also in the first fight, whose
    // populations are not written back below); it may fall below zero.
    const int town = Location - 1;
    if (town >= 0 && town < static_cast<int>(TownPeople0.size()))
        TownPeople0[static_cast<std::size_t>(town)] =
            addClamped(TownPeople0[static_cast<std::size_t>(town)],
                       -static_cast<int64_t>(zombicount[static_cast<std::size_t>(town)]));
    AnalyticsModule::TargetLevel(P.CurrentLevel());
    TownPeople = Helpers::writeSlashList(std::vector<int32_t>(TownPeople0.begin(), TownPeople0.end()));
    if (Country == 1) P.TownPeople0() = TownPeople;
    P.BarricadHp() = SavedBarricadeHealth(P, firstLaunch);
    P.Money() = addClamped(moneyall, coinsPaid);
    P.SaveProgressData();
}

void spawner::Nextscene() {
    LeaveFight(1);
}

void spawner::Nextscenewithmoney() {
    LeaveFight(2);
}

void spawner::LeaveFight(int multiplier) {
    // One leaving operation per fight: a second collect in the same frame (before the town
    // scene has loaded) must not pay again.
    if (left_) return;
    left_ = true;
    SaveAmmo();
    Save(multiplier);
    world().loadScene(SceneIds::kTown);
}

void spawner::NextsceneLose() {
    if (left_) return;
    left_ = true;
    ProcessingProgress* progress = loadedProgress();
    if (!progress) {
        engine::Log::error("spawner: no saved record; the defeat cannot be saved");
        world().loadScene(SceneIds::kTown);
        return;
    }
    const bool firstLaunch = progress->Ferst_launch() == 1;
    progress->BarricadHp() = SavedBarricadeHealth(*progress, firstLaunch);
    SaveAmmo();
    progress->People_position() = "0000";
    if (firstLaunch) progress->Ferst_launch() = 2;
    progress->SaveProgressData();
    world().loadScene(SceneIds::kTown);
}

void spawner::SaveAmmo() {
    engine::GameObject* avatar = world().findWithTag("Player");
    auto* player = avatar ? avatar->getComponent<PlayerManager>() : nullptr;
    if (!player) {
        engine::Log::error("spawner: no avatar tagged \"Player\"; the ammunition is not saved");
        return;
    }
    player->SaveAmmo();
}

void spawner::ShowCountdown() {
    if (auto* label = offer.get()) label->setText(std::to_string(static_cast<int>(timespawn)));
}
