/*
 * Carries the window's size and mode between the settings file and PlatformOptions. apply() reads
 * values through a callback and checks them before they replace what the options hold. save()
 * reads the file as lines, rewrites those it knows, appends those missing, and swaps the result in
 * through a temporary file.
 */
#include "engine/platform/WindowSettings.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

// The whole text must be a number within the limits: "1280px", " 1280" and an empty text fail, as
// does 319, while 320 passes.
std::optional<int> side(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end) return std::nullopt;
    if (v < WindowSettings::kMinSide || v > WindowSettings::kMaxSide) return std::nullopt;
    return v;
}

// Carriage returns count as blank, so names in a file with Windows line ends still match.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

}  // namespace

void WindowSettings::apply(const std::function<std::string(const std::string&)>& setting, bool sizeGiven,
                           bool fullscreenGiven, PlatformOptions& options) {
    if (!sizeGiven) {
        const std::string w = setting(kWidth), h = setting(kHeight);
        const std::optional<int> width = side(w), height = side(h);
        // Width and height count only as a pair, so one bad side drops both; with neither kept,
        // the options stay as they are without a message.
        if (width && height) {
            options.windowWidth = *width;
            options.windowHeight = *height;
        } else if (!w.empty() || !h.empty()) {
            Log::error("settings: the kept window size " + w + "x" + h + " is not a size; the default is used");
        }
    }
    if (!fullscreenGiven) {
        const std::string f = setting(kFullscreen);
        if (f == "1") options.fullscreen = true;
        if (f == "0") options.fullscreen = false;
    }
}

bool WindowSettings::save(const std::string& path, const WindowState& state, std::string& error) {
    const std::map<std::string, std::string> values = {{kWidth, std::to_string(state.width)},
                                                       {kHeight, std::to_string(state.height)},
                                                       {kFullscreen, state.fullscreen ? "1" : "0"}};
    std::vector<std::string> lines;
    if (std::ifstream in(path); in) {
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    } else {
        lines.push_back("# Settings of this save folder, one name=value a line.");
    }
    std::map<std::string, bool> written;
    for (std::string& line : lines) {
        const std::string t = trim(line);
        const size_t eq = t.find('=');
        if (t.empty() || t.front() == '#' || eq == std::string::npos) continue;
        const auto it = values.find(trim(t.substr(0, eq)));
        if (it == values.end()) continue;
        // A name written twice keeps one line, with the value of now.
        line = written[it->first] ? std::string() : it->first + "=" + it->second;
        written[it->first] = true;
    }
    for (const auto& [name, value] : values)
        if (!written[name]) lines.push_back(name + "=" + value);

    std::ostringstream text;
    bool lastEmpty = false;
    for (const std::string& line : lines) {
        // Runs of empty lines shrink to one, which also takes up the gaps left by repeated names.
        if (line.empty() && lastEmpty) continue;
        text << line << '\n';
        lastEmpty = line.empty();
    }
    // Written beside the target, so that the rename stays within one folder and swaps the whole
    // file at once.
    const std::string temp = path + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text.str();
        // Flushed before the test, so that an error still waiting in the buffer shows up here.
        out.flush();
        if (!out) {
            error = "cannot write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Built before remove() overwrites ec.
        error = "cannot replace " + path + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
