// MediationSettings: the settings of the local ad mediation service (fill rate, timings,
// failures, the app key). A value comes from the running world's settings (World::setting:
// the save folder's settings.txt and --set on the command line), else from the defaults file
// assets/settings/ads.txt, else from the fallback the caller gives. The app key has no
// fallback in code.
#pragma once

#include <optional>
#include <string>

namespace game::mediation {

class MediationSettings {
public:
    static constexpr const char* kAppKey = "ads_app_key";
    static constexpr const char* kFillRate = "ads_fill_rate";
    static constexpr const char* kLoadSeconds = "ads_load_seconds";
    static constexpr const char* kInitSeconds = "ads_init_seconds";
    static constexpr const char* kVideoSeconds = "ads_video_seconds";
    static constexpr const char* kFailShow = "ads_fail_show";
    static constexpr const char* kRevenue = "ads_revenue";
    static constexpr const char* kSeed = "ads_seed";

    // The setting's text, trimmed; empty when neither the world nor the defaults file sets it.
    static std::string text(const std::string& name);
    // A number within [lo, hi]; `fallback` when unset. A value that is not a number is logged
    // (once per text) and the fallback used; a number outside the range is clamped.
    static float number(const std::string& name, float fallback, float lo, float hi);
    // "1", "true", "yes" and "on" are true; anything else, or unset, is false.
    static bool flag(const std::string& name);
    // The revenue of one impression in US dollars: absent for "none", else the number
    // (at least 0), `fallback` when unset.
    static std::optional<double> revenue(double fallback);

    // The defaults file (default: the game's assets/settings/ads.txt); an empty path turns
    // the defaults off. Read again at the next lookup (tests).
    static void setDefaultsFile(std::string path);
    // Back to the game's own defaults file.
    static void resetDefaultsFile();
};

}  // namespace game::mediation
