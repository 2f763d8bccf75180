/*
 * Translates script text into a list of commands without running them. Script::parse() cuts the
 * text into lines and gives each meaningful one to a LineParser, which splits it into words, picks
 * a helper by the first word and fills in one ScriptCommand. The helpers report failure by
 * returning a message, with an empty string for success. The first error drops the commands
 * gathered so far, so a script is accepted whole or not at all. Words are views into their line,
 * which lets free text be cut out with its inner spacing intact.
 */
#include "engine/automation/Script.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// `text` points into the line's own characters, so its start offset is text.data() minus the
// line's data(). A Word must not outlive that text.
struct Word {
    std::string_view text;
    size_t end = 0;  // offset just past the word in its line
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<Word> splitWords(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        // Trailing blanks leave i == start and add nothing, so a word is never empty and its
        // front() may be read. "tap 10 20" gives words ending at 3, 6 and 9.
        if (i > start) words.push_back({line.substr(start, i - start), i});
    }
    return words;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The text after word `index` (trimmed); empty when there is none.
std::string restAfter(std::string_view line, const std::vector<Word>& words, size_t index) {
    if (index >= words.size()) return {};
    // Cut from the line, not joined from words, so "type a  b" keeps both blanks between a and b.
    return std::string(trim(line.substr(words[index].end)));
}

std::optional<double> toNumber(std::string_view s) {
    double v = 0;
    const char* end = s.data() + s.size();
    // from_chars takes no leading "+"; accept it, scripts often write "stick +1 0".
    const char* begin = !s.empty() && s.front() == '+' ? s.data() + 1 : s.data();
    const auto [ptr, ec] = std::from_chars(begin, end, v);
    // from_chars also reads "inf" and "nan"; refusing them here lets callers rely on plain range
    // checks. Text left over after the number is an error too.
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> toInt(std::string_view s) {
    int v = 0;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, v);
    // "3.5" stops at the point and is refused, and a value too large for int is reported through
    // `ec`.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}

std::string quoted(std::string_view s) {
    // Built by appending: GCC 12 at -O3 takes "literal" + temporary for an overlapping copy.
    std::string out(1, '\'');
    out += s;
    out += '\'';
    return out;
}

bool isKnownKey(std::string_view k) {
    // Only lower-case letters match, so the caller lowers the name first.
    if (k.size() == 1) return (k[0] >= 'a' && k[0] <= 'z') || (k[0] >= '0' && k[0] <= '9');
    static const char* const kNamed[] = {
        "space", "escape", "return", "tab", "backspace", "up",  "down", "left", "right", "f1",  "f2",     "f3",  "f4",
        "f5",    "f6",     "f7",     "f8",  "f9",        "f10", "f11",  "f12",  "home",  "end", "delete", "back"};
    for (const char* n : kNamed)
        if (k == n) return true;
    return false;
}

std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool endsWithPng(const std::string& file) {
    // At least one character must stand before the extension; ".png" alone is no file name.
    if (file.size() < 5) return false;
    return lowerCase(std::string_view(file).substr(file.size() - 4)) == ".png";
}

// Parses one line; returns the error text ("" when fine).
class LineParser {
public:
    // Keeps a view of the line and a reference to the command, so both must outlive the parser.
    LineParser(std::string_view line, ScriptCommand& cmd) : line_(line), words_(splitWords(line)), cmd_(cmd) {}

    bool empty() const { return words_.empty(); }

    std::string parse() {
        // Needs at least one word; Script::parse() skips blank lines before it gets here.
        const std::string_view name = words_[0].text;
        using K = ScriptCommand::Kind;
        if (name == "wait") return parseWait();
        if (name == "frames") return parseFrames();
        if (name == "press") return parsePress();
        if (name == "press-name") return parseRest(K::PressName, "press-name needs a control's object name or path");
        if (name == "tap") return parsePoint(K::Tap);
        if (name == "down") return parsePoint(K::Down);
        if (name == "move") return parsePoint(K::Move);
        if (name == "up") return parseBare(K::Up);
        if (name == "stick") return parseStick();
        if (name == "key") return parseKey();
        if (name == "type") return parseRest(K::Type, "type needs the text to type into the focused field");
        if (name == "autoplay") return parseAutoplay();
        if (name == "screenshot") return parseScreenshot();
        if (name == "quit") return parseBare(K::Quit);
        if (name == "expect") return parseCheck(K::Expect);
        if (name == "until") return parseCheck(K::Until);
        // Must be set before parseQuery(), which reads the kind to know whether the query starts
        // at the first or the second word.
        cmd_.kind = K::Query;
        if (std::string e = parseQuery(words_.size(), cmd_.query); !e.empty()) {
            // The marker is swapped for a message that fits the place: "jump 3" reports the
            // unknown command 'jump', while other query errors pass through unchanged.
            if (e == kNotAQuery) return "unknown command " + quoted(name);
            return e;
        }
        return {};
    }

private:
    // A private marker among the error texts, compared by content, so no real message may read the
    // same.
    static constexpr const char* kNotAQuery = "not a query";

    std::string parseBare(ScriptCommand::Kind kind) {
        cmd_.kind = kind;
        if (words_.size() > 1) return std::string(words_[0].text) + " takes no arguments";
        return {};
    }

    std::string parseRest(ScriptCommand::Kind kind, const char* missing) {
        cmd_.kind = kind;
        cmd_.name = restAfter(line_, words_, 0);
        if (cmd_.name.empty()) return missing;
        return {};
    }

    std::string parseWait() {
        cmd_.kind = ScriptCommand::Kind::Wait;
        if (words_.size() != 2) return "wait needs one number of seconds";
        return seconds(words_[1].text, false);
    }

    // Reads S into cmd_.seconds / cmd_.count. `positive`: 0 is refused (an until budget).
    std::string seconds(std::string_view text, bool positive) {
        const std::optional<double> s = toNumber(text);
        if (!s) return "expected a number of seconds, got " + quoted(text);
        // A wait may be 0, but an until limit may not.
        if (*s < 0 || (positive && *s <= 0))
            return std::string("seconds must be ") + (positive ? "above 0" : "0 or more") + ", got " + quoted(text);
        if (*s > Script::kMaxSeconds)
            return "at most " + std::to_string(static_cast<int>(Script::kMaxSeconds)) + " seconds, got " + quoted(text);
        // Both forms are stored: 1.5 seconds also gives a count of 90 frames.
        cmd_.seconds = *s;
        cmd_.count = Script::framesFor(*s);
        return {};
    }

    std::string parseFrames() {
        cmd_.kind = ScriptCommand::Kind::Frames;
        if (words_.size() != 2) return "frames needs one whole number";
        const std::optional<int> n = toInt(words_[1].text);
        // The limit comes from the longest wait, so frames and wait share one maximum.
        const int maxFrames = Script::framesFor(Script::kMaxSeconds);
        if (!n || *n < 0 || *n > maxFrames)
            return "frames needs a whole number from 0 to " + std::to_string(maxFrames) + ", got " +
                   quoted(words_[1].text);
        cmd_.count = *n;
        return {};
    }

    std::string parsePress() {
        cmd_.kind = ScriptCommand::Kind::Press;
        cmd_.count = 1;
        size_t last = words_.size();
        // The optional last word "#K" is taken off before the name is read: "press Menu.Open #2"
        // gives the name "Menu.Open" and a count of 2. Without it the count stays 1.
        if (last >= 2 && words_.back().text.front() == '#') {
            const std::optional<int> k = toInt(words_.back().text.substr(1));
            if (!k || *k < 1) return "press: #K must be a whole number from 1, got " + quoted(words_.back().text);
            cmd_.count = *k;
            --last;
        }
        // Tested after "#K" is removed, so "press #2" is refused for lacking a binding.
        if (last < 2) return "press needs a binding (Component.Method)";
        // Runs from the second word to the end of the last one kept, so a binding may contain
        // blanks.
        const size_t start = static_cast<size_t>(words_[1].text.data() - line_.data());
        cmd_.name = std::string(line_.substr(start, words_[last - 1].end - start));
        return {};
    }

    std::string parsePoint(ScriptCommand::Kind kind) {
        cmd_.kind = kind;
        const std::string what(words_[0].text);
        if (words_.size() != 3) return what + " needs X Y in reference pixels";
        const std::optional<double> x = toNumber(words_[1].text);
        const std::optional<double> y = toNumber(words_[2].text);
        if (!x || !y) return what + " needs two numbers, got " + quoted(restAfter(line_, words_, 0));
        // Checked while the values are still doubles, before they are narrowed to float.
        if (std::abs(*x) > 1e6 || std::abs(*y) > 1e6) return what + ": the point is far off the screen";
        cmd_.x = static_cast<float>(*x);
        cmd_.y = static_cast<float>(*y);
        return {};
    }

    std::string parseStick() {
        cmd_.kind = ScriptCommand::Kind::Stick;
        if (words_.size() != 3) return "stick needs H V, each from -1 to 1";
        const std::optional<double> h = toNumber(words_[1].text);
        const std::optional<double> v = toNumber(words_[2].text);
        // The missing-number tests come first, because reading an empty optional is not allowed.
        if (!h || !v || *h < -1 || *h > 1 || *v < -1 || *v > 1)
            return "stick needs H V, each from -1 to 1, got " + quoted(restAfter(line_, words_, 0));
        cmd_.x = static_cast<float>(*h);
        cmd_.y = static_cast<float>(*v);
        return {};
    }

    std::string parseKey() {
        cmd_.kind = ScriptCommand::Kind::Key;
        if (words_.size() != 2) return "key needs one key name (space, r, escape...)";
        // Key names ignore case, and the two aliases below are replaced before the lookup. The
        // error quotes the word as it was written.
        cmd_.name = lowerCase(words_[1].text);
        if (cmd_.name == "esc") cmd_.name = "escape";
        if (cmd_.name == "enter") cmd_.name = "return";
        if (!isKnownKey(cmd_.name)) return "unknown key " + quoted(words_[1].text);
        return {};
    }

    std::string parseAutoplay() {
        cmd_.kind = ScriptCommand::Kind::Autoplay;
        using M = AutoplayMode;
        if (words_.size() == 2) {
            const std::string_view mode = words_[1].text;
            // These modes stand alone; with a further word the line falls through to the campaign
            // test and then to the usage message.
            if (mode == "on" || mode == "off" || mode == "novice") {
                cmd_.autoplay = mode == "on" ? M::On : mode == "novice" ? M::Novice : M::Off;
                return {};
            }
        }
        if (words_.size() >= 2 && words_.size() <= 4 && words_[1].text == "campaign") {
            cmd_.autoplay = M::Campaign;
            // Defaults for a bare "autoplay campaign": a count of 0 marks that no number of fights
            // was given, since a written one must be at least 1.
            cmd_.count = 0;
            cmd_.name = "novice";
            for (size_t i = 2; i < words_.size(); ++i) {
                const std::string_view w = words_[i].text;
                if (w == "novice" || w == "expert") {
                    cmd_.name = std::string(w);
                } else if (const std::optional<int> fights = toInt(w); fights && *fights >= 1 && i == 2) {
                    // The number counts only directly after "campaign": "campaign 5 expert" gives
                    // 5 and "expert", while "campaign expert 5" is refused.
                    cmd_.count = *fights;
                } else {
                    return "autoplay campaign takes a number of fights (1 or more) and novice or expert";
                }
            }
            return {};
        }
        return "autoplay needs on, novice, off or campaign [FIGHTS] [novice|expert]";
    }

    std::string parseScreenshot() {
        cmd_.kind = ScriptCommand::Kind::Screenshot;
        // Takes the whole rest of the line, so a file name may contain blanks.
        cmd_.name = restAfter(line_, words_, 0);
        if (!endsWithPng(cmd_.name)) return "screenshot needs a file name ending in .png";
        return {};
    }

    // Words 0 .. end-1 of the line hold a query (for a plain query, the whole line; inside
    // expect / until, the words between the command and the operator).
    std::string parseQuery(size_t end, ScriptQuery& q) {
        // Inside expect and until the first word is the command itself, so the query begins one
        // word later.
        const size_t first = cmd_.kind == ScriptCommand::Kind::Query ? 0 : 1;
        if (first >= end) return "needs a query (scene, store, get, text, state, controls, analytics, log)";
        const std::string_view name = words_[first].text;
        const size_t startOffset = static_cast<size_t>(name.data() - line_.data());
        q.text = std::string(line_.substr(startOffset, words_[end - 1].end - startOffset));
        // For "expect get coins == 5", `end` is 3 and `first` is 1, which leaves one argument
        // word, "coins". Longer arguments keep their inner blanks.
        const size_t argc = end - first - 1;
        std::string arg;
        if (argc > 0) {
            const size_t a = static_cast<size_t>(words_[first + 1].text.data() - line_.data());
            arg = std::string(line_.substr(a, words_[end - 1].end - a));
        }
        struct Entry {
            const char* name;
            QueryKind kind;
            bool takesArg;
            const char* argName;
        };
        // A new query needs a row here; the flag decides whether its argument is required or
        // refused. "analytics all" has no row because it shares its first word with "analytics"
        // and is told apart by its argument.
        static const Entry kQueries[] = {
            {"scene", QueryKind::Scene, false, nullptr},
            {"store", QueryKind::Store, false, nullptr},
            {"get", QueryKind::Get, true, "a store key"},
            {"text", QueryKind::Text, true, "a label's object name or path"},
            {"state", QueryKind::State, true, "an object name or path"},
            {"controls", QueryKind::Controls, false, nullptr},
            {"analytics", QueryKind::Analytics, false, nullptr},
            {"log", QueryKind::Log, false, nullptr},
            {"timescale", QueryKind::TimeScale, false, nullptr},
        };
        for (const Entry& e : kQueries) {
            if (name != e.name) continue;
            q.kind = e.kind;
            // "analytics all": every event of the run, without taking them from "analytics".
            if (e.kind == QueryKind::Analytics && arg == "all") {
                q.kind = QueryKind::AnalyticsAll;
                return {};
            }
            if (e.takesArg && arg.empty()) return std::string(e.name) + " needs " + e.argName;
            if (!e.takesArg && !arg.empty()) return std::string(e.name) + " takes no arguments";
            q.arg = arg;
            return {};
        }
        // No row matched. The caller words the message, since a plain line and a check need
        // different ones.
        return kNotAQuery;
    }

    std::string parseCheck(ScriptCommand::Kind kind) {
        cmd_.kind = kind;
        const std::string what(words_[0].text);
        // 0 can stand for "not found" because word 0 is always the command.
        size_t op = 0;
        // Starting at word 2 leaves room for a query. The first operator wins, so in "expect text
        // Title ~ a == b" the part looked for is "a == b".
        for (size_t i = 2; i < words_.size() && op == 0; ++i)
            if (words_[i].text == "==" || words_[i].text == "~") op = i;
        if (op == 0) {
            // A missing query ("expect == 3") is a clearer message than a missing operator.
            if (words_.size() > 1 && (words_[1].text == "==" || words_[1].text == "~"))
                return what + " needs a query before " + std::string(words_[1].text);
            return what + " needs QUERY == VALUE or QUERY ~ PART";
        }
        if (std::string e = parseQuery(op, cmd_.query); !e.empty()) {
            if (e == kNotAQuery)
                return what + " needs a query (scene, store, get, text, state, controls, analytics, log), got " +
                       quoted(words_[1].text);
            return what + ": " + e;
        }
        cmd_.compare = words_[op].text == "==" ? Compare::Equals : Compare::Contains;
        size_t valueEnd = words_.size();
        if (kind == ScriptCommand::Kind::Until) {
            // The last word is the time limit and not part of the value: "until scene == Game 10"
            // expects "Game" within 10 seconds, or 600 frames.
            if (words_.size() <= op + 1) return "until needs a time limit in seconds at the end";
            if (std::string e = seconds(words_.back().text, true); !e.empty()) return "until: " + e;
            valueEnd = words_.size() - 1;
        }
        // With no words after the operator `expected` is not set, which lets "==" test for an
        // empty result.
        if (valueEnd > op + 1) {
            const size_t a = static_cast<size_t>(words_[op + 1].text.data() - line_.data());
            cmd_.expected = std::string(line_.substr(a, words_[valueEnd - 1].end - a));
        }
        // Every text contains the empty string, so such a check could never fail.
        if (cmd_.compare == Compare::Contains && cmd_.expected.empty()) return what + ": ~ needs a part to look for";
        return {};
    }

    std::string_view line_;
    std::vector<Word> words_;
    ScriptCommand& cmd_;
};

}  // namespace

int Script::framesFor(double seconds) {
    // NaN fails the comparison as well and gives 0 frames.
    if (!(seconds > 0)) return 0;
    // Limited before the conversion to int. Parts of a frame round up, so 0.01 seconds still gives
    // 1 frame.
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    // The small slack keeps "wait 1" at 60 frames despite rounding of the product.
    return static_cast<int>(std::ceil(seconds * 60.0 - 1e-6));
}

Script Script::parse(std::string_view text) {
    Script script;
    int number = 0;
    size_t pos = 0;
    // "<=" lets an empty text or a final newline produce one last empty line, which is skipped;
    // after it `pos` is past the end and the loop stops.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = text.substr(pos, nl - pos);
        pos = nl + 1;
        // Counts blank and comment lines too, so errors give the line as an editor shows it.
        ++number;
        // Lets scripts with Windows line ends parse; the "\r" would otherwise stick to the last
        // word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view body = trim(line);
        // "#" opens a comment only at the start of a line, since further on it can be the "#K" of
        // a press.
        if (body.empty() || body.front() == '#') continue;
        ScriptCommand cmd;
        cmd.line = number;
        LineParser parser(body, cmd);
        if (std::string e = parser.parse(); !e.empty()) {
            // Dropped so that a script with an error holds no commands that could be run by
            // mistake.
            script.commands_.clear();
            script.errorLine_ = number;
            script.error_ = std::move(e);
            return script;
        }
        script.commands_.push_back(std::move(cmd));
    }
    return script;
}

}  // namespace engine
