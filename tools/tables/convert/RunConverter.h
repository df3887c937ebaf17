#pragma once
// What the five converter programs share: reading data2 (and data1), building the module's
// tables, and replacing the generated source only once it is complete.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "convert/Data2.h"
#include "convert/ModuleSource.h"

namespace convert {

struct Converter {
    std::string name;    // makeDataProp
    std::string module;  // dataProp
    std::string record;  // prop
    std::vector<std::string> tables;  // the record's authoring tables
    std::function<std::vector<std::pair<std::string, tabletext::Table>>(const AuthoringRecord&)> build;
    std::vector<Getter> getters;
    bool withData1 = false;
    std::string glue;
};

// The module's source from the designers' tables in `in` (data2/ and, for the enemy module, data1.inc).
std::string convertModule(const Converter& c, const std::filesystem::path& in);

// The program: `name [--in DIR] [--out DIR]`, both the current folder by default. Writes
// <out>/<module>.cpp through a temporary file, so a failed run leaves the previous file in place.
// `--help` prints the usage. Returns the exit code: 0 done (or the usage asked for), 1 stopped, 2 bad
// arguments.
int runConverter(const Converter& c, int argc, char** argv);

}  // namespace convert
