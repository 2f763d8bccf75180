/*
 * Lays out one screen under a single canvas root: title, ember stroke, subtitle, spinner, status
 * and version, placed by fixed coordinates. Text goes through SceneLook::line, which spans the
 * whole width, so a line here chooses only its top, height and style. Nothing in this code runs
 * after the build; the ring turns through LoadingSpinner's own Update.
 */
#include "scenes/BootScene.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameInfo.h"
#include "scenes/LoadingSpinner.h"
#include "scenes/SceneLook.h"

namespace scenes {

using engine::TextStyle;

void buildBootScene(engine::World& world) {
    engine::GameObject& root = SceneLook::canvasWithBackdrop(world, "BootCanvas");

    TextStyle title;
    title.size = 132;
    title.bold = true;
    title.color = SceneLook::kTitle;
    title.shadow = true;
    title.outline = 3;
    title.outlineColor = engine::Color::rgb(0x10, 0x0C, 0x0C, 0xE0);
    SceneLook::line(world, root, "Title", game::GameInfo::kTitle, 150, 150, title);

    // An ember stroke under the title: the line the game is named after.
    engine::GameObject& rule = world.createObject("TitleRule", &root);
    auto& bar = rule.addComponent<engine::Image>();
    bar.color = SceneLook::kEmber;
    bar.cornerRadius = 3;
    bar.raycastTarget = false;
    // The title box ends at 150 + 150 = 300 and the subtitle starts at 334, so a 6 pixel bar
    // centred on 312 sits between them.
    bar.rect = engine::Rect::centered({640, 312}, 360, 6);

    TextStyle subtitle;
    subtitle.size = 30;
    subtitle.color = SceneLook::kSubtitle;
    subtitle.shadow = true;
    SceneLook::line(world, root, "Subtitle", "Four lanes. One barricade. Hold until dawn.", 334, 44, subtitle);

    engine::GameObject& spinnerObj = world.createObject("Spinner", &root);
    auto& spinner = spinnerObj.addComponent<LoadingSpinner>();
    spinner.rect = engine::Rect::centered({640, 496}, 72, 72);
    spinner.color = SceneLook::kEmber;

    TextStyle status;
    status.size = 22;
    status.color = SceneLook::kSubtitle;
    status.shadow = true;
    SceneLook::line(world, root, "Status", "Loading", 546, 32, status);

    TextStyle version;
    version.size = 16;
    version.color = SceneLook::kQuiet;
    version.align = engine::TextAlign::Right;
    auto& v = SceneLook::line(world, root, "Version", std::string("v") + game::GameInfo::kVersion, 684, 24, version);
    // The label starts at x 0 and is right-aligned, so narrowing its box by 24 moves the text 24
    // pixels in from the screen edge.
    v.rect.w -= 24;
}

}  // namespace scenes
