/*
 * Reads comma-separated text into a table of keys with one text per language. loadFile reads a
 * file whole and hands it to parse, which has parseRecords split it, takes the languages from the
 * first record and stores the others by key. Faults are noted in problems_ for logProblems to
 * write out, and reading goes on with what can be kept. A lookup takes two steps: languageIndex
 * turns a language code into a column index, which find then uses with a key.
 */
#include "game/localization/StringTable.h"

#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace Project::Core::Localization {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A broken file can fault on every line; the first notes say enough.
constexpr std::size_t kMaxProblems = 20;

// Limits the notes of one parseRecords call: 25 faults give 20 notes and a single closing line.
// The list belongs to the caller and may be null, in which case notes are dropped.
class ProblemList {
public:
    explicit ProblemList(std::vector<std::string>* out) : out_(out) {}
    void add(std::size_t line, const std::string& what) {
        if (out_ == nullptr) return;
        ++count_;
        if (count_ <= kMaxProblems) {
            out_->push_back("line " + std::to_string(line) + ": " + what);
        } else if (count_ == kMaxProblems + 1) {
            out_->push_back("further problems not listed");
        }
    }

private:
    std::vector<std::string>* out_;
    std::size_t count_ = 0;
};

}  // namespace

std::vector<StringTable::Record> StringTable::parseRecords(std::string_view csv, std::vector<std::string>* problems) {
    ProblemList notes(problems);
    // Left in place, the mark would become part of the first header cell, which would then no
    // longer equal "key".
    if (csv.substr(0, kByteOrderMark.size()) == kByteOrderMark) csv.remove_prefix(kByteOrderMark.size());

    std::vector<Record> records;
    Record record;
    std::string field;
    bool inQuotes = false;
    bool fieldWasQuoted = false;
    bool notedTextAfterQuote = false;
    std::size_t line = 1;
    // Kept apart from `line` so that an unclosed quote is reported where it opened, not where the
    // text ended.
    std::size_t quoteLine = 1;

    auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
        fieldWasQuoted = false;
        notedTextAfterQuote = false;
    };
    auto endRecord = [&] {
        // Must be worked out before endField, which adds a field and resets the flag. An empty
        // line is dropped, but a line holding just "" is a record with one empty field.
        const bool blank = record.empty() && field.empty() && !fieldWasQuoted;
        endField();
        if (!blank) records.push_back(std::move(record));
        record.clear();
    };

    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (inQuotes) {
            if (c == '"') {
                // Inside quotes a doubled quote stands for one character: "a""b" gives a"b. A
                // single quote ends the quoted part, while commas and line breaks before it are
                // plain text.
                if (i + 1 < csv.size() && csv[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                if (c == '\n') ++line;
                field.push_back(c);
            }
            continue;
        }
        switch (c) {
            case ',':
                endField();
                break;
            case '\r':
                // Takes "\r\n" as one line end; otherwise the "\n" would count the same line a
                // second time.
                if (i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
                endRecord();
                ++line;
                break;
            case '\n':
                endRecord();
                ++line;
                break;
            case '"':
                // A quote opens a quoted field only as the field's first character. In the cell
                // say "hi" both quotes are kept as text and each is noted.
                if (field.empty() && !fieldWasQuoted) {
                    inQuotes = true;
                    fieldWasQuoted = true;
                    quoteLine = line;
                    break;
                }
                notes.add(line, "stray quote kept as text");
                field.push_back(c);
                break;
            default:
                if (fieldWasQuoted && !notedTextAfterQuote) {
                    notes.add(line, "text after a closing quote kept");
                    notedTextAfterQuote = true;
                }
                field.push_back(c);
                break;
        }
    }
    if (inQuotes) notes.add(quoteLine, "quoted field never closed; kept up to the end");
    // Closes a last record that has no line break after it. After a final line break all three
    // tests fail, so no extra record is made.
    if (!record.empty() || !field.empty() || fieldWasQuoted) endRecord();
    return records;
}

StringTable StringTable::parse(std::string_view csv, std::string name) {
    StringTable table;
    table.name_ = std::move(name);
    std::vector<Record> records = parseRecords(csv, &table.problems_);
    if (records.empty()) {
        table.problems_.push_back("no header row");
        return table;
    }
    const Record& header = records.front();
    // front() can be called because endRecord adds a field before storing, so a record has at
    // least one.
    if (header.front() != "key") table.problems_.push_back("header does not start with \"key\"");
    // The header key,en,fr gives en index 0 and fr index 1, each one less than its column in a
    // record.
    table.languages_.assign(header.begin() + 1, header.end());

    // Rows are counted, not lines: a quoted text may span lines.
    for (std::size_t row = 1; row < records.size(); ++row) {
        Record& record = records[row];
        // The header is row 1, so the first record after it is reported as row 2. Blank lines were
        // dropped earlier and are not counted.
        const std::string where = "row " + std::to_string(row + 1) + ": ";
        if (record.front().empty()) {
            table.problems_.push_back(where + "no key, row skipped");
            continue;
        }
        if (record.size() - 1 > table.languages_.size()) {
            table.problems_.push_back(where + "more cells than languages, extra cells dropped");
        }
        std::vector<std::string> texts;
        texts.reserve(table.languages_.size());
        for (std::size_t column = 1; column <= table.languages_.size(); ++column) {
            // Each entry gets exactly one text per language. Under the header key,en,fr the row
            // hello,Hi is stored as "Hi" and an empty text.
            texts.push_back(column < record.size() ? std::move(record[column]) : std::string());
        }
        // try_emplace leaves an existing entry untouched, so the first row with a key wins.
        const auto [it, added] = table.entries_.try_emplace(std::move(record.front()), std::move(texts));
        if (!added) table.problems_.push_back(where + "key \"" + it->first + "\" repeated, first kept");
    }
    return table;
}

StringTable StringTable::loadFile(const std::string& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        StringTable table;
        table.name_ = std::move(name);
        table.problems_.push_back("cannot read " + path);
        return table;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, std::move(name));
}

std::optional<std::size_t> StringTable::languageIndex(std::string_view code) const {
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (languages_[i] == code) return i;
    }
    return std::nullopt;
}

bool StringTable::contains(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

const std::string* StringTable::find(std::string_view key, std::size_t language) const {
    const auto it = entries_.find(key);
    // Null means an unknown key or a language index out of range. A cell that was missing from its
    // row gives a pointer to an empty text instead, so callers must tell the two apart. The
    // pointer refers to the table's own entry and must not outlive it.
    if (it == entries_.end() || language >= it->second.size()) return nullptr;
    return &it->second[language];
}

void StringTable::logProblems() const {
    const std::string label = name_.empty() ? "String table" : "String table \"" + name_ + "\"";
    for (const std::string& problem : problems_) engine::Log::error(label + ": " + problem);
}

}  // namespace Project::Core::Localization
