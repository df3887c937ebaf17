/*
 * Turns one Converter description into a generated module and puts it on disk. runConverter parses
 * the arguments, then convertModule loads the data2 record, has the build callback make the tables
 * and renders the source as one string. Only that finished string reaches writeReplacing, which
 * swaps it in by rename. Failures travel as exceptions and become exit codes in runConverter.
 */
#include "convert/RunConverter.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "convert/Stop.h"

namespace convert {

std::string convertModule(const Converter& c, const std::filesystem::path& in) {
    AuthoringRecord rec = AuthoringRecord::load(in / "data2", c.record, c.tables);
    // The empty string is the head, which stays empty unless withData1 is set and data1.inc fills
    // it below.
    ModuleSource src{c.module, c.name, c.record, "", c.build(rec), c.glue, c.getters};
    if (c.withData1) {
        std::ifstream file(in / "data1.inc", std::ios::binary);
        if (!file) stop("data1.inc is missing from " + in.string());
        std::ostringstream text;
        text << file.rdbuf();
        src.head = headLines(text.str());
    }
    return moduleSourceText(src);
}

namespace {

void writeReplacing(const std::filesystem::path& target, const std::string& text) {
    std::filesystem::path temp = target;
    // Appends to the file name, so dataProp.cpp becomes dataProp.cpp.tmp in the same folder and
    // the rename stays within one directory.
    temp += ".tmp";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        // Tested after the flush, so a failed open, write or flush all stop here, before the
        // target is touched.
        if (!out) stop("cannot write " + temp.string());
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::filesystem::remove(temp);
        stop("cannot replace " + target.string() + ": " + ec.message());
    }
}

}  // namespace

int runConverter(const Converter& c, int argc, char** argv) {
    std::filesystem::path in = ".", out = ".";
    const std::string usage = "usage: " + c.name + " [--in DIR] [--out DIR]\n"
                              "Writes " + c.module + ".cpp into --out from the designers' tables in --in/data2" +
                              (c.withData1 ? " and --in/data1.inc" : "") + "; both are the current folder by default.\n";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // An --in or --out with no value after it fails this test and ends in the usage text with
        // code 2.
        if ((arg == "--in" || arg == "--out") && i + 1 < argc) {
            (arg == "--in" ? in : out) = argv[++i];
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::cout << usage;
            return 0;
        }
        std::cerr << usage;
        return 2;
    }
    try {
        writeReplacing(out / (c.module + ".cpp"), convertModule(c, in));
    } catch (const Stop& s) {
        if (!s.consoleLine.empty()) std::cout << s.consoleLine << "\n" << std::flush;
        std::cerr << c.name << ": " << s.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << c.name << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace convert
