#include "scenes/boot/BootMenuScene.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/GameInfo.h"
#include "game/core/boot/AotTypeEnforcer.h"
#include "game/core/boot/CoroutinesContainer.h"
#include "game/core/boot/NewGame.h"
#include "game/core/boot/StartGameScript.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/publish/GooglePlayAdsModule.h"
#include "game/core/publish/GooglePlayDataModule.h"
#include "game/core/publish/PublishHandler.h"
#include "game/core/staticdata/StaticDataHandler.h"
#include "game/localization/LanguagePanel.h"
#include "game/localization/LocalizedLabel.h"
#include "game/localization/SelectLanguage.h"
#include "game/services/AdsMediation.h"
#include "game/services/AnalyticsModule.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialView.h"
#include "scenes/LoadingSpinner.h"
#include "scenes/SceneLook.h"
#include "scenes/tutorial/TownTutorial.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextStyle;
using engine::World;
using Project::UI::Core::Localization::LocalizedLabel;

// Binds the label on `object` to a "Ui" table entry.
void localize(GameObject& object, const std::string& key) {
    object.addComponent<LocalizedLabel>().key = key;
}

engine::Button& menuButton(GameObject& parent, const std::string& name, Rect r, const std::string& key,
                           Color color = engine::UiTheme::kAccent, float textSize = 30) {
    engine::Button& b = engine::UiFactory::button(parent, name, r, key, color, textSize);
    if (engine::Label* caption = b.label()) localize(caption->gameObject(), key);
    return b;
}

struct Services {
    Corvane::Core::Progress::ProcessingProgress* progress = nullptr;
};

Services buildServices(World& world) {
    using namespace Corvane::Core;
    GameObject& bridgeObject = world.createObject("PublishHandler");
    auto& bridge = bridgeObject.addComponent<Publish::PublishHandler>();
    bridge.dataModule = &bridgeObject.addComponent<GooglePlayDataModule>();
    bridge.adsModule = &bridgeObject.addComponent<GooglePlayAdsModule>();

    GameObject& tutorialObject = world.createObject("TutorialHandler");
    auto& tutorial = tutorialObject.addComponent<Project::Meta::Tutorial::Services::TutorialHandler>();
    GameObject& viewObject = world.createObject("TutorialView", &tutorialObject);
    auto& view = viewObject.addComponent<Project::UI::Meta::Tutorial::TutorialView>();
    view.tutorialHandler = &tutorial;
    tutorial.tutorialView = &view;
    tutorial::TownTutorial::build(view);

    world.createObject("AdsMediation").addComponent<AdsMediation>();
    world.createObject("CoroutinesContainer").addComponent<Project::Scripts::Core::Coroutines::CoroutinesContainer>();
    world.createObject("StaticDataHandler").addComponent<Project::Core::StaticData::Services::StaticDataHandler>();
    world.createObject("AotTypeEnforcer").addComponent<AotTypeEnforcer>();
    world.createObject("AnalyticsModule").addComponent<AnalyticsModule>();

    Services s;
    s.progress = &world.createObject("ProcessingProgress").addComponent<Progress::ProcessingProgress>();
    return s;
}

GameObject& buildLoading(World& world, GameObject& root) {
    GameObject& loading = world.createObject("loading", &root);
    auto& area = loading.addComponent<engine::UiElement>();
    area.rect = {440, 440, 400, 150};
    GameObject& spinnerObject = world.createObject("Spinner", &loading);
    auto& spinner = spinnerObject.addComponent<LoadingSpinner>();
    spinner.rect = Rect::centered({200, 50}, 72, 72);
    spinner.color = SceneLook::kEmber;
    TextStyle status;
    status.size = 22;
    status.color = SceneLook::kSubtitle;
    status.shadow = true;
    engine::Label& text = engine::UiFactory::label(loading, "Status", {0, 100, 400, 32}, "", status);
    localize(text.gameObject(), "menu_loading");
    return loading;
}

GameObject& buildLanguagePanel(GameObject& root) {
    using Project::UI::Core::Localization::LanguagePanel;
    using Project::UI::Core::Localization::SelectLanguage;
    engine::Image& panel = engine::UiFactory::panel(root, "selectLanguage", {390, 376, 500, 150});
    GameObject& panelObject = panel.gameObject();
    TextStyle heading;
    heading.size = 24;
    heading.color = SceneLook::kSubtitle;
    engine::Label& title = engine::UiFactory::label(panelObject, "Heading", {0, 10, 500, 34}, "", heading);
    localize(title.gameObject(), "menu_choose_language");

    auto& languages = panelObject.addComponent<LanguagePanel>();
    struct Choice {
        const char* name;
        const char* key;
        const char* code;
        int localeId;
    };
    const Choice choices[] = {{"English", "language_en", "EN", 0}, {"Russian", "language_ru", "RU", 1}};
    for (int i = 0; i < 2; ++i) {
        const Choice& c = choices[i];
        const Rect r{30.f + static_cast<float>(i) * 230.f, 56, 210, 72};
        // The cap glows behind the button of the language in use.
        engine::Image& cap =
            engine::UiFactory::panel(panelObject, std::string("cap_") + c.code, {r.x - 5, r.y - 5, r.w + 10, r.h + 10},
                                     engine::UiTheme::kAccentOn, 16);
        cap.raycastTarget = false;
        engine::Button& button = menuButton(panelObject, c.name, r, c.key, engine::UiTheme::kPanelLight, 26);
        // A badge with the language code, so the choice reads even before the tables load.
        TextStyle badge;
        badge.size = 16;
        badge.bold = true;
        badge.color = SceneLook::kEmber;
        badge.align = engine::TextAlign::Left;
        engine::UiFactory::label(button.gameObject(), "Code", {10, 4, 40, 20}, c.code, badge);
        auto& select = button.gameObject().addComponent<SelectLanguage>();
        select.button = &button;
        select.cap = &cap.gameObject();
        select.localeId = c.localeId;
        languages.buttons.push_back(&select);
    }
    panelObject.setActive(false);
    return panelObject;
}

// The reset control and its confirmation: erase the store, then let the menu show what
// fits the fresh record.
void buildReset(GameObject& root, Corvane::Core::Progress::ProcessingProgress* progress) {
    engine::Button& open =
        menuButton(root, "ResetProgress", {24, 656, 230, 44}, "menu_reset_progress", engine::UiTheme::kPanelLight, 18);
    engine::Image& cover =
        engine::UiFactory::panel(root, "ResetConfirm", {0, 0, 1280, 720}, Color::rgb(0, 0, 0, 0xA0), 0);
    GameObject& coverObject = cover.gameObject();
    engine::UiFactory::panel(coverObject, "Box", {390, 250, 500, 220});
    TextStyle question;
    question.size = 26;
    question.wrap = true;
    engine::Label& q = engine::UiFactory::label(coverObject, "Question", {420, 270, 440, 90}, "", question);
    localize(q.gameObject(), "menu_reset_confirm");
    engine::Button& yes =
        menuButton(coverObject, "ResetYes", {420, 390, 200, 60}, "menu_yes", Color::rgb(0xC8, 0x3A, 0x32), 24);
    engine::Button& no =
        menuButton(coverObject, "ResetNo", {660, 390, 200, 60}, "menu_no", engine::UiTheme::kPanelLight, 24);
    engine::Ref<GameObject> coverRef(&coverObject);
    engine::Ref<Corvane::Core::Progress::ProcessingProgress> progressRef(progress);
    open.bind("ResetPanel.Open", [coverRef] {
        if (GameObject* c = coverRef.get()) c->setActive(true);
    });
    yes.bind("ProcessingProgress.ResetData", [progressRef] {
        if (auto* p = progressRef.get()) p->ResetData();
    });
    yes.bind("ProcessingProgress.NewGame", [progressRef] {
        if (auto* p = progressRef.get()) p->NewGame();
    });
    auto close = [coverRef] {
        if (GameObject* c = coverRef.get()) c->setActive(false);
    };
    yes.bind("ResetPanel.Close", close);
    no.bind("ResetPanel.Close", close);
    coverObject.setActive(false);
}

}  // namespace

void buildBootMenuScene(World& world) {
    Services services = buildServices(world);

    GameObject& root = SceneLook::canvasWithBackdrop(world, "MenuCanvas");
    TextStyle title;
    title.size = 132;
    title.bold = true;
    title.color = SceneLook::kTitle;
    title.shadow = true;
    title.outline = 3;
    title.outlineColor = Color::rgb(0x10, 0x0C, 0x0C, 0xE0);
    localize(SceneLook::line(world, root, "Title", game::GameInfo::kTitle, 120, 150, title).gameObject(), "game_title");
    engine::Image& rule =
        engine::UiFactory::panel(root, "TitleRule", Rect::centered({640, 282}, 360, 6), SceneLook::kEmber, 3);
    rule.raycastTarget = false;
    TextStyle tagline;
    tagline.size = 28;
    tagline.color = SceneLook::kSubtitle;
    tagline.shadow = true;
    localize(SceneLook::line(world, root, "Tagline", "", 300, 40, tagline).gameObject(), "menu_tagline");

    GameObject& menuObject = world.createObject("NewGame", &root);
    auto& menu = menuObject.addComponent<NewGame>();
    auto& startScript = menuObject.addComponent<StartGameScript>();
    engine::Ref<NewGame> menuRef(&menu);
    engine::Ref<StartGameScript> startRef(&startScript);

    GameObject& loading = buildLoading(world, root);
    GameObject& languagePanel = buildLanguagePanel(root);

    engine::Button& newGameButton = menuButton(root, "newGameButton", Rect::centered({640, 600}, 320, 78), "menu_play");
    newGameButton.bind("NewGame.ChekStart", [menuRef] {
        if (NewGame* m = menuRef.get()) m->ChekStart();
    });
    newGameButton.gameObject().setActive(false);

    engine::Button& continueButton = menuButton(root, "continueButton", Rect::centered({640, 500}, 320, 78),
                                                "menu_continue", engine::UiTheme::kAccentOn);
    continueButton.bind("StartGameScript.ChekStart", [startRef] {
        if (StartGameScript* s = startRef.get()) s->ChekStart();
    });
    continueButton.gameObject().setActive(false);

    // On a first launch the lesson of the tutorial scene is one tap away, beside the new game.
    engine::Button& howTo = menuButton(languagePanel, "HowToPlay", {636, 280, 230, 44}, "menu_how_to_play",
                                       engine::UiTheme::kPanelLight, 20);
    howTo.bind("StartGameScript.ChekStart", [startRef] {
        if (StartGameScript* s = startRef.get()) s->ChekStart();
    });

    menu.loading = &loading;
    menu.newGameButton = &newGameButton.gameObject();
    menu.continueButton = &continueButton.gameObject();
    menu.selectLanguage = &languagePanel;
    services.progress->newGame = &menu;

    buildReset(root, services.progress);

    TextStyle version;
    version.size = 16;
    version.color = SceneLook::kQuiet;
    version.align = engine::TextAlign::Right;
    auto& v = SceneLook::line(world, root, "Version", std::string("v") + game::GameInfo::kVersion, 12, 24, version);
    v.rect.w -= 24;
}

}  // namespace scenes
