/*
 * Checks the text form of the tables in both directions: tableText writes a Table, parseTable
 * reads it back, and RowReader gives typed access to the result. The writer is held to exact
 * bytes, including its trailing spaces and empty last line, while the reader accepts other layouts
 * and orders but rejects text that breaks the syntax. Writer and reader must agree on keys, number
 * precision and string escapes, since a table has to survive the round trip unchanged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tablewriter/TableText.h"

using tabletext::Table;
using tabletext::Value;

namespace {

// Sets the entries in the order given. The writer follows that order, so the expected texts below
// depend on it.
Table record(std::initializer_list<std::pair<tabletext::Key, Value>> entries) {
    Table t;
    for (const auto& [k, v] : entries) t.set(k, v);
    return t;
}

}  // namespace

TEST(TableText, WritesTheDesignersExampleByteForByte) {
    // Number keys are spelled as std::int64_t and come out in square brackets; string keys are
    // written bare.
    Table outer = record({{std::int64_t{1}, record({{"a", 1}, {"b", 2}})}});
    EXPECT_EQ(tabletext::tableText(outer), "{\n\t[1] = {a = 1, b = 2, }, \n}\n\n");
}

TEST(TableText, KeepsEverythingBelowARowOnItsLine) {
    Table row = record({{"hp", 4000},
                        {"leave", Table()},
                        {"texture", record({{"texture", "x7"}, {std::int64_t{1}, record({{"x", 0}, {"y", 90}})}})},
                        {"laser", Table()}});
    // A numbered row starts a line of its own, but the scalar count follows row 2 on the same
    // line. Row 13203 stays ahead of row 2, which shows that keys are not sorted.
    Table outer = record({{std::int64_t{13203}, row}, {std::int64_t{2}, record({{"num", 1}})}, {"count", 2}});
    EXPECT_EQ(tabletext::tableText(outer),
              "{\n\t[13203] = {hp = 4000, leave = {}, texture = {texture = \"x7\", [1] = {x = 0, y = 90, }, }, "
              "laser = {}, }, \n\t[2] = {num = 1, }, count = 2, \n}\n\n");
}

TEST(TableText, WritesNumbersInPlainDecimalWithFourteenDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{60, "60"},
                 {0.006, "0.006"},
                 {-0.1, "-0.1"},
                 {2.0 * 3 / (0.12 * 2 + 0.2), "13.636363636364"},
                 {0.00001, "0.00001"},
                 {-0.0, "0"},
                 {1e20, "100000000000000000000"},
                 {123456.5, "123456.5"},
                 {2.05 * 60 + 60, "183"},  // double noise below the 14th digit is not written
                 {-2, "-2"},
                 {0.1 + 0.2, "0.3"}};
    for (const Case& c : cases) EXPECT_EQ(tabletext::formatNumber(c.value), c.text) << c.value;
    // NaN and infinity have no plain decimal form, so the writer throws instead of producing text
    // that could not be parsed.
    EXPECT_THROW(tabletext::formatNumber(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(tabletext::formatNumber(INFINITY), std::invalid_argument);
}

TEST(TableText, EscapesLineBreaksQuotesAndBackslashesInStrings) {
    Table t = record({{std::int64_t{1}, record({{"description", "第一行\n\"引号\" \\ 末尾"}})}});
    std::string text = tabletext::tableText(t);
    // Without the C++ escapes, the written text holds a backslash and an n where the value has a
    // line break. The reader rejects raw line breaks inside strings, so this step is needed for
    // the text to parse.
    EXPECT_EQ(text, "{\n\t[1] = {description = \"第一行\\n\\\"引号\\\" \\\\ 末尾\", }, \n}\n\n");
    EXPECT_EQ(tabletext::parseTable(text), t);
}

TEST(TableText, ReadsBackWhatItWrites) {
    Table inner = record({{"name", "破晓1-1"}, {std::int64_t{1}, 0.006}, {std::int64_t{2}, -0.1}, {"empty", Table()}});
    Table t = record({{std::int64_t{1}, inner},
                      {std::int64_t{-3}, record({{"rate", 13.636363636364}, {"tiny", 0.00001}})},
                      {"scalar", 60}});
    Table back = tabletext::parseTable(tabletext::tableText(t));
    EXPECT_EQ(back, t);
    // Comparing the texts as well also covers the order of entries, whatever the table comparison
    // makes of it.
    EXPECT_EQ(tabletext::tableText(back), tabletext::tableText(t));
}

TEST(TableText, ReadsEntriesInAnyOrderAndAnyLayout) {
    Table a = tabletext::parseTable("{b = 2, a = {[2] = \"y\", [1] = \"x\", }, }");
    Table b = tabletext::parseTable("{\n  a = {\n    [1] = \"x\",\n    [2] = \"y\",\n  },\n  b = 2,\n}\n");
    for (const Table* t : {&a, &b}) {
        tabletext::RowReader r(*t, "fixture");
        EXPECT_EQ(r.integer("b"), 2);
        // Table a lists [2] before [1], yet the strings come back in number order.
        EXPECT_EQ(r.nested("a").numberedStrings(), (std::vector<std::string>{"x", "y"}));
    }
}

TEST(TableText, RejectsMalformedText) {
    const char* cases[] = {
        "{a = \"open, }",          // unterminated string
        "{a = \"two\nlines\", }",  // raw line break in a string
        "{a 1, }",                 // missing "="
        "{a = word, }",            // a bare word as a value
        "{a = 1 }",                // missing ","
        "{a = 1, a = 2, }",        // a key twice
        "{[1.5] = 1, }",           // a key that is no whole number
        "{a = 1, } trailing",      // text after the table
        "{a = \"\\t\", }",         // an escape the writer never writes
        "{a = 1., }",              // a number cut short
        "{a = {b = 1, }, ",        // unterminated table
    };
    // The text itself is printed on failure, as it is the only thing that tells the cases apart.
    for (const char* text : cases) EXPECT_THROW(tabletext::parseTable(text), tabletext::ParseError) << text;
}

TEST(TableText, WriterRefusesKeysThatCouldNotBeReadBack) {
    // String keys are written without quotes, so one with a space would read as two words.
    EXPECT_THROW(tabletext::tableText(record({{"two words", 1}})), std::invalid_argument);
}
