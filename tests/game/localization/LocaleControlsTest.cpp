// The town's language list and the language item: the saved language shown without a save,
// a pick applied and saved, and an item that reports every press.
#include <gtest/gtest.h>

#include "game/localization/LocaleDropdown.h"
#include "game/localization/LocaleItem.h"
#include "support/BootFixture.h"

using Project::Core::Localization::StringTableService;
using Project::UI::Core::Localization::LocaleDropdown;
using Project::UI::Core::Localization::LocaleItem;
using testsupport::BootFixture;

namespace {

TEST(LocaleDropdown, ShowsTheSavedLanguageSilentlyAndSavesAPick) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    f.progress().LocaleId() = 1;
    auto& list = f.world->createObject("languages").addComponent<LocaleDropdown>();
    list.options = {"English", "Русский"};
    list.Initialize();
    EXPECT_EQ(list.value(), 1);
    EXPECT_EQ(StringTableService::instance().selectedLocale(), 1);
    EXPECT_FALSE(f.store().has("LocaleId")) << "opening the list applies the language without a save";

    list.setValue(0);
    EXPECT_EQ(f.store().getInt("LocaleId"), 0);
    EXPECT_EQ(f.store().getString("localProgress"), "yes");
    EXPECT_EQ(StringTableService::instance().selectedLocale(), 0);
}

TEST(LocaleItem, ReportsEveryPressAlsoWhenAlreadyOn) {
    BootFixture f;
    ASSERT_TRUE(f.boot());
    auto& item = f.world->createObject("item").addComponent<LocaleItem>();
    int selected = 0;
    item.onSelect = [&] { ++selected; };
    item.press();
    EXPECT_TRUE(item.isOn());
    item.setIsOn(true);
    item.press();
    EXPECT_EQ(selected, 2);
}

}  // namespace
