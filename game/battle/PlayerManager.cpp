/*
 * Runs the avatar from set-up to defeat. Start fills two weapon slots from the saved loadout, or
 * from a fixed pair in the first fight, and the slot toggles then decide which object is active.
 * Keys and the walk animation are handled per frame, movement per physics tick, and both stop once
 * the death flag is set by an enemy's touch. Reloading finds its weapon by tag rather than by
 * slot, so it acts on whatever the last switch left in hand. Replay and SaveAmmo change the loaded
 * record in memory and save nothing themselves.
 */
#include "game/battle/PlayerManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Toggle.h"
#include "game/battle/Weapon.h"
#include "game/core/boot/SceneIds.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/progress/SlashList.h"
#include "game/core/publish/PublishHandler.h"
#include "game/services/AnalyticsModule.h"

using Corvane::Core::Progress::ProcessingProgress;
using Corvane::Core::Progress::ProgressData;
using Corvane::Core::Publish::PublishHandler;

namespace {

// Null while there is no progress object or its data is not loaded yet. Callers then fall back:
// Start treats the fight as a normal one with an empty loadout text, and Replay loads the battle
// scene.
ProgressData* record() {
    ProcessingProgress* p = ProcessingProgress::Single.get();
    return p && p->isLoaded() ? &p->data() : nullptr;
}

bool firstFight() {
    const ProgressData* d = record();
    return d && d->Ferst_launch == 1;
}

// The first fight's fixed loadout.
constexpr int kFirstFightSlots[2] = {6, 7};

}  // namespace

// The order matters: in the first fight the saved loadout is skipped, so oneweapon is still true
// and the switch is hidden by the middle step. The last block has to come after it to show the
// switch again for the fixed pair.
void PlayerManager::Start() {
    animator = getComponent<engine::Animator>();
    if (ProgressData* d = record()) ChoseWeapon = d->ChoseWeapon;
    const bool first = firstFight();

    if (!first) {
        // The loadout screen writes an empty slot as 0, so a missing item reads as the basic weapon.
        const std::vector<int32_t> items = Helpers::readSlashInts(ChoseWeapon, 2, 0);
        // The loop counter is a member that slotsRead() reports: 2 after a saved loadout was read,
        // still 0 in the first fight.
        for (count = 0; count < 2; ++count) {
            setSlot(count, items[count]);
            if (count == 0 && Weapons[0]) Weapons[0]->setActive(true);
            // Tests the number setSlot stored, not the one in the record. Loadout 0 and 4 gives
            // two weapons; 0 and an unknown number gives 0 and 0, so the switch stays hidden.
            if (imweap[count] != 0) oneweapon = false;
        }
    }

    if (oneweapon) {
        if (changdweapon) changdweapon->setActive(false);
    } else {
        showIcons();
    }

    if (first) {
        if (changdweapon) changdweapon->setActive(true);
        for (int k = 0; k < 2; ++k) setSlot(k, kFirstFightSlots[k]);
        if (Weapons[0]) Weapons[0]->setActive(true);
        showIcons();
    }
}

void PlayerManager::Update() {
    const engine::Input& in = world().input();
    const float h = joy ? joy->horizontal() : in.horizontalAxis();
    setWalk(!death && (in.verticalAxis() != 0 || h != 0));
    handleKeys();
}

void PlayerManager::handleKeys() {
    // Keys are read once per frame: a physics tick can run zero or several times in a frame,
    // and a press must neither be lost nor count twice. While the game is paused (no physics
    // ticks) the keys do nothing, as the avatar does nothing then either.
    if (death || world().time().timeScale <= 0) return;
    const engine::Input& in = world().input();
    if (in.getKeyDown("space")) {
        // The toggles must flip before ChangeWeapon, which reads them to pick the slot. With
        // neither toggle on, the else branch turns slot 0 on. Without both toggles nothing flips
        // and ChangeWeapon works from whichever one is there.
        if (w1 && w2) {
            if (w1->isOn()) {
                w1->setIsOn(false);
                w2->setIsOn(true);
            } else {
                w2->setIsOn(false);
                w1->setIsOn(true);
            }
        }
        ChangeWeapon();
    } else if (in.getKeyDown("r")) {
        Reload();
    }
}

void PlayerManager::FixedUpdate() {
    if (death) return;
    const engine::Input& in = world().input();
    const float v = joy ? joy->vertical() : in.verticalAxis();
    const float h = joy ? joy->horizontal() : in.horizontalAxis();
    if (v == 0 && h == 0) return;
    setWalk(true);
    // Scaling by the tick's length keeps the pace independent of the tick rate: moveSpeed 1 and
    // deltaTime 0.02 give 0.02 units at full deflection. The two axes are not normalised, so h and
    // v both at 1 move about 1.41 times as far. The step is turned by the avatar's rotation.
    const float step = moveSpeed * world().time().deltaTime;
    transform().translate(engine::rotate({h * step, v * step}, transform().rotation()));
}

void PlayerManager::OnTriggerEnter2D(engine::GameObject& other) {
    // Only the tag of a live enemy counts; a fallen one is tagged "dead" and can be touched
    // without harm.
    if (!other.compareTag("zoombi")) return;
    death = true;
    if (panel_lose) panel_lose->setActive(true);
    if (maincanvas) maincanvas->sortingOrder = 10;
}

void PlayerManager::ChangeWeapon() {
    if (w1 && w1->isOn()) {
        swapInHand(Weapons[0], Weapons[1]);
    } else if (w2 && w2->isOn()) {
        swapInHand(Weapons[1], Weapons[0]);
    }
}

void PlayerManager::Reload() {
    if (Weapon* w = weaponInHand()) w->Reload();
}

void PlayerManager::ActivateRewardX3() {
    // The event is sent even when there is no publish handler to show the ad.
    AnalyticsModule::TargetRewardX3();
    if (PublishHandler::Single) PublishHandler::Single->ShowRewardAds();
}

void PlayerManager::ActivateReplay() {
    AnalyticsModule::TargetReplay();
    if (PublishHandler::Single) PublishHandler::Single->ShowRewardAds();
}

void PlayerManager::Replay() {
    ProgressData* d = record();
    if (d && d->Ferst_launch == 1) {
        // With 2 in the record firstFight() turns false, so the reloaded scene takes the saved
        // loadout instead of the fixed pair, and the next Replay goes to the battle scene.
        d->Ferst_launch = 2;
        world().loadScene(SceneIds::kFirstBattle);
        return;
    }
    world().loadScene(SceneIds::kBattle);
}

void PlayerManager::SaveAmmo() {
    // Reads the Weapon straight from the slot's object instead of looking it up by tag, and skips
    // an empty slot or an object without a Weapon component.
    auto save = [](const engine::Ref<engine::GameObject>& object) {
        if (!object) return;
        if (Weapon* w = object->getComponent<Weapon>()) w->Save();
    };
    if (!oneweapon) {
        swapInHand(Weapons[0], Weapons[1]);
        save(Weapons[0]);
        swapInHand(Weapons[1], Weapons[0]);
        save(Weapons[1]);
        return;
    }
    if (Weapon* w = weaponInHand()) w->Save();
}

engine::Ref<engine::GameObject> PlayerManager::weaponObject(int w, int& resolved) const {
    // The range is checked before the cast, since a negative number cast to size_t would become a
    // huge index. An entry inside the range may still be null and then counts as unknown.
    const bool known = w >= 0 && w < static_cast<int>(allWeapons.size()) && allWeapons[static_cast<size_t>(w)];
    if (known) {
        resolved = w;
        return allWeapons[static_cast<size_t>(w)];
    }
    engine::Log::error("PlayerManager: no weapon object for weapon number " + std::to_string(w) +
                       ", the slot takes the basic weapon");
    // The caller gets the number of what the slot really takes, so icon and oneweapon match the
    // object: 99 in the record becomes 0.
    resolved = 0;
    if (!allWeapons.empty() && allWeapons[0]) return allWeapons[0];
    engine::Log::error("PlayerManager: no basic weapon object either, the slot stays empty");
    return nullptr;
}

void PlayerManager::setSlot(int slot, int weaponNumber) {
    int resolved = 0;
    Weapons[static_cast<size_t>(slot)] = weaponObject(weaponNumber, resolved);
    imweap[static_cast<size_t>(slot)] = resolved;
}

void PlayerManager::showIcons() {
    auto icon = [&](int w) -> std::string {
        // The icon table has a fixed size while allWeapons comes from the scene and may be longer,
        // so a valid weapon number can still lack an icon.
        return w >= 0 && w < kWeaponCount ? imweapon[static_cast<size_t>(w)] : std::string();
    };
    if (w11) w11->image = icon(imweap[0]);
    if (w22) w22->image = icon(imweap[1]);
}

void PlayerManager::swapInHand(const engine::Ref<engine::GameObject>& show,
                               const engine::Ref<engine::GameObject>& hide) {
    // Away first, then in hand: when both slots hold the same object it stays in hand.
    if (hide && hide != show) hide->setActive(false);
    if (show) show->setActive(true);
}

Weapon* PlayerManager::weaponInHand() const {
    // A tagged object without a Weapon component is passed over, and the first match wins.
    for (engine::GameObject* o : world().findAllWithTag("weapon"))
        if (Weapon* w = o->getComponent<Weapon>()) return w;
    return nullptr;
}

void PlayerManager::setWalk(bool walking) {
    if (!animator) return;
    // The two flags are written together so that they are always opposite; setting just one could
    // leave both true or both false.
    animator->setBool("walk", walking);
    animator->setBool("nowalk", !walking);
}
