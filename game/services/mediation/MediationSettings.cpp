/*
 * Resolves ad settings by name, first from the running world, then from a defaults file that is
 * read on the first lookup needing it and kept in memory. text() does this search, and number(),
 * flag() and revenue() interpret the string it returns, with their own rule for unset or malformed
 * values.
 */
#include "game/services/mediation/MediationSettings.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/AssetFolder.h"
#include "engine/Log.h"
#include "engine/core/World.h"

namespace game::mediation {
namespace {

// Text of whitespace alone becomes empty, which the lookups treat as unset.
std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string defaultPath() {
    return engine::assetFolder() + "/settings/ads.txt";
}

struct Defaults {
    std::string path = defaultPath();
    bool loaded = false;
    std::map<std::string, std::string> values;
    std::set<std::string> reported;  // malformed texts already logged
};

Defaults& defaults() {
    static Defaults d;
    return d;
}

// "name=value" lines, "#" comments; a line without "=" is logged and skipped.
void load(Defaults& d) {
    // Set before the file is opened, so an unreadable file is logged once and not retried at each
    // lookup.
    d.loaded = true;
    d.values.clear();
    if (d.path.empty()) return;
    std::ifstream in(d.path);
    if (!in) {
        engine::Log::error("ad settings: cannot read " + d.path + "; built-in defaults apply");
        return;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        const size_t eq = t.find('=');
        if (eq == std::string::npos || eq == 0) {
            engine::Log::error(d.path + " line " + std::to_string(number) + ": expected name=value; skipped");
            continue;
        }
        // Only the first "=" splits the line, so a value may contain more of them. A repeated name
        // keeps its last value.
        d.values[trim(t.substr(0, eq))] = trim(t.substr(eq + 1));
    }
}

std::optional<double> parseNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be consumed: "0.5s" stops at the "s" and is refused. The errno test
    // refuses values out of double's range, and isfinite refuses "inf" and "nan".
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

void reportMalformed(const std::string& name, const std::string& text) {
    Defaults& d = defaults();
    if (!d.reported.insert(name + "=" + text).second) return;
    engine::Log::error("ad settings: " + name + " = \"" + text + "\" is not a number; the default applies");
}

}  // namespace

std::string MediationSettings::text(const std::string& name) {
    if (engine::World* w = engine::World::currentOrNull()) {
        // A blank world value falls through to the defaults file, so it cannot be used to blank
        // out a default.
        std::string v = trim(w->setting(name));
        if (!v.empty()) return v;
    }
    Defaults& d = defaults();
    if (!d.loaded) load(d);
    auto it = d.values.find(name);
    return it == d.values.end() ? std::string() : it->second;
}

float MediationSettings::number(const std::string& name, float fallback, float lo, float hi) {
    const std::string t = text(name);
    if (t.empty()) return fallback;
    const std::optional<double> v = parseNumber(t);
    if (!v) {
        reportMalformed(name, t);
        return fallback;
    }
    const float f = static_cast<float>(*v);
    // With a range of 0 to 1, a text of "1.5" gives 1. The fallback is returned above as it is,
    // without clamping.
    return f < lo ? lo : (f > hi ? hi : f);
}

bool MediationSettings::flag(const std::string& name) {
    const std::string t = text(name);
    return t == "1" || t == "true" || t == "yes" || t == "on";
}

std::optional<double> MediationSettings::revenue(double fallback) {
    const std::string t = text(kRevenue);
    if (t.empty()) return fallback;
    // Tested before parsing, because "none" means an impression without revenue, whereas an unset
    // or malformed value gives the fallback.
    if (t == "none") return std::nullopt;
    const std::optional<double> v = parseNumber(t);
    if (!v) {
        reportMalformed(kRevenue, t);
        return fallback;
    }
    return *v < 0 ? 0.0 : *v;
}

void MediationSettings::setDefaultsFile(std::string path) {
    Defaults& d = defaults();
    d.path = std::move(path);
    // Forces a fresh read at the next lookup. The reported set is kept, so a malformed text
    // already logged stays quiet even when the new file repeats it.
    d.loaded = false;
    d.values.clear();
}

void MediationSettings::resetDefaultsFile() {
    setDefaultsFile(defaultPath());
}

}  // namespace game::mediation
