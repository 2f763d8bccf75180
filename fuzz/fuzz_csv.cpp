// Fuzz target: the string-table CSV reader. Any bytes must give a table whose entries each
// hold one text per language.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/localization/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view csv(reinterpret_cast<const char*>(data), size);
    using Project::Core::Localization::StringTable;
    const StringTable table = StringTable::parse(csv, "fuzz");
    for (const auto& [key, texts] : table.entries()) {
        if (key.empty() || texts.size() != table.languages().size()) std::abort();
        for (std::size_t language = 0; language < texts.size(); ++language) {
            if (table.find(key, language) != &texts[language]) std::abort();
        }
    }
    return 0;
}
