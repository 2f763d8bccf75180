/*
 * Plays a scripted lesson: each handler hides the objects of one step and shows those of the next,
 * so the picture is right only when they are called in script order. OnChange runs seven times,
 * then Btn1 to Btn12 follow with Btn6 pressed twice, then Mine, the Btn123 placings and Lastscene.
 * All numbers are the lesson's own fields, and the player's record is not touched.
 */
#include "game/tutorial/TutorialMenu.h"

#include <string>

#include "engine/ui/Label.h"

namespace {

using Objects = std::vector<engine::Ref<engine::GameObject>>;

void setActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

// An index outside the list is ignored, so callers need not know how many objects the scene has.
void setActive(const Objects& list, int index, bool on) {
    if (index >= 0 && index < static_cast<int>(list.size())) setActive(list[index], on);
}

void show(const engine::Ref<engine::Label>& label, int32_t value) {
    if (engine::Label* l = label.get()) l->setText(std::to_string(value));
}

void clear(const engine::Ref<engine::Label>& label) {
    if (engine::Label* l = label.get()) l->setText("");
}

}  // namespace

void TutorialMenu::Start() {
    // The stock and ticket labels stay blank until their steps show them.
    for (const auto* label : {&trap, &mine, &gas, &zvezda, &tickets}) clear(*label);
    ticket = 39;
    health = 0;
    hours = 12;
    restore = 0;
    show(health_txt, health);
    show(hours_txt, hours);
    show(restore_txt, restore);
}

void TutorialMenu::OnChange() {
    ++health;
    --hours;
    restore += 25;
    show(health_txt, health);
    show(hours_txt, hours);
    show(restore_txt, restore);
    // The seventh call leaves health 7, hours 5 and restore 175, and switches to the next step.
    // Testing for equality makes the switch happen once, though later calls would still count on.
    if (health != 7) return;
    setActive(ferst, false);
    setActive(panels, 0, false);
    setActive(second, true);
    setActive(panels, 1, true);
}

// The caller sets how many hours are spent: from the 5 left by OnChange, a value of 2 leaves 3.
void TutorialMenu::Btn1(int a) {
    hours -= a;
    show(hours_txt, hours);
    setActive(second, false);
    setActive(third, true);
    setActive(krest1, true);
}

void TutorialMenu::Btn2(int a) {
    hours -= a;
    show(hours_txt, hours);
    setActive(third, false);
    setActive(panels, 1, false);
    setActive(krest2, true);
    setActive(chetvertay, true);
}

// Only the labels are blanked; the fields keep their numbers.
void TutorialMenu::Btn3() {
    clear(health_txt);
    clear(hours_txt);
    clear(restore_txt);
    for (const auto* o : {&krest1, &krest2, &chetvertay}) setActive(*o, false);
    setActive(nextscene, 0, false);
    setActive(nextscene, 1, true);
    setActive(pyat, true);
}

void TutorialMenu::Btn4() {
    setActive(pyat, false);
    setActive(nextscene, 1, false);
    setActive(shest, true);
    setActive(nextscene, 2, true);
}

void TutorialMenu::Btn5() {
    show(tickets, ticket);
    setActive(shest, false);
    setActive(nextscene, 2, false);
    setActive(sem, true);
    setActive(nextscene, 3, true);
    setActive(tic, true);
}

void TutorialMenu::Btn6() {
    ticket -= 2;
    show(tickets, ticket);
    // Two presses take 39 to 37 and then 35, where the step ends.
    if (ticket != 35) return;
    setActive(sem, false);
    setActive(vosem, true);
}

void TutorialMenu::Btn7() {
    clear(tickets);
    setActive(tic, false);
    setActive(nextscene, 3, false);
    setActive(vosem, false);
    // This picture is used more than once: Btn4 shows it, Btn5 hides it, and Lastscene brings it
    // back again.
    setActive(nextscene, 2, true);
    setActive(devyat, true);
}

void TutorialMenu::Btn8() {
    setActive(nextscene, 2, false);
    setActive(devyat, false);
    setActive(nextscene, 4, true);
    setActive(desyat, true);
}

void TutorialMenu::Btn9() {
    setActive(nextscene, 4, false);
    setActive(desyat, false);
    setActive(nextscene, 5, true);
    setActive(odinnacat, true);
}

void TutorialMenu::Btn10() {
    setActive(nextscene, 5, false);
    setActive(odinnacat, false);
    setActive(nextscene, 6, true);
    setActive(dvenadsati, true);
}

void TutorialMenu::Btn11() {
    setActive(nextscene, 6, false);
    setActive(dvenadsati, false);
    setActive(nextscene, 7, true);
    setActive(trinadsati, true);
}

void TutorialMenu::Btn12() {
    // First display of the four stocks, whose labels have been blank since Start.
    showStocks();
    setActive(nextscene, 7, false);
    setActive(trinadsati, false);
    setActive(nextscene, 8, true);
    setActive(minebtn, true);
}

void TutorialMenu::Mine() {
    setActive(minebtn, false);
    // Starts the chain of placing buttons; each press in Btn123 then reveals the next one.
    setActive(btns, 0, true);
}

void TutorialMenu::Btn123(int a) {
    if (a == 3) {
        // The last placing of the lesson: the stock drops but its label keeps the previous
        // count until Lastscene clears it, and the way back to the town appears.
        --a1;
        setActive(btns, 3, false);
        setActive(image, 3, true);
        setActive(btntomainsc, true);
        return;
    }
    // Buttons are grouped by stock: 0 to 3 draw on a1, with 3 handled above, and each following
    // group of four draws on the next stock.
    if (a >= 0 && a <= 2) {
        --a1;
    } else if (a >= 4 && a <= 7) {
        --a2;
    } else if (a >= 8 && a <= 11) {
        --a3;
    } else if (a >= 12 && a <= 15) {
        --a4;
    }
    // Button 1, for example, hides itself, shows button 2 and shows picture 1. Button 3 has
    // already returned above, so the chain from button 0 ends there.
    if (a >= 0 && a < kTrapButtons) {
        setActive(btns, a, false);
        setActive(btns, a + 1, true);
        setActive(image, a, true);
    }
    showStocks();
}

void TutorialMenu::Lastscene() {
    for (const auto* label : {&trap, &mine, &gas, &zvezda}) clear(*label);
    setActive(btntomainsc, false);
    // Covers the pictures that buttons 0 to 3 have placed.
    for (int i = 0; i <= 3; ++i) setActive(image, i, false);
    setActive(nextscene, 8, false);
    setActive(nextscene, 2, true);
    setActive(fight, true);
}

void TutorialMenu::showStocks() {
    show(trap, a1);
    show(mine, a2);
    show(gas, a3);
    show(zvezda, a4);
}
