/*
 * Runs GameSettings::check over a table of name and value pairs and compares each verdict, then
 * pins the wording of two messages. The name decides first: a misspelt name is Unknown even when
 * its value would suit the right one. No world is set up, because check is a static function that
 * is handed both strings.
 */
#include "game/services/GameSettings.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using V = GameSettings::Verdict;

TEST(GameSettingsTest, EachKnownSettingTakesItsFormOnly) {
    struct Case {
        const char* name;
        const char* value;
        V verdict;
    };
    // Limits are tried from both sides: the fill rate takes 0 and 1 but not 1.5, and the aim error
    // takes 0.2 but not 0.7. Spaces around a number are accepted, while "nan" is refused although
    // common float parsers read it.
    const Case cases[] = {
        {"ads_fill_rate", "0", V::Ok},
        {"ads_fill_rate", " 1 ", V::Ok},
        {"ads_fill_rate", "0.25", V::Ok},
        {"ads_fill_rate", "abc", V::Malformed},
        {"ads_fill_rate", "1.5", V::Malformed},
        {"ads_fill_rate", "", V::Malformed},
        {"ads_fill_rate", "nan", V::Malformed},
        {"ads_video_seconds", "0", V::Malformed},
        {"ads_video_seconds", "12", V::Ok},
        {"ads_load_seconds", "-1", V::Malformed},
        {"ads_fail_show", "yes", V::Ok},
        {"ads_fail_show", "2", V::Malformed},
        {"ads_revenue", "none", V::Ok},
        {"ads_revenue", "0.01", V::Ok},
        {"ads_revenue", "-0.01", V::Malformed},
        {"ads_seed", "42", V::Ok},
        {"ads_seed", "4.5", V::Malformed},
        {"ads_seed", "-1", V::Malformed},
        {"ads_app_key", "anything", V::Ok},
        {"ads_app_key", "", V::Malformed},
        {"analytics_status", "Unavailable", V::Ok},
        {"window_width", "1600", V::Ok},
        {"window_height", "100", V::Malformed},
        {"window_fullscreen", "1", V::Ok},
        {"editor", "1", V::Ok},
        {"novice_aim_error", "0.2", V::Ok},
        {"novice_aim_error", "0.7", V::Malformed},
        {"ads_fil_rate", "0.5", V::Unknown},
        {"", "1", V::Unknown},
    };
    for (const Case& c : cases) {
        const GameSettings::Check check = GameSettings::check(c.name, c.value);
        EXPECT_EQ(check.verdict, c.verdict) << c.name << "=" << c.value;
        // A refused setting has to name itself in the message. The row with the empty name passes
        // this trivially, as finding an empty string gives position 0.
        if (c.verdict != V::Ok) {
            EXPECT_NE(check.message.find(c.name), std::string::npos) << check.message;
        }
    }
}

TEST(GameSettingsTest, MessagesSayWhatIsExpected) {
    EXPECT_EQ(GameSettings::check("ads_fill_rate", "abc").message,
              "ads_fill_rate needs a number from 0 to 1, got 'abc'");
    const std::string unknown = GameSettings::check("ads_fil_rate", "1").message;
    EXPECT_NE(unknown.find("unknown setting 'ads_fil_rate'"), std::string::npos);
    // The misspelt name has a single l, so this search cannot match the echoed input and succeeds
    // only on the list of known names.
    EXPECT_NE(unknown.find("ads_fill_rate"), std::string::npos) << "the known names are listed";
}

}  // namespace
}  // namespace game
