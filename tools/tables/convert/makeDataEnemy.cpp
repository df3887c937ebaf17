// makeDataEnemy: writes the enemy tables module dataEnemy from data1.inc and data2/enemy.
#include "convert/EnemyTables.h"
#include "convert/RunConverter.h"

int main(int argc, char** argv) {
    // The values fill Converter's fields by position, so their order must follow the struct. The
    // true is withData1, which makes a missing data1.inc stop the run.
    convert::Converter c{
        "makeDataEnemy", "dataEnemy", "enemy", convert::kEnemyTables,
        [](const convert::AuthoringRecord& rec) {
            // buildEnemyTable gives a single table, while build must return named tables, so it is
            // wrapped as a list of one.
            return std::vector<std::pair<std::string, tabletext::Table>>{{"enemy", convert::buildEnemyTable(rec)}};
        },
        {{"getEnemy", "EnemyRecord", "detail::loaded().enemy"},
         {"getRegion", "Region", "detail::screen().region"},
         {"getPosition", "Position", "detail::screen().position"}},
        true,
        "// data1's regions and spawn points, worked out for one visible screen.\n"
        "ScreenTables screenTables(engine::Size visible) {\n"
        "    return {region(visible.width, visible.height), position(visible.width, visible.height)};\n"
        "}\n\n"};
    return convert::runConverter(c, argc, argv);
}
