// TutorialMenu: the lesson's click-through mock-up of the town (scene 1). Each press of the
// highlighted control hides the current hint and shows the next one, and a few counters
// (health, hours, restore, tickets and the four trap stocks) change on the way to show what
// the real screens do. Nothing is saved; the counters start fresh whenever the scene opens.
//
// The steps, in order: OnChange until health reaches 7, Btn1, Btn2, Btn3 to Btn12, Mine,
// Btn123(0) to Btn123(3), Lastscene. Presses out of order are not refused (the scene lets
// only the current step's control be pressed), but no press reaches past the end of a list:
// a missing entry or an index outside a list is skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Label;
}

class TutorialMenu : public engine::Component {
public:
    static constexpr int kTrapButtons = 16;

    // Background screens of the mock-up, one shown at a time (entries 0 to 8 are used).
    std::vector<engine::Ref<engine::GameObject>> nextscene;
    // The trap-placing buttons and the placed-trap pictures of the last part.
    std::vector<engine::Ref<engine::GameObject>> btns = std::vector<engine::Ref<engine::GameObject>>(kTrapButtons);
    std::vector<engine::Ref<engine::GameObject>> image = std::vector<engine::Ref<engine::GameObject>>(kTrapButtons);
    engine::Ref<engine::Label> health_txt;
    engine::Ref<engine::Label> hours_txt;
    engine::Ref<engine::Label> restore_txt;
    engine::Ref<engine::Label> tickets;
    // Stock labels: gas balloons (a3), mines (a2), stars (a4), bear traps (a1).
    engine::Ref<engine::Label> gas;
    engine::Ref<engine::Label> mine;
    engine::Ref<engine::Label> zvezda;
    engine::Ref<engine::Label> trap;
    int32_t a1 = 4;
    int32_t a2 = 4;
    int32_t a3 = 4;
    int32_t a4 = 4;
    int32_t ticket = 39;
    int32_t health = 0;
    int32_t hours = 12;
    int32_t restore = 0;
    // The first four highlighted controls.
    engine::Ref<engine::GameObject> ferst;
    engine::Ref<engine::GameObject> second;
    engine::Ref<engine::GameObject> third;
    engine::Ref<engine::GameObject> chetvertay;
    // Hints 5 to 13.
    engine::Ref<engine::GameObject> pyat;
    engine::Ref<engine::GameObject> shest;
    engine::Ref<engine::GameObject> sem;
    engine::Ref<engine::GameObject> vosem;
    engine::Ref<engine::GameObject> devyat;
    engine::Ref<engine::GameObject> desyat;
    engine::Ref<engine::GameObject> odinnacat;
    engine::Ref<engine::GameObject> dvenadsati;
    engine::Ref<engine::GameObject> trinadsati;
    // Cross marks shown after steps 2 and 3.
    engine::Ref<engine::GameObject> krest1;
    engine::Ref<engine::GameObject> krest2;
    engine::Ref<engine::GameObject> tic;
    // Two overlay panels.
    std::vector<engine::Ref<engine::GameObject>> panels = std::vector<engine::Ref<engine::GameObject>>(2);
    engine::Ref<engine::GameObject> minebtn;
    engine::Ref<engine::GameObject> btntomainsc;
    engine::Ref<engine::GameObject> fight;

    // Opening: counters at their starting values, the stock and ticket labels cleared.
    void Start() override;
    // Step 1, pressed until health reaches 7.
    void OnChange();
    void Btn1(int a);
    void Btn2(int a);
    void Btn3();
    void Btn4();
    void Btn5();
    // Step 7, pressed until the tickets reach 35.
    void Btn6();
    void Btn7();
    void Btn8();
    void Btn9();
    void Btn10();
    void Btn11();
    void Btn12();
    void Mine();
    // Places trap `a` (0 to 15) of the trap-placing part.
    void Btn123(int a);
    void Lastscene();

private:
    void showStocks();
};
