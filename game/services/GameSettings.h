// GameSettings: the settings the game knows (those of the service stand-ins), with the form
// each value must have. The command line refuses a malformed value and warns about a name
// it does not know; the settings file skips (and logs) such lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class GameSettings {
public:
    enum class Verdict { Ok, Unknown, Malformed };
    struct Check {
        Verdict verdict = Verdict::Ok;
        std::string message;  // one line, for Unknown and Malformed
    };

    static Check check(std::string_view name, std::string_view value);
    static std::vector<std::string> names();
};

}  // namespace game
