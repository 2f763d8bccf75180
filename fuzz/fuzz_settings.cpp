// Fuzz target: the settings readers: a settings file (the save folder's settings.txt and the
// defaults file assets/settings/ads.txt), the check of each setting's value, and the lookups
// of the ad service's numbers, flags and revenue from a defaults file holding the input.
// Besides not crashing: every entry read has a name the command line accepts, a value that
// passes the check is read within its range, and messages are one line.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/automation/CommandLine.h"
#include "engine/automation/SettingsText.h"
#include "game/services/GameSettings.h"
#include "game/services/mediation/MediationSettings.h"

namespace {

std::string gFile;

void removeFile() {
    std::remove(gFile.c_str());
}

const std::string& defaultsFile() {
    if (gFile.empty()) {
        char pattern[] = "/tmp/lastline-fuzz-settings-XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd < 0) std::abort();
        ::close(fd);
        gFile = pattern;
        std::atexit(removeFile);
        engine::Log::setEcho(false);
    }
    return gFile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::SettingsText parsed = engine::SettingsText::parse(text);
    for (const auto& [name, value] : parsed.entries) {
        if (!engine::CommandLine::parseSetting(name + "=" + value)) std::abort();
        const game::GameSettings::Check check = game::GameSettings::check(name, value);
        if (check.verdict == game::GameSettings::Verdict::Ok) {
            if (!check.message.empty()) std::abort();
        } else if (check.message.empty() || check.message.find('\n') != std::string::npos) {
            std::abort();
        }
    }
    for (const auto& problem : parsed.problems)
        if (problem.line < 1) std::abort();

    {
        std::ofstream out(defaultsFile(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    using S = game::mediation::MediationSettings;
    S::setDefaultsFile(defaultsFile());
    const float rate = S::number(S::kFillRate, 1, 0, 1);
    if (!(rate >= 0 && rate <= 1)) std::abort();
    const float video = S::number(S::kVideoSeconds, 10, 0.05f, 600);
    if (!(video >= 0.05f && video <= 600)) std::abort();
    (void)S::flag(S::kFailShow);
    if (const auto revenue = S::revenue(0.01); revenue && !(*revenue >= 0 && std::isfinite(*revenue))) std::abort();
    (void)S::text(S::kAppKey);
    S::setDefaultsFile("");
    engine::Log::clear();
    return 0;
}
