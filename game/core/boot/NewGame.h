// NewGame: the start menu of the boot scene. It shows its loading indicator until the
// progress service has loaded the record, then the buttons that fit it: the language choice
// on a first launch, the continue button afterwards, and the new-game button always. It
// hides the one of the two that does not fit, so that the menu rebuilt after an erase is
// exactly a first launch's.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class NewGame : public engine::Component {
public:
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> newGameButton;
    engine::Ref<engine::GameObject> continueButton;
    engine::Ref<engine::GameObject> selectLanguage;

    void StartGame();
    // Start button: the first fight on a first launch, else the town.
    void ChekStart();
    // Always the first fight.
    void Zapusk();
};
