// QuitGame: the start menu's Quit control on the desktop. It ends the game as closing the
// window does (the record is as current as its last save; nothing more is written). A phone
// leaves an app through its own system controls, so the menu has no Quit there.
#pragma once

#include "engine/core/Component.h"

class QuitGame : public engine::Component {
public:
    static constexpr const char* kBinding = "QuitGame.Quit";

    void Quit();
};
