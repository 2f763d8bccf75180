/*
 * Builds a simple screen from kit texts and a row of exit buttons, driven entirely by its
 * arguments. The buttons share one SceneExit component on the root, and each press goes through
 * that component to the next scene.
 */
#include "scenes/PlaceholderScene.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/localization/LocalizedLabel.h"
#include "scenes/SceneExit.h"
#include "scenes/SceneLook.h"
#include "scenes/kit/Kit.h"

namespace scenes {

using engine::TextStyle;

void buildPlaceholderScene(engine::World& world, int buildIndex, const std::string& nameKey,
                           const std::vector<PlaceholderExit>& exits) {
    engine::GameObject& root = SceneLook::canvasWithBackdrop(world, "SceneCanvas");

    TextStyle title = Look::style(TextRole::Title);
    title.size = 96;
    kit::text(root, "Title", {0, 200, 1280, 120}, "placeholder_scene", title, "{0} " + std::to_string(buildIndex))
        .setText("Scene " + std::to_string(buildIndex));
    TextStyle sceneName = Look::style(TextRole::Heading, Look::kEmber);
    sceneName.size = 40;
    kit::text(root, "SceneName", {0, 330, 1280, 56}, nameKey, sceneName).setText(nameKey);
    kit::text(root, "Note", {0, 410, 1280, 32}, "placeholder_note", Look::style(TextRole::Note, Look::kFaint));

    auto& exit = root.addComponent<SceneExit>();
    // One cell comes back for each exit, in the same order, which is what lets the loop below use
    // one index for both lists.
    const auto cells =
        engine::Layout::row({0, 520, 1280, 78}, {300, 78}, static_cast<int>(exits.size()), 40, engine::Anchor::Top);
    for (size_t i = 0; i < exits.size(); ++i) {
        const PlaceholderExit& e = exits[i];
        // The button is named after its binding, which the bind call writes.
        engine::Button& b = kit::button(root, "Exit", cells[i], e.captionKey, Look::kAction, 26);
        // Any negative loadScene means the fight; zero and above is bound into the button as the
        // build index that Load receives, so boot (index 0) remains reachable.
        if (e.loadScene < 0)
            engine::bind<&SceneExit::Fight>(b, exit);
        else
            engine::bind<&SceneExit::Load>(b, exit, e.loadScene);
        b.gameObject().setName(b.binding);
    }
}

}  // namespace scenes
