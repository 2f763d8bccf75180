/*
 * Turns the text lines of a store listing into a CampaignRecord. fromStore cuts each line into
 * key, kind and value and picks a field by key; the helpers above it read whole integers,
 * slash-separated lists and the few JSON numbers needed. Unknown keys are skipped, so a field
 * whose key is absent keeps its default from the struct.
 */
#include "scenes/campaign/CampaignRecord.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace scenes {
namespace {

// The whole string must be one number: "12" gives 12, while "", "12x" and a value too big for int
// give nullopt.
std::optional<int> toInt(std::string_view s) {
    int v = 0;
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// A number counts only once its slash arrives, so "3/0/1/" gives 3, 0, 1 but "3/0/1" gives 3, 0.
// An empty or unreadable item becomes 0 and so keeps later items at their index.
std::vector<int> slashList(const std::string& text) {
    std::vector<int> items;
    std::string item;
    for (char c : text) {
        if (c != '/') {
            item += c;
            continue;
        }
        items.push_back(toInt(item).value_or(0));
        item.clear();
    }
    return items;
}

template <size_t N>
void fill(std::array<int, N>& into, const std::string& text) {
    // Surplus items are dropped, and slots beyond a short list keep what they held.
    const std::vector<int> items = slashList(text);
    for (size_t i = 0; i < N && i < items.size(); ++i) into[i] = items[i];
}

// The value of `"name":N` after `from` in compact JSON; -1 when missing.
int jsonInt(const std::string& json, const std::string& name, size_t from, size_t* at = nullptr) {
    const std::string key = "\"" + name + "\":";
    const size_t k = json.find(key, from);
    if (k == std::string::npos) return -1;
    size_t end = k + key.size();
    while (end < json.size() && (json[end] == '-' || (json[end] >= '0' && json[end] <= '9'))) ++end;
    // Moves only on a find, so a caller can pass it back as `from` to walk on through the text.
    if (at) *at = end;
    return toInt(std::string_view(json).substr(k + key.size(), end - k - key.size())).value_or(-1);
}

}  // namespace

bool CampaignRecord::finished(int stage) const {
    return std::find(tutorialStages.begin(), tutorialStages.end(), stage) != tutorialStages.end();
}

CampaignRecord CampaignRecord::fromStore(const std::vector<std::string>& lines) {
    CampaignRecord r;
    for (const std::string& line : lines) {
        const size_t a = line.find(' ');
        if (a == std::string::npos) continue;
        const size_t b = line.find(' ', a + 1);
        const std::string key = line.substr(0, a);
        // Only the first two spaces split the line, so a value may itself contain spaces.
        const std::string kind = line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        const std::string value = b == std::string::npos ? std::string() : line.substr(b + 1);
        const int n = kind == "int" ? toInt(value).value_or(0) : 0;
        if (key == "Money")
            r.money = n;
        else if (key == "Tickets")
            r.tickets = n;
        else if (key == "Gas")
            r.gas = n;
        else if (key == "BarricadHp")
            r.hp = n;
        else if (key == "upgrade_barricade")
            r.barricadeLevel = std::max(1, n);
        else if (key == "People")
            r.people = n;
        else if (key == "Location")
            r.location = std::clamp(n, 0, kTowns - 1);
        else if (key == "Ferst_launch")
            r.firstLaunch = n;
        else if (key == "Traps")
            fill(r.traps, value);
        else if (key == "Weapon")
            fill(r.owned, value);
        else if (key == "UpgradeWeapon")
            fill(r.upgrades, value);
        else if (key == "ChoseWeapon")
            fill(r.loadout, value);
        else if (key == "Traps_position")
            r.trapPlan = value;
        else if (key == "People_position")
            r.squadPlan = value;
        else if (key.size() >= 2 && key[0] == 'b' && toInt(key.substr(1))) {
            // Takes b1 to b10, the number being the index; slot 0 stays 0.
            const int w = *toInt(key.substr(1));
            if (w >= 1 && w <= 10) r.cartridges[static_cast<size_t>(w)] = n;
        } else if (key == "locationsProgress") {
            size_t at = 0;
            for (;;) {
                // The quote in the searched key keeps "Id" from matching inside "UnlockLevelId".
                // Each find moves `at` forward, so the loop ends when no Id is left.
                const int id = jsonInt(value, "Id", at, &at);
                if (id < 0) break;
                const int unlocked = jsonInt(value, "UnlockLevelId", at, &at);
                // A missing UnlockLevelId comes back as -1 and is stored as 0.
                if (id < kTowns) r.unlocked[static_cast<size_t>(id)] = std::max(0, unlocked);
            }
        } else if (key == "tutorialProgress") {
            std::string item;
            // The added comma closes a number that ends the text: "1,12" gives 1 and 12.
            for (char c : value + ",") {
                if (c >= '0' && c <= '9') {
                    item += c;
                } else if (!item.empty()) {
                    r.tutorialStages.push_back(toInt(item).value_or(0));
                    item.clear();
                }
            }
        }
    }
    if (r.owned[0] == 0) r.owned[0] = 1;  // the basic weapon is always at hand
    return r;
}

}  // namespace scenes
