// String tables: the CSV reader (quotes, line breaks, BOM, malformed input), the table built
// from it, and the game's own Ui table.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/localization/StringTable.h"

using Project::Core::Localization::StringTable;
using Records = std::vector<StringTable::Record>;

namespace {

// Checks string tables from raw text up to the finished table. The parameterised cases hand small
// CSV texts to parseRecords and compare the records it splits out and whether it noted a problem.
// The later tests go through parse or loadFile, where the first record gives the languages and the
// following ones the entries, and then look texts up by key and language index. Faults in the
// input end up as notes in the table instead of stopping the read, so the tests check the kept
// data together with the notes. The last test reads the Ui table from the asset directory.
struct CsvCase {
    const char* name;
    std::string csv;
    Records records;
    // Says only whether the reader must note something; neither the number of notes nor their
    // wording is compared.
    bool problems;
};

// Test listings name a case instead of dumping its bytes.
void PrintTo(const CsvCase& c, std::ostream* os) {
    *os << c.name;
}

class CsvRecords : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvRecords, ParseAsExpected) {
    std::vector<std::string> problems;
    EXPECT_EQ(StringTable::parseRecords(GetParam().csv, &problems), GetParam().records);
    // The first note is printed when the expectation fails. A case may also fail because no note
    // was made, so front() needs the check for an empty list.
    EXPECT_EQ(!problems.empty(), GetParam().problems)
        << (problems.empty() ? std::string("no problems") : problems.front());
}

// In DoubledQuotes, each pair of quotes inside the field gives one quote and the last single one
// closes it, so the text reads say "hi". A line with only a comma gives two empty fields, while a
// line with nothing on it gives no record. The case names become test names, so they must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvRecords,
    ::testing::Values(CsvCase{"Plain", "key,en,ru\na,b,c\n", {{"key", "en", "ru"}, {"a", "b", "c"}}, false},
                      CsvCase{"NoFinalLineBreak", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}, false},
                      CsvCase{"Crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}, false},
                      CsvCase{"LoneCr", "a\rb", {{"a"}, {"b"}}, false},
                      CsvCase{"ByteOrderMark", "\xEF\xBB\xBFkey,en\nk,v\n", {{"key", "en"}, {"k", "v"}}, false},
                      CsvCase{"QuotedComma", "k,\"Gacet, the port\"\n", {{"k", "Gacet, the port"}}, false},
                      CsvCase{"DoubledQuotes", "k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}, false},
                      CsvCase{"LineBreaksInQuotes",
                              "k,\"one\r\ntwo\nthree\"\nn,x\n",
                              {{"k", "one\r\ntwo\nthree"}, {"n", "x"}},
                              false},
                      CsvCase{"EmptyFields", "k,,\n,\n", {{"k", "", ""}, {"", ""}}, false},
                      CsvCase{"QuotedEmpty", "k,\"\"\n", {{"k", ""}}, false},
                      CsvCase{"BlankLinesSkipped", "\n\na,b\n\r\n\nc,d\n\n", {{"a", "b"}, {"c", "d"}}, false},
                      CsvCase{"Empty", "", {}, false}, CsvCase{"OnlyBom", "\xEF\xBB\xBF", {}, false},
                      CsvCase{"Utf8Kept", "k,Русский\n", {{"k", "Русский"}}, false},
                      CsvCase{"SpacesKept", " k , v \n", {{" k ", " v "}}, false},
                      // malformed: never throws, keeps what is there
                      CsvCase{"UnterminatedQuote", "k,\"open text\nmore", {{"k", "open text\nmore"}}, true},
                      CsvCase{"UnterminatedAtEnd", "k,\"", {{"k", ""}}, true},
                      CsvCase{"StrayQuoteInField", "k,ab\"c\n", {{"k", "ab\"c"}}, true},
                      CsvCase{"TextAfterClosingQuote", "k,\"ab\"cd,e\n", {{"k", "abcd", "e"}}, true}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::string(info.param.name); });

TEST(StringTableTest, HeaderGivesLanguagesAndRowsGiveOneTextPerLanguage) {
    const StringTable table = StringTable::parse("key,en,ru\nhello,Hello,Привет\nshort,Only\n", "Ui");
    EXPECT_EQ(table.name(), "Ui");
    EXPECT_EQ(table.languages(), (std::vector<std::string>{"en", "ru"}));
    // The index counts language columns, leaving out the key column: with key,en,ru, en is 0 and
    // ru is 1.
    EXPECT_EQ(table.languageIndex("ru"), 1u);
    EXPECT_FALSE(table.languageIndex("de").has_value());
    ASSERT_NE(table.find("hello", 1), nullptr);
    EXPECT_EQ(*table.find("hello", 1), "Привет");
    // a missing cell reads as empty text, not as a missing entry
    ASSERT_NE(table.find("short", 1), nullptr);
    EXPECT_EQ(*table.find("short", 1), "");
    EXPECT_EQ(table.find("nope", 0), nullptr);
    // Index 2 is one past the last language. It gives null, unlike the short row above, whose
    // language exists but whose cell is missing.
    EXPECT_EQ(table.find("hello", 2), nullptr);
    EXPECT_TRUE(table.problems().empty());
}

TEST(StringTableTest, FaultyRowsAreNotedAndTheRestIsKept) {
    // Six rows follow the header, counting the repeated key, the one without a key and the
    // overlong one; a, b and c remain.
    const StringTable table = StringTable::parse("key,en\n,orphan\na,first\na,second\nb,one,two,three\nc,ok\n");
    EXPECT_EQ(table.entries().size(), 3u);
    EXPECT_EQ(*table.find("a", 0), "first");
    // The table has one language, so only the first of the three texts is kept.
    EXPECT_EQ(table.entries().at("b"), (std::vector<std::string>{"one"}));
    EXPECT_EQ(*table.find("c", 0), "ok");
    EXPECT_EQ(table.problems().size(), 3u);  // no key, repeated key, surplus cells
}

TEST(StringTableTest, OddHeadersStillGiveATable) {
    EXPECT_FALSE(StringTable::parse("").problems().empty());
    EXPECT_TRUE(StringTable::parse("").languages().empty());

    // A header without languages still lets the keys in, but index 0 is already out of range for
    // find.
    const StringTable noLanguages = StringTable::parse("key\nk,v\n");
    EXPECT_TRUE(noLanguages.languages().empty());
    EXPECT_TRUE(noLanguages.contains("k"));
    EXPECT_EQ(noLanguages.find("k", 0), nullptr);

    // The first header cell must read key; any other word there is noted.
    EXPECT_FALSE(StringTable::parse("id,en\nk,v\n").problems().empty());
}

TEST(StringTableTest, ProblemsGoToTheLogOnlyWhenAsked) {
    engine::Log::setEcho(false);
    // Drops the lines that earlier tests left behind, so that the next call returns only what this
    // test logs.
    engine::Log::takeNew();
    const StringTable table = StringTable::parse("key,en\nk,\"never closed", "Ui");
    EXPECT_TRUE(engine::Log::takeNew().empty());
    table.logProblems();
    const std::vector<engine::LogLine> lines = engine::Log::takeNew();
    // Echo is turned on again before the first ASSERT, because a failed ASSERT leaves the test at
    // once.
    engine::Log::setEcho(true);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
    EXPECT_NE(lines[0].text.find("\"Ui\""), std::string::npos) << lines[0].text;
    EXPECT_EQ(*table.find("k", 0), "never closed");
}

TEST(StringTableTest, UnreadableFileGivesAnEmptyTableWithANote) {
    const StringTable table = StringTable::loadFile("/nonexistent/lastline/Ui.csv", "Ui");
    EXPECT_TRUE(table.entries().empty());
    ASSERT_EQ(table.problems().size(), 1u);
}

// The game's Ui table: clean, English then Russian, and every key the game's code and scenes
// ask for filled in both languages.
TEST(UiTable, HoldsEveryKeyTheGameAsksForInBothLanguages) {
    const StringTable table = StringTable::loadFile(std::string(LASTLINE_ASSET_DIR) + "/Localization/Ui.csv", "Ui");
    EXPECT_TRUE(table.problems().empty()) << table.problems().front();
    // Has to hold before the loops below, which use language indexes 0 and 1 directly.
    ASSERT_EQ(table.languages(), (std::vector<std::string>{"en", "ru"}));

    std::vector<std::string> keys = {"game_title",   "menu_new_game",       "menu_continue", "menu_choose_language",
                                     "menu_loading", "menu_reset_progress", "language_en",   "language_ru"};
    // For t = 3 this adds town_name_3, name_city_03 and info_03. The zero is fixed text, so the
    // pattern fits single digits only.
    for (int t = 0; t < 6; ++t) {
        keys.push_back("town_name_" + std::to_string(t));
        keys.push_back("name_city_0" + std::to_string(t));
        keys.push_back("info_0" + std::to_string(t));
    }
    for (int w = 0; w <= 10; ++w) keys.push_back("weapon_name_" + std::to_string(w));

    for (const std::string& key : keys) {
        for (size_t language = 0; language < 2; ++language) {
            const std::string* text = table.find(key, language);
            ASSERT_NE(text, nullptr) << key;
            EXPECT_FALSE(text->empty()) << key << " in " << table.languages()[language];
        }
    }
    // The town names match the names a new game stores.
    const char* names[] = {"Gacet", "Oca", "Ocury", "Atenaby", "Hem", "Refort"};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(*table.find("town_name_" + std::to_string(t), 0), names[t]);
    EXPECT_EQ(*table.find("language_ru", 0), "Русский");
    // Each language's own name, in its own column, for the language lists.
    EXPECT_EQ(*table.find("language_name", 0), "English");
    EXPECT_EQ(*table.find("language_name", 1), "Русский");
}

}  // namespace
