/*
 * Validates settings by name and value against the single table kKnown. check() finds the entry,
 * trims the value and lets fits() judge it by the entry's form; on failure expected() and range()
 * word the message from the same entry, so limits and message cannot drift apart. A new form needs
 * a case in both fits() and expected(), which otherwise end in a rejection and an empty
 * description.
 */
#include "game/services/GameSettings.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/platform/WindowSettings.h"
#include "game/services/mediation/MediationSettings.h"

namespace game {
namespace {

using S = mediation::MediationSettings;

enum class Form { Text, Number, WholeNumber, Flag, RevenueOrNone };

// Both bounds are inclusive. Text and Flag entries leave them at 0, and fits() does not read them
// there.
struct Known {
    const char* name;
    Form form;
    double lo = 0;
    double hi = 0;
};

// Names must be unique, since check() decides on the first match. The order shows in names() and
// in the message for an unknown setting.
const Known kKnown[] = {
    {S::kAppKey, Form::Text},
    {S::kFillRate, Form::Number, 0, 1},
    {S::kLoadSeconds, Form::Number, 0, 600},
    {S::kInitSeconds, Form::Number, 0, 600},
    {S::kVideoSeconds, Form::Number, 0.05, 600},
    {S::kFailShow, Form::Flag},
    {S::kRevenue, Form::RevenueOrNone, 0, 1000},
    {S::kSeed, Form::WholeNumber, 0, 4.0e9},
    {"analytics_status", Form::Text},
    {engine::WindowSettings::kWidth, Form::WholeNumber, engine::WindowSettings::kMinSide,
     engine::WindowSettings::kMaxSide},
    {engine::WindowSettings::kHeight, Form::WholeNumber, engine::WindowSettings::kMinSide,
     engine::WindowSettings::kMaxSide},
    {engine::WindowSettings::kFullscreen, Form::Flag},
    // The save editor panel of the start menu (scenes/boot/SaveEditorPanel).
    {"editor", Form::Flag},
    // The limits of the novice player (scenes/battle/NoviceHand), with the ranges it takes.
    {"novice_notice_seconds", Form::Number, 0, 5},
    {"novice_aim_error", Form::Number, 0, 0.5},
    {"novice_aim_correct_seconds", Form::Number, 0, 5},
    {"novice_burst_shots", Form::Number, 1, 100},
    {"novice_burst_pause_seconds", Form::Number, 0, 5},
    {"novice_lull_seconds", Form::Number, 0, 60},
    {"novice_thumb_seconds", Form::Number, 0, 5},
    {"novice_thumb_reach", Form::Number, 0.1, 1},
};

// Strips spaces and tabs only, so " 0.5" becomes "0.5". An all-blank value becomes empty, which
// every form rejects.
std::string_view trim(std::string_view s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

std::optional<double> number(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // strtod needs a terminating zero, which a string_view does not promise.
    const std::string copy(text);
    // strtod sets errno on a range error but never clears it, so an old error would reject a good
    // number.
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // The whole text must be consumed, so "0.5s" fails at the "s". errno catches overflow such as
    // "1e999", and isfinite() turns away "inf" and "nan", which strtod accepts.
    if (errno != 0 || end != copy.c_str() + copy.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string range(const Known& k) {
    auto show = [](double v) {
        std::string t = std::to_string(v);
        // to_string gives six decimals: "0.050000" becomes "0.05", while "600.000000" becomes
        // "600." and then loses its point. The point stops the search, so the zeros of 600 itself
        // survive.
        t.erase(t.find_last_not_of('0') + 1);
        if (!t.empty() && t.back() == '.') t.pop_back();
        return t;
    };
    return show(k.lo) + " to " + show(k.hi);
}

bool fits(const Known& k, std::string_view v) {
    switch (k.form) {
        case Form::Text:
            return !v.empty();
        case Form::Flag:
            // The comparison is exact, so "True" or "ON" is rejected.
            return v == "0" || v == "1" || v == "true" || v == "false" || v == "yes" || v == "no" || v == "on" ||
                   v == "off";
        case Form::WholeNumber: {
            unsigned long long n = 0;
            // Parsing into an unsigned type accepts no sign, so "-1" and "+5" fail; "1.5" stops at
            // the point and fails the end test, and a number too large for the type sets ec.
            const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            return !v.empty() && ec == std::errc() && ptr == v.data() + v.size() && static_cast<double>(n) >= k.lo &&
                   static_cast<double>(n) <= k.hi;
        }
        case Form::RevenueOrNone:
            // Any other text must pass as a number within the same entry's bounds.
            if (v == "none") return true;
            [[fallthrough]];
        case Form::Number: {
            const std::optional<double> n = number(v);
            return n && *n >= k.lo && *n <= k.hi;
        }
    }
    return false;
}

std::string expected(const Known& k) {
    switch (k.form) {
        case Form::Text:
            return "a text that is not empty";
        case Form::Flag:
            return "1 or 0 (true/false, yes/no, on/off)";
        case Form::WholeNumber:
            return "a whole number from " + range(k);
        case Form::RevenueOrNone:
            return "a number from " + range(k) + " or none";
        case Form::Number:
            return "a number from " + range(k);
    }
    return {};
}

}  // namespace

GameSettings::Check GameSettings::check(std::string_view name, std::string_view value) {
    for (const Known& k : kKnown) {
        if (name != k.name) continue;
        const std::string_view v = trim(value);
        if (fits(k, v)) return {};
        // Quotes the value untrimmed, so the message shows exactly what was given.
        return {Verdict::Malformed, std::string(name) + " needs " + expected(k) + ", got '" + std::string(value) + "'"};
    }
    std::string known;
    for (const Known& k : kKnown) known += (known.empty() ? "" : ", ") + std::string(k.name);
    return {Verdict::Unknown, "unknown setting '" + std::string(name) + "' (known: " + known + ")"};
}

std::vector<std::string> GameSettings::names() {
    std::vector<std::string> out;
    for (const Known& k : kKnown) out.emplace_back(k.name);
    return out;
}

}  // namespace game
