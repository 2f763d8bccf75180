// Fuzz target: the automation script parser and the preset entry reader (scripts and presets
// are text files handed to the game on its command line). Checks the parser's promises too:
// a faulty script has no commands and names a line inside the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/automation/Script.h"
#include "engine/automation/StoreEntryText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Script script = engine::Script::parse(text);
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    if (!script.ok()) {
        if (!script.commands().empty() || script.errorLine() < 1 || static_cast<size_t>(script.errorLine()) > lines)
            std::abort();
    }
    int previous = 0;
    for (const engine::ScriptCommand& cmd : script.commands()) {
        if (cmd.line <= previous || cmd.count < 0) std::abort();
        previous = cmd.line;
    }

    size_t start = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) nl = text.size();
        std::string error;
        const auto entry = engine::StoreEntryText::parse(text.substr(start, nl - start), error);
        // What parses must print back to a line that parses to the same entry.
        if (entry) {
            const std::string line = engine::StoreEntryText::format(entry->first, entry->second);
            const auto again = engine::StoreEntryText::parse(line, error);
            if (!again || *again != *entry) {
                // A text value ending in "\r" loses it on the way back, as a CRLF file would.
                const auto* s = std::get_if<std::string>(&entry->second);
                if (!(s && !s->empty() && s->back() == '\r')) std::abort();
            }
        }
        start = nl + 1;
    }
    return 0;
}
