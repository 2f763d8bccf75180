// PlayerManager: the player's avatar in a fight. It readies the two weapons of the fight
// loadout, lets the player switch between them (slot toggles, space key) and reload (R key),
// walks with the movement stick, dies the moment a live enemy touches it, offers the two
// rewarded-ad entries of a fight, restarts a lost fight, and hands the remaining ammunition
// of its weapons to the saved record when the fight is left.
//
// The avatar's object carries the tag "Player" and the name "player"; the weapon in hand
// carries the tag "weapon".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
class Canvas;
class Image;
class Joystick;
class Toggle;
}  // namespace engine

class Weapon;

class PlayerManager : public engine::Component {
public:
    static constexpr int kWeaponCount = 11;

    // The fight's interface canvas; its sorting order becomes 10 when the defeat panel shows.
    engine::Ref<engine::Canvas> maincanvas;

private:
    // The saved loadout as read at set-up: a slash list of two weapon numbers.
    std::string ChoseWeapon;

public:
    // World units per second at full stick deflection, along each axis.
    float moveSpeed = 1;

private:
    engine::Ref<engine::Animator> animator;

public:
    // An enemy has touched the avatar: movement and keys stop for the rest of the fight.
    bool death = false;
    // One weapon object per weapon number (entry w carries weapon number w), all inactive.
    std::vector<engine::Ref<engine::GameObject>> allWeapons;
    // The weapon objects of slot 0 and slot 1 (null only when no weapon object exists).
    std::array<engine::Ref<engine::GameObject>, 2> Weapons;
    engine::Ref<engine::GameObject> panel_lose;
    // The movement stick; on the desktop it also follows W/A/S/D and the arrows.
    engine::Ref<engine::Joystick> joy;

private:
    int count = 0;

public:
    // The weapon switch: the two slot toggles with their icons.
    engine::Ref<engine::GameObject> changdweapon;

private:
    // Both slots hold the basic weapon.
    bool oneweapon = true;

public:
    // Weapon icons (image library names) by weapon number.
    std::array<std::string, kWeaponCount> imweapon;
    engine::Ref<engine::Toggle> w1;
    engine::Ref<engine::Toggle> w2;
    engine::Ref<engine::Image> w11;
    engine::Ref<engine::Image> w22;
    // Weapon numbers of slot 0 and slot 1.
    std::array<int, 2> imweap{0, 0};

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::GameObject& other) override;

    // Puts the weapon of the slot whose toggle is on in hand; nothing when neither is on.
    void ChangeWeapon();
    // Asks the weapon in hand to reload.
    void Reload();
    // The victory panel's reward offer: analytics event, then a rewarded ad.
    void ActivateRewardX3();
    // The defeat panel's replay offer: analytics event, then a rewarded ad.
    void ActivateReplay();
    // Restarts the fight from the saved record (nothing is saved): the first fight loads the
    // first-battle scene once more with Ferst_launch 2, any other fight the battle scene.
    void Replay();
    // Writes the remaining ammunition of the loadout's weapons into the record (no save);
    // leaves slot 1's weapon in hand.
    void SaveAmmo();

    // Read-only views for the interface and tests.
    bool oneWeapon() const { return oneweapon; }
    const std::string& choseWeapon() const { return ChoseWeapon; }
    int slotsRead() const { return count; }

private:
    // The weapon object of weapon number w, or the basic weapon's (logged) when w has none.
    engine::Ref<engine::GameObject> weaponObject(int w, int& resolved) const;
    void setSlot(int slot, int weaponNumber);
    void showIcons();
    // Puts `show` in hand and `hide` away; when both are the same object it stays in hand.
    static void swapInHand(const engine::Ref<engine::GameObject>& show, const engine::Ref<engine::GameObject>& hide);
    // The Weapon of the object tagged "weapon", or null.
    Weapon* weaponInHand() const;
    void handleKeys();
    void setWalk(bool walking);
};
