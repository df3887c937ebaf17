#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "convert/Converters.h"

// The committed table modules are exactly what the converters make of the committed designers'
// tables (CI checks the same with the converter programs themselves).
TEST(GeneratedSources, MatchTheDesignersTables) {
    std::filesystem::path root = STARWING_SOURCE_DIR;
    for (const char* name : {"makeDataEnemy", "makeDataLevel", "makeDataPlayer", "makeDataProp", "makeDataTask"}) {
        const convert::Converter& c = convert::converterNamed(name);
        std::ifstream in(root / "src/app/tables/generated" / (c.module + ".cpp"), std::ios::binary);
        std::ostringstream committed;
        committed << in.rdbuf();
        EXPECT_TRUE(convert::convertModule(c, root / "tools/tables") == committed.str())
            << c.module << ".cpp differs from what " << name << " writes: run tools/tables/regenerate.sh";
    }
}
