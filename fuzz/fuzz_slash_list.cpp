// Fuzz target: the readers of the record's list texts (slash lists, comma items,
// comma-terminated lists, numbers). Besides not crashing, what is read must write back to
// text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/core/progress/SlashList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const auto items = Helpers::readSlashItems(text);
    if (Helpers::readSlashItems(Helpers::writeSlashList(items)) != items) std::abort();

    const auto numbers = Helpers::readSlashInts(text);
    if (numbers.size() != items.size()) std::abort();
    if (Helpers::readSlashInts(Helpers::writeSlashList(numbers)) != numbers) std::abort();

    const auto fixed = Helpers::readSlashInts(text, 11, -1);
    if (fixed.size() != 11) std::abort();

    const int32_t value = Helpers::toInt(text);
    if (Helpers::toInt(std::to_string(value)) != value) std::abort();

    Helpers::readCommaInts(text);
    const auto houses = Helpers::readCommaTerminated(text);
    if (Helpers::readCommaTerminated(Helpers::writeCommaTerminated(houses)) != houses) std::abort();
    return 0;
}
