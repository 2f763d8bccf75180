// StringTable: one string table of the game's texts, read from a CSV file
// (assets/Localization/<Table>.csv). The header row is `key,<lang>,<lang>...`, languages in
// the order of the available languages (English first); each further row is an entry key
// followed by its text in each language.
//
// The CSV follows RFC 4180: fields separated by ",", rows by CRLF or LF; a field in double
// quotes may hold commas, line breaks and doubled quotes (""); a UTF-8 byte-order mark at
// the start is skipped. Malformed input never throws: an unterminated quote keeps what was
// read, stray quotes are kept as text, a missing cell reads as empty text, surplus cells
// are dropped, rows without a key are skipped and the first row of a repeated key wins.
// Every such fault is noted in problems().
//
// Parsing touches no shared state, so tables can be read off the main loop; logProblems()
// writes to the engine log and belongs on the main loop.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Project::Core::Localization {

class StringTable {
public:
    using Record = std::vector<std::string>;

    StringTable() = default;

    // Parses the text of a whole table file. `name` (e.g. "Ui") labels the problem notes.
    static StringTable parse(std::string_view csv, std::string name = {});
    // Reads and parses a file; a file that cannot be read gives an empty table and a note.
    static StringTable loadFile(const std::string& path, std::string name = {});
    // The CSV layer alone: every non-blank row as a list of fields. Notes go to `problems`
    // when it is given.
    static std::vector<Record> parseRecords(std::string_view csv, std::vector<std::string>* problems = nullptr);

    const std::string& name() const { return name_; }
    // Language codes of the header, in column order ("en", "ru").
    const std::vector<std::string>& languages() const { return languages_; }
    // Column of `code` among languages(), if present.
    std::optional<std::size_t> languageIndex(std::string_view code) const;

    bool contains(std::string_view key) const;
    // Text of `key` in language `language` (an index into languages()); null when the table
    // has no such key or no such language. A present key with an empty cell gives "".
    const std::string* find(std::string_view key, std::size_t language) const;
    // Every entry: key -> one text per language (always languages().size() texts).
    const std::map<std::string, std::vector<std::string>, std::less<>>& entries() const { return entries_; }

    // What was wrong with the input, one line each (empty for a clean table).
    const std::vector<std::string>& problems() const { return problems_; }
    // Writes each problem to the engine log at error level.
    void logProblems() const;

private:
    std::string name_;
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> entries_;
    std::vector<std::string> problems_;
};

}  // namespace Project::Core::Localization
