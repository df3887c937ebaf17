// The table readers on mangled copies of real files: the table text the game carries (read and bound as
// the game does) and a designers' table as the converters read it.
#include <filesystem>
#include <sstream>

#include "Mangle.h"
#include "app/tables/dataProp.h"
#include "convert/PropTables.h"
#include "convert/Stop.h"
#include "engine/Log.h"
#include "tablewriter/Writer.h"

namespace readers_test {
namespace {

namespace fs = std::filesystem;

// Both tests turn the equipment table into one string per row, keyed by id, and let fuzz compare
// the rows. The first cuts the table text out of the generated source and binds it together with
// the other tables; the second gives the converters the designers' CSV files with one of them
// replaced. These readers report failure by throwing, and fuzz judges by the log, so the lambdas
// turn exceptions into logged errors.
const fs::path kSource = STARWING_SOURCE_DIR;

// The bars keep neighbouring columns apart: without them 1 and 23 would read the same as 12 and 3.
// A column not written here could change without the test noticing.
std::string describeRow(const dataProp::PlayerEquipRow& r) {
    std::ostringstream s;
    s << r.name << "|" << r.describe << "|" << r.quality << "|" << r.type << "|" << r.minLevel << "|" << r.maxLevel
      << "|" << r.initAttack << "|" << r.growthAttack << "|" << r.experience << "|" << r.buyLevel << "|" << r.pay << "|"
      << r.sell << "|" << r.onekeyConsolidateDiamond << "|" << r.onekeyUpdradeDiamond << "|" << r.skillId;
    return s.str();
}

TEST(TableReaders, TableText) {
    // The catalogue's equipment table as the game carries it.
    const std::string source = readFile(kSource / "src/app/tables/generated/dataProp.cpp");
    const std::string open = "playerEquip = R\"tbl(";
    // The table is what stands between R"tbl( and the next )tbl", without the delimiters.
    const std::size_t start = source.find(open) + open.size();
    const std::string original = source.substr(start, source.find(")tbl\"", start) - start);

    // Position 1 is just past the table's opening brace. Depth 2 gives "[999] = {[1] = {[1] = 0,
    // }, }, ", an extra first row that is balanced and wrong only in its depth.
    Format format{[original](int depth) {
                      std::string deep = "[999] = ";
                      for (int i = 0; i < depth; ++i) deep += "{[1] = ";
                      deep += "0, ";
                      for (int i = 0; i < depth; ++i) deep += "}, ";
                      return std::string(original).insert(1, deep);
                  },
                  badNumbers("pay = ", "20000"), Expect::Rejected};
    format.swaps.push_back({"a text for a number", "quality = 1,", "quality = \"1\","});
    format.swaps.push_back({"a fraction for a whole number", "pay = 20000", "pay = 20000.5"});
    format.swaps.push_back({"a row given twice", "[2] = {", "[1] = {"});
    format.swaps.push_back({"a column left out", "skillId = 0, ", ""});
    // The last byte of the final character is dropped, so the closing quote comes where a
    // continuation byte is due.
    format.swaps.push_back({"not UTF-8 in a name", "\"启明之星\"", "\"启明之\xE6\x98\""});
    format.byteOrderMark = false;  // table text lives inside a source file

    fuzz(original, format, [](const std::string& text) {
        // The texts are copied so that a swap never reaches the shared ones, and bind still gets
        // the other tables intact.
        std::vector<tables::TableText> record(dataProp::tableTexts().begin(), dataProp::tableTexts().end());
        for (tables::TableText& t : record)
            if (t.name == "playerEquip") t.text = text;
        try {
            const dataProp::detail::Tables bound = dataProp::detail::bind(record);
            std::map<std::string, std::string> entries;
            for (const auto& [id, row] : bound.playerEquip) entries["row " + std::to_string(id)] = describeRow(row);
            return Loaded{entries};
        } catch (const std::exception& e) {
            // Without this line a refused variant would look like damage nobody reported.
            engine::logError(e.what());
            return Loaded{};
        }
    });
}

TEST(TableReaders, DesignersTable) {
    const fs::path prop = kSource / "tools/tables/data2/prop";
    std::map<std::string, std::string> texts;
    for (const std::string& name : convert::kPropTables) texts[name] = readFile(prop / (name + ".csv"));
    const std::string original = texts.at("playerEquip");

    // A CSV cut at a line end is simply a shorter table, so rows may be missing without a
    // complaint, but a row that did load must not differ silently.
    Format format{{}, badNumbers(",", "20000", ",500,5000,"), Expect::Shortened};
    format.swaps.push_back({"letters after digits", ",8.5,", ",8.5a,"});
    format.swaps.push_back({"a fraction for a whole number", ",20,240,", ",20.5,240,"});
    format.swaps.push_back({"an empty cell", ",8.5,", ",,"});
    // The leading line break ties the swap to the start of a row, where the id stands.
    format.swaps.push_back({"an id past 64 bits", "\n2,曙光之星", "\n99999999999999999999,曙光之星"});
    format.swaps.push_back({"a row given twice", "\n2,曙光之星", "\n1,曙光之星"});
    format.swaps.push_back({"not UTF-8 in a name", "启明之星", "启明\xC3之星"});
    format.harmless.push_back({"rows of nothing but commas below", "\n2,", "\n,,,,,,,,,,,,,,,\n2,"});

    fuzz(original, format, [&](const std::string& text) {
        texts["playerEquip"] = text;
        ::testing::internal::CaptureStderr();
        Loaded loaded;
        try {
            const auto tables = convert::buildPropTables(convert::AuthoringRecord::fromTexts("prop", texts));
            std::map<std::string, std::string> entries;
            // Only the first table built is compared, and its keys must be integers, since
            // std::get throws on another kind.
            for (const tabletext::Entry& row : tables.front().second.entries())
                entries["id " + std::to_string(std::get<std::int64_t>(row.key))] = tabletext::tableText(row.value.table());
            loaded = Loaded{entries};
        } catch (const convert::Stop& s) {
            engine::logError(s.what());
        }
        // The capture ends here on both paths, as googletest allows only one at a time. What the
        // converters printed is logged as a warning, so it counts as a complaint and a harmless
        // variant must print nothing.
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        if (!warnings.empty()) engine::logWarning(warnings);
        return loaded;
    });
}

}  // namespace
}  // namespace readers_test
