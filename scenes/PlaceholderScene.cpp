#include "scenes/PlaceholderScene.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/localization/LocalizedLabel.h"
#include "scenes/SceneExit.h"
#include "scenes/SceneLook.h"

namespace scenes {

using engine::TextStyle;

namespace {
void localize(engine::GameObject& object, const std::string& key) {
    object.addComponent<Project::UI::Core::Localization::LocalizedLabel>().key = key;
}
}  // namespace

void buildPlaceholderScene(engine::World& world, int buildIndex, const std::string& nameKey,
                           const std::vector<PlaceholderExit>& exits) {
    engine::GameObject& root = SceneLook::canvasWithBackdrop(world, "SceneCanvas");

    TextStyle title;
    title.size = 96;
    title.bold = true;
    title.color = SceneLook::kTitle;
    title.shadow = true;
    title.outline = 2;
    title.outlineColor = engine::Color::rgb(0x10, 0x0C, 0x0C, 0xE0);
    engine::Label& heading =
        SceneLook::line(world, root, "Title", "Scene " + std::to_string(buildIndex), 200, 120, title);
    auto& headingText = heading.gameObject().addComponent<Project::UI::Core::Localization::LocalizedLabel>();
    headingText.key = "placeholder_scene";
    headingText.format = "{0} " + std::to_string(buildIndex);

    TextStyle sceneName;
    sceneName.size = 40;
    sceneName.color = SceneLook::kEmber;
    sceneName.shadow = true;
    localize(SceneLook::line(world, root, "SceneName", nameKey, 330, 56, sceneName).gameObject(), nameKey);

    TextStyle note;
    note.size = 22;
    note.color = SceneLook::kQuiet;
    note.shadow = true;
    localize(SceneLook::line(world, root, "Note", "placeholder_note", 410, 32, note).gameObject(), "placeholder_note");

    auto& exit = root.addComponent<SceneExit>();
    engine::Ref<SceneExit> exitRef(&exit);
    const float width = 300;
    const float gap = 40;
    const float total = static_cast<float>(exits.size()) * width + static_cast<float>(exits.size() - 1) * gap;
    float x = 640 - total / 2;
    for (const PlaceholderExit& e : exits) {
        const std::string binding =
            e.loadScene < 0 ? std::string("SceneExit.Fight") : "SceneExit.Load(" + std::to_string(e.loadScene) + ")";
        engine::Button& b = engine::UiFactory::button(root, binding, {x, 520, width, 78}, e.captionKey);
        if (engine::Label* caption = b.label()) localize(caption->gameObject(), e.captionKey);
        const int target = e.loadScene;
        b.bind(binding, [exitRef, target] {
            SceneExit* s = exitRef.get();
            if (!s) return;
            if (target < 0) {
                s->Fight();
            } else {
                s->Load(target);
            }
        });
        x += width + gap;
    }
}

}  // namespace scenes
