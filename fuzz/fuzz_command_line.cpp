// Fuzz target: the game's command line. The input is split into arguments at NUL bytes and
// line breaks; every split is parsed, and each argument is also read as a NAME=VALUE setting.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/automation/CommandLine.h"

namespace {
const std::vector<std::string> kScenes = {"boot", "tutorial", "first battle", "world map", "town", "battle"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\0' || c == '\n')
            args.emplace_back();
        else
            args.back() += c;
    }
    const engine::CommandLineResult r = engine::CommandLine::parse(args, kScenes);
    if (r.ok()) {
        const engine::LaunchOptions& o = r.options;
        if (o.scene < -1 || o.scene >= static_cast<int>(kScenes.size())) std::abort();
        if (o.windowWidth < 1 || o.windowHeight < 1) std::abort();
        if (o.headless && o.scriptFile.empty() && !o.help) std::abort();
    } else if (r.error.find('\n') != std::string::npos) {
        std::abort();  // errors are one line
    }
    for (const std::string& a : args) {
        if (const auto s = engine::CommandLine::parseSetting(a); s && s->first.empty()) std::abort();
    }
    return 0;
}
