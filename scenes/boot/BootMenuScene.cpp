/*
 * Builds the start scene: first the service objects, then the menu on its canvas.
 * buildBootMenuScene calls the builders in turn and gathers their objects into the NewGame
 * component, which is then handed to the progress service, so the loading, language, continue and
 * new-game parts are all reached through that one link. Of these parts only the loading indicator
 * begins visible. The reset dialog acts on the same progress object, while the save notice sits
 * outside the menu canvas so that it can outlive the scene.
 */
#include "scenes/boot/BootMenuScene.h"

#include <string>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiFactory.h"
#include "game/GameInfo.h"
#include "game/core/boot/AotTypeEnforcer.h"
#include "game/core/boot/CoroutinesContainer.h"
#include "game/core/boot/NewGame.h"
#include "game/core/boot/QuitGame.h"
#include "game/core/boot/SaveNoticeView.h"
#include "game/core/boot/StartGameScript.h"
#include "game/core/progress/ProcessingProgress.h"
#include "game/core/progress/SaveNotice.h"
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
#include "scenes/boot/SaveEditorPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/tutorial/TownTutorial.h"

namespace scenes {
namespace {

using Corvane::Core::Progress::ProcessingProgress;
using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::TextStyle;
using engine::World;

struct Services {
    Corvane::Core::Progress::ProcessingProgress* progress = nullptr;
};

// Creates each service on an object of its own, except the two publish modules, which share the
// bridge's object. Progress comes last, so the other services already exist when its component is
// added.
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
    // Rects count from the parent's corner: centre 200 is half of the area's width of 400, and the
    // 72 high spinner spans y 14 to 86, clear of the text that starts at 100.
    spinner.rect = Rect::centered({200, 50}, 72, 72);
    spinner.color = Look::kEmber;
    kit::text(loading, "Status", {0, 100, 400, 32}, "menu_loading", Look::style(TextRole::Note));
    return loading;
}

// Returns the hidden panel with one button for each language. Each button carries a SelectLanguage
// with its locale id and its glow, and the LanguagePanel on the panel keeps them all in one list.
GameObject& buildLanguagePanel(GameObject& root) {
    using Project::UI::Core::Localization::LanguagePanel;
    using Project::UI::Core::Localization::SelectLanguage;
    const Rect area{390, 376, 500, 150};
    GameObject& panelObject = kit::plate(root, "selectLanguage", area).gameObject();
    kit::text(panelObject, "Heading", {0, 10, area.w, 34}, "menu_choose_language",
              Look::style(TextRole::Note, Look::kMuted));

    auto& languages = panelObject.addComponent<LanguagePanel>();
    struct Choice {
        const char* name;
        const char* key;
        const char* code;
        int localeId;
    };
    const Choice choices[] = {{"English", "language_en", "EN", 0}, {"Russian", "language_ru", "RU", 1}};
    // The count 2 has to match the entries of choices, because the loop runs over the cells and
    // reads choices at the same index. Two cells of 210 and a gap of 20 take 440 of the 500
    // available.
    const auto cells = engine::Layout::row({0, 50, area.w, 84}, {210, 72}, 2, 20);
    for (size_t i = 0; i < cells.size(); ++i) {
        const Choice& c = choices[i];
        const Rect r = cells[i];
        // The cap glows behind the button of the language in use.
        engine::Image& cap =
            kit::plate(panelObject, std::string("cap_") + c.code, engine::Layout::outset(r, 5), Look::kGo, 16);
        // The cap reaches 5 beyond the button on each side, 220 by 82 behind 210 by 72, and must
        // not catch presses on that rim.
        cap.raycastTarget = false;
        engine::Button& button = kit::button(panelObject, c.name, r, c.key, Look::kQuiet, 26);
        // A badge with the language code, so the choice reads even before the tables load.
        TextStyle badge = Look::style(TextRole::Small, Look::kEmber, engine::TextAlign::Left);
        badge.bold = true;
        kit::label(button.gameObject(), "Code", {10, 4, 40, 20}, c.code, badge);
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
// fits the fresh record. The confirmation is a modal panel: Esc, the close control and
// "Keep" leave the save alone.
void buildReset(GameObject& root, ProcessingProgress* progress) {
    engine::Button& open =
        kit::button(root, "ResetProgress", {24, 656, 230, 44}, "menu_reset_progress", Look::kQuiet, 18);
    kit::ModalSpec options;
    options.width = 520;
    options.bindingName = "ResetPanel";
    const kit::Modal dialog = kit::modal(root, "ResetConfirm", options);
    kit::text(*dialog.body, "Question", {0, 0, options.width, 96}, "menu_reset_confirm", Look::style(TextRole::Body));
    GameObject& choices = kit::row(*dialog.body, "Choices").gameObject();
    engine::Button& yes = kit::button(choices, "ResetYes", {0, 0, 220, 64}, "menu_yes", Look::kDanger, 24);
    engine::Button& no = kit::button(choices, "ResetNo", {0, 0, 220, 64}, "menu_no", Look::kQuiet, 24);

    kit::bindOpen(open, *dialog.panel);
    if (progress) {
        // Bound in the order they are meant to run: were NewGame first, the menu would be picked
        // from the record about to be erased.
        engine::bind<&ProcessingProgress::ResetData>(yes, *progress);
        engine::bind<&ProcessingProgress::NewGame>(yes, *progress);
    }
    kit::bindClose(yes, *dialog.panel);
    kit::bindClose(no, *dialog.panel);
}

// The notice about the save (set aside, or progress that cannot be saved): a panel of its own
// layer, kept for the whole run so that a save failing later is told where the player is.
void buildSaveNotice(World& world) {
    GameObject& holder = world.createObject("SaveNoticeLayer");
    kit::ModalSpec options;
    options.titleKey = "save_notice_title";
    options.width = 680;
    options.layer = 300;
    const kit::Modal dialog = kit::modal(holder, "SaveNotice", options);
    engine::Label& message = kit::text(*dialog.body, "Message", {0, 0, options.width, 112},
                                       Corvane::Core::Progress::SaveNotice::kSetAside, Look::style(TextRole::Body));
    TextStyle detailStyle = Look::style(TextRole::Small, Look::kMuted);
    engine::Label& detail = kit::label(*dialog.body, "Detail", {0, 0, options.width, 56}, "", detailStyle);
    engine::Button& ok = kit::button(*dialog.body, "Ok", {0, 0, 220, 64}, "save_notice_ok", Look::kAction, 24);
    kit::bindClose(ok, *dialog.panel);

    auto& view = holder.addComponent<SaveNoticeView>();
    view.panel = dialog.panel;
    // The message is a translated text, so the view is given its LocalizedLabel; the detail is
    // made from a plain string, so the view is given the label itself.
    view.message = message.gameObject().getComponent<Project::UI::Core::Localization::LocalizedLabel>();
    view.detail = &detail;
    // Keeping the holder keeps the dialog and the view with it, as both hang on it. It is made
    // without a parent for this: under the menu canvas it would belong to an object that goes with
    // the scene.
    world.dontDestroyOnLoad(holder);
}

}  // namespace

// Services come first, since the progress pointer is needed both for the link to the menu and for
// the reset dialog. The rects are laid out for a canvas 1280 wide.
void buildBootMenuScene(World& world) {
    Services services = buildServices(world);

    GameObject& root = SceneLook::canvasWithBackdrop(world, "MenuCanvas");
    kit::text(root, "Title", {0, 120, 1280, 150}, "game_title", Look::style(TextRole::Display))
        .setText(game::GameInfo::kTitle);
    kit::plate(root, "TitleRule", Rect::centered({640, 282}, 360, 6), Look::kEmber, 3).raycastTarget = false;
    TextStyle tagline = Look::style(TextRole::Note, Look::kMuted);
    tagline.size = 28;
    tagline.wrap = false;
    kit::text(root, "Tagline", {0, 300, 1280, 40}, "menu_tagline", tagline);

    GameObject& menuObject = world.createObject("NewGame", &root);
    auto& menu = menuObject.addComponent<NewGame>();
    auto& startScript = menuObject.addComponent<StartGameScript>();

    GameObject& loading = buildLoading(world, root);
    GameObject& languagePanel = buildLanguagePanel(root);

    engine::Button& newGameButton =
        kit::button(root, "newGameButton", Rect::centered({640, 600}, 320, 78), "menu_play", Look::kAction, 30);
    engine::bind<&NewGame::ChekStart>(newGameButton, menu);
    // The start buttons begin hidden because the parts share screen room: loading covers y 440 to
    // 590, the language panel 376 to 526, continue 461 to 539 and new game 561 to 639. Continue
    // and the language panel overlap, so only one of them can be shown at a time.
    newGameButton.gameObject().setActive(false);

    engine::Button& continueButton =
        kit::button(root, "continueButton", Rect::centered({640, 500}, 320, 78), "menu_continue", Look::kGo, 30);
    engine::bind<&StartGameScript::ChekStart>(continueButton, startScript);
    continueButton.gameObject().setActive(false);

    // On a first launch the lesson of the tutorial scene is one tap away, centred under the new
    // game (the language panel's room starts at x 390, y 376; the corners hold Reset and Quit).
    engine::Button& howTo =
        kit::button(languagePanel, "HowToPlay", {135, 280, 230, 44}, "menu_how_to_play", Look::kQuiet, 20);
    // As a child of the language panel the button shows and hides with it. Its rect adds to the
    // panel's corner: x 390 + 135 + half of 230 gives 640, the middle of the screen, and y 376 +
    // 280 gives 656, level with the reset.
    engine::bind<&StartGameScript::ChekStart>(howTo, startScript);

    menu.loading = &loading;
    menu.newGameButton = &newGameButton.gameObject();
    menu.continueButton = &continueButton.gameObject();
    menu.selectLanguage = &languagePanel;
    // Linked after the menu's four objects are set, so that progress is not given a menu with
    // missing parts.
    services.progress->newGame = &menu;

    buildReset(root, services.progress);
    buildSaveEditor(root);
    buildSaveNotice(world);
#if !defined(__ANDROID__)
    // On the desktop the game can be left from its own menu, opposite the reset.
    engine::Button& quit = kit::button(root, "Quit", {1026, 656, 230, 44}, "menu_quit", Look::kQuiet, 18);
    // The right edge, 1026 + 230 = 1256, leaves the same margin of 24 that the reset has on the
    // left. QuitGame sits on the button's own object.
    engine::bind<&QuitGame::Quit>(quit, quit.gameObject().addComponent<QuitGame>());
#endif

    kit::label(root, "Version", {0, 12, 1280 - 24, 24}, std::string("v") + game::GameInfo::kVersion,
               Look::style(TextRole::Small, Look::kFaint, engine::TextAlign::Right));
}

}  // namespace scenes
