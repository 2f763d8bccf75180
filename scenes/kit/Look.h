// Look: the game's one palette and its text styles, for every screen. Use the named colours
// and `Look::style(role)` instead of typing a colour or a TextStyle in a screen file, so the
// boot menu, the town, the maps and the fight read as one game.
//
//     engine::TextStyle s = Look::style(TextRole::Heading);            // as the role says
//     engine::TextStyle s = Look::style(TextRole::Number, Look::kGold, engine::TextAlign::Left);
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiTheme.h"

namespace scenes {

// What a text is for; each role has one size, weight and finish.
enum class TextRole {
    Display,  // the game's name on the start menu (132 px)
    Title,    // a screen's or a big panel's title (60 px)
    Heading,  // a panel's title, a section head (34 px)
    Body,     // sentences (24 px, wraps)
    Note,     // a quiet line under a title (22 px, muted, wraps)
    Caption,  // a small label above a value (18 px bold, muted)
    Number,   // money, tickets, ammunition (34 px bold)
    Small,    // fine print: the version, badges (16 px, faint)
};

struct Look {
    // Text and light.
    static constexpr engine::Color kTitle = engine::Color::rgb(0xF4, 0xEE, 0xE2);  // warm white of titles
    static constexpr engine::Color kText = engine::Color::white();
    static constexpr engine::Color kMuted = engine::Color::rgb(0xB4, 0xBC, 0xC8);  // notes, captions
    static constexpr engine::Color kFaint = engine::Color::rgb(0x7C, 0x86, 0x96);  // fine print
    static constexpr engine::Color kEmber = engine::UiTheme::kAccent;              // the game's orange
    static constexpr engine::Color kGold = engine::Color::rgb(0xFF, 0xD2, 0x5A);   // coins, victory
    static constexpr engine::Color kTicket = engine::Color::rgb(0xFF, 0x9C, 0xC0);
    static constexpr engine::Color kAlarm = engine::Color::rgb(0xFF, 0x60, 0x4C);  // defeat, warnings
    static constexpr engine::Color kOutline = engine::Color::rgb(0x08, 0x0A, 0x0E, 0xD0);

    // Faces of buttons.
    static constexpr engine::Color kAction = engine::UiTheme::kAccent;              // the main way on
    static constexpr engine::Color kGo = engine::UiTheme::kAccentOn;                // continue, on
    static constexpr engine::Color kBonus = engine::Color::rgb(0x3D, 0xA3, 0x4E);   // a video's reward
    static constexpr engine::Color kDanger = engine::Color::rgb(0xD8, 0x3A, 0x32);  // erase, badges
    static constexpr engine::Color kQuiet = engine::UiTheme::kPanelLight;           // secondary choices
    static constexpr engine::Color kSteel = engine::Color::rgb(0x4A, 0x56, 0x6A);   // back, reload

    // Surfaces.
    static constexpr engine::Color kPanel = engine::UiTheme::kPanel;                    // panels over the backdrop
    static constexpr engine::Color kCard = engine::Color::rgb(0x1A, 0x20, 0x2A, 0xF4);  // a modal's card
    static constexpr engine::Color kHud = engine::Color::rgb(0x12, 0x16, 0x1E, 0xC8);   // fight HUD plates
    static constexpr engine::Color kRewardCard = engine::Color::rgb(0x1D, 0x2A, 0x22);
    // Behind a modal panel: dark enough that nothing behind it reads as a control.
    static constexpr engine::Color kDim = engine::Color::rgb(0x04, 0x06, 0x0A, 0xD0);
    // Behind a fight's result: the field still shows through, quieted.
    static constexpr engine::Color kDimResult = engine::Color::rgb(0x04, 0x06, 0x0A, 0xB0);
    static constexpr engine::Color kDimDefeat = engine::Color::rgb(0x18, 0x02, 0x02, 0xB8);

    static constexpr float kRadius = engine::UiTheme::kRadius;

    // The style of `role` (colour and alignment may be changed).
    static engine::TextStyle style(TextRole role);
    static engine::TextStyle style(TextRole role, engine::Color color,
                                   engine::TextAlign align = engine::TextAlign::Center);
    // Captions of buttons: bold white with a soft outline.
    static engine::TextStyle caption(float size);
};

}  // namespace scenes
