// The world map, the lesson and the save editor as built: every field of their components
// wired to an object of the scene, the pictures they name drawn, and the editor's control
// only behind its setting.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/ImageLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/boot/StartScene.h"
#include "game/localization/LocalizedLabel.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialMenu.h"
#include "game/world/WorldTransfer.h"
#include "scenes/boot/SaveEditorPanel.h"
#include "scenes/tutorial/LessonScene.h"
#include "scenes/world/WorldMapScene.h"
#include "support/BootFixture.h"

using testsupport::BootFixture;

namespace {

// A template, so that one check serves references to objects, labels, images and other component
// types alike.
template <class T>
bool wired(const engine::Ref<T>& ref) {
    return ref.get() != nullptr;
}

// Loads the map into a booted game and lets it run two frames before looking, so the checks see
// the scene after its components have had frames to run.
TEST(WorldMapScene, WiresEveryFieldAndDrawsItsPictures) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    f.world->registerScene(3, scenes::world::buildWorldMapScene);
    f.world->loadSceneNow(3);
    f.frames(2);
    auto* map = f.world->findObjectOfType<WorldTransfer>();
    ASSERT_NE(map, nullptr);
    // The fields are joined into one expectation: a failure says that some reference is empty, but
    // not which one.
    EXPECT_TRUE(wired(map->imroad) && wired(map->Startbutton) && wired(map->panel_carride) && wired(map->ui_Gas) &&
                wired(map->ui_name) && wired(map->ui_people) && wired(map->ui_dist) && wired(map->Go) &&
                wired(map->sound) && wired(map->button) && wired(map->population_town) && wired(map->weaponimage2) &&
                wired(map->nam_town) && wired(map->info_town));
    // Asserted rather than expected, because the loop below indexes the toggles from 0 to 5.
    ASSERT_EQ(map->townToggles().size(), 6u);
    EXPECT_EQ(map->townsGas.size(), 6u);
    // Each town is compared with the one before it, hence the start at 1; two equal needs would
    // fail as well.
    for (size_t t = 1; t < 6; ++t) EXPECT_GT(map->townsGas[t], map->townsGas[t - 1]) << "needs rise town by town";
    for (int t = 0; t < 6; ++t) {
        EXPECT_TRUE(wired(map->locks[static_cast<size_t>(t)])) << t;
        EXPECT_FALSE(map->_name[static_cast<size_t>(t)].empty()) << t;
        // A toggle holds its picture by name, so a misspelt or unregistered name shows up only
        // when it is looked up in the library, which then gives null.
        const std::string badge = map->townToggles()[static_cast<size_t>(t)]->image;
        EXPECT_NE(engine::ImageLibrary::get(badge), nullptr) << badge;
    }
    EXPECT_NE(engine::ImageLibrary::get(map->imroad->image), nullptr) << map->imroad->image;
    // Looked up by its literal name, as it is not read from a field of the map component here.
    EXPECT_NE(engine::ImageLibrary::get("world_land"), nullptr);
    EXPECT_FALSE(map->panel_carride->activeSelf());
}

TEST(LessonScene, WiresEveryStepAndThePanel) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    f.world->registerScene(1, scenes::tutorial::buildLessonScene);
    f.world->loadSceneNow(1);
    f.frames(2);
    // The lesson scene carries two components, the menu with its many step objects and the
    // tutorial with its fingers and messages; both are checked from one load.
    auto* m = f.world->findObjectOfType<TutorialMenu>();
    auto* t = f.world->findObjectOfType<Tutorial>();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(t, nullptr);
    // The list holds pointers to the fields, which works because these references all share one
    // type; the labels, of another type, get their own loop below.
    for (const auto* o : {&m->ferst, &m->second, &m->third, &m->chetvertay, &m->pyat, &m->shest, &m->sem, &m->vosem,
                          &m->devyat, &m->desyat, &m->odinnacat, &m->dvenadsati, &m->trinadsati, &m->krest1, &m->krest2,
                          &m->tic, &m->minebtn, &m->btntomainsc, &m->fight})
        EXPECT_TRUE(wired(*o));
    // The size is asserted because entry 0 is read further down.
    ASSERT_EQ(m->nextscene.size(), 9u);
    for (const auto& s : m->nextscene) EXPECT_TRUE(wired(s));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(wired(m->btns[static_cast<size_t>(i)]) && wired(m->image[static_cast<size_t>(i)]));
    for (const auto& p : m->panels) EXPECT_TRUE(wired(p));
    for (const auto* l :
         {&m->health_txt, &m->hours_txt, &m->restore_txt, &m->tickets, &m->gas, &m->mine, &m->zvezda, &m->trap})
        EXPECT_TRUE(wired(*l));
    // Wiring alone does not show where the lesson begins, so the first step's objects must also be
    // switched on, while panelraskladka must start hidden.
    EXPECT_TRUE(m->ferst->activeSelf());
    EXPECT_TRUE(m->nextscene[0]->activeSelf());

    EXPECT_TRUE(wired(t->panelraskladka) && wired(t->panel) && wired(t->ui_Text) && wired(t->button) &&
                wired(t->button2) && wired(t->fightButton));
    for (const auto& p : t->palec) EXPECT_TRUE(wired(p));
    // Only the presence of a key is checked here, not the text it leads to; the picture names, in
    // contrast, must resolve in the library.
    for (const std::string& key : t->message) EXPECT_FALSE(key.empty());
    for (const std::string& picture : t->impanel) EXPECT_NE(engine::ImageLibrary::get(picture), nullptr) << picture;
    EXPECT_FALSE(t->panelraskladka->activeSelf());
}

// Runs once for each setting value with a fresh fixture, so that an editor built in one round
// cannot be found in the next.
TEST(SaveEditorPanel, IsOnTheMenuOnlyWithTheSetting) {
    for (const char* setting : {"", "0", "1"}) {
        BootFixture f;
        ASSERT_TRUE(f.boot());
        // Set before buildSaveEditor is called, as that call decides whether anything is built.
        f.world->setSetting("editor", setting);
        engine::GameObject& root = f.world->createObject("MenuCanvas");
        scenes::buildSaveEditor(root);
        f.frames(1);
        // Only the exact text "1" turns the editor on; an empty value and "0" both leave the menu
        // without it.
        const bool built = std::string(setting) == "1";
        // Inactive objects are searched too, so a button that was built but hidden would not pass
        // for one that was never built.
        EXPECT_EQ(f.world->findIncludingInactive("SaveEditorButton") != nullptr, built) << setting;
        auto* editor = f.world->findObjectOfType<StartScene>(true);
        // Stops the test on a mismatch, because the lines after the continue dereference the
        // editor.
        ASSERT_EQ(editor != nullptr, built);
        if (!built) continue;
        // The panel exists from the start but is closed.
        EXPECT_FALSE(f.world->findIncludingInactive("SaveEditor")->activeSelf());
        EXPECT_TRUE(wired(editor->Money) && wired(editor->Money_) && wired(editor->b10) &&
                    wired(editor->upgrade_weapon) && wired(editor->People_position) && wired(editor->status));
    }
}

}  // namespace
