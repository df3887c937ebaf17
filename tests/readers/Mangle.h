#pragma once
// Mangled variants of a real file, and the one check every reader must pass on each of them: no crash (and,
// under the sanitizer build, no report), and either a clean load or an error in the log. What did load is
// compared with what the intact file gives: an entry may be left out once the damage is logged, but every
// value that loaded differently, and every entry that appeared, must be named in the log.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/LogRecorder.h"

namespace readers_test {

enum class Expect {
    Rejected,  // an error must be logged; what loaded may differ only where the log says so
    Survives,  // damage the reader cannot tell from a real edit: it must only not crash
    Clean,     // loads without a word, exactly as the intact file
    Shortened, // a cut the format cannot tell from a shorter file: entries may be missing, none may change
};

struct Variant {
    std::string name;
    std::string text;
    Expect expect;
    bool cut = false;  // the end is missing, so are the entries there
};

// A swap of the first `from` in the file for `to`: a number out of range or not finite, a value of the wrong
// kind, a byte that is no UTF-8. Every swap must be rejected.
struct Swap {
    std::string name;
    std::string from;
    std::string to;
};

struct Format {
    // The file with a value nested `depth` levels deep where the format allows nesting at all.
    std::function<std::string(int depth)> deep;
    std::vector<Swap> swaps;
    // How a truncated file must fare: line formats cannot always tell a cut at a line end.
    Expect truncated = Expect::Rejected;
    // Changes the writers of the format make that must read exactly as the intact file.
    std::vector<Swap> harmless = {};
    bool byteOrderMark = true;  // whether a leading mark is one of them
};

// What a reader made of a file: entries by name (a frame, a key, a widget path ...), or nothing at all.
struct Loaded {
    std::optional<std::map<std::string, std::string>> entries;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The swaps for one number in the file: too large for a double, not finite, past 32 and 64 bits.
inline std::vector<Swap> badNumbers(const std::string& prefix, const std::string& number, const std::string& suffix = "") {
    std::vector<Swap> out;
    for (const char* bad : {"1e400", "-1e400", "nan", "inf", "4294967297", "18446744073709551616"})
        out.push_back({prefix + bad, prefix + number + suffix, prefix + bad + suffix});
    return out;
}

inline std::vector<Variant> mangle(const std::string& original, const Format& format) {
    std::vector<Variant> out;
    // Cuts short of the last byte that is not white space, spread over the file.
    const std::size_t last = original.find_last_not_of(" \t\r\n");
    const std::size_t cuts = 16;
    for (std::size_t i = 0; i < cuts && last != std::string::npos; ++i) {
        const std::size_t at = last * i / cuts;
        out.push_back({"cut at byte " + std::to_string(at), original.substr(0, at), format.truncated, true});
    }
    // A high bit set on a byte always breaks UTF-8 (a stray continuation, or a lead byte without one).
    // Low bits flipped may make another valid file, which only must not crash the reader.
    for (std::size_t i = 1; i <= 24; ++i) {
        const std::size_t at = (original.size() - 1) * i / 25;
        std::string text = original;
        if (i % 2) {
            text[at] = static_cast<char>(static_cast<unsigned char>(text[at]) ^ 0x80);
            out.push_back({"high bit of byte " + std::to_string(at), text, Expect::Rejected});
        } else {
            text[at] = static_cast<char>(static_cast<unsigned char>(text[at]) ^ (1u << (i % 7)));
            out.push_back({"low bit of byte " + std::to_string(at), text, Expect::Survives});
        }
    }
    if (format.deep) out.push_back({"nested 100000 deep", format.deep(100000), Expect::Rejected});
    auto swapped = [&](const std::vector<Swap>& swaps, Expect expect) {
        for (const Swap& swap : swaps) {
            const std::size_t at = original.find(swap.from);
            EXPECT_NE(at, std::string::npos) << "the file has no " << swap.from;
            if (at == std::string::npos) continue;
            std::string text = original;
            text.replace(at, swap.from.size(), swap.to);
            out.push_back({swap.name, text, expect});
        }
    };
    swapped(format.swaps, Expect::Rejected);
    swapped(format.harmless, Expect::Clean);
    if (format.byteOrderMark) out.push_back({"byte-order mark", "\xEF\xBB\xBF" + original, Expect::Clean});
    return out;
}

// The parts of an entry's name ("/daily/day": "daily" and "day"); an error about the entry or about a
// record it belongs to names one of them.
inline std::vector<std::string> partsOf(const std::string& name) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : name + "/") {
        if (c == '/' || c == ':') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    return parts;
}

inline bool named(const engine::test::LogRecorder& log, const std::string& entry) {
    for (const std::string& part : partsOf(entry))
        for (const auto& line : log.lines())
            if (line.first != engine::LogLevel::Info && line.second.find(part) != std::string::npos) return true;
    return false;
}

inline int complaints(const engine::test::LogRecorder& log) {
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                          [](const auto& line) { return line.first != engine::LogLevel::Info; }));
}

// Runs the reader on the intact file and on every variant, checking each as the variant expects.
inline void fuzz(const std::string& original, const Format& format, const std::function<Loaded(const std::string&)>& read) {
    Loaded intact;
    {
        engine::test::LogRecorder log;
        intact = read(original);
        ASSERT_TRUE(intact.entries) << "the intact file must load";
        ASSERT_FALSE(intact.entries->empty());
        ASSERT_EQ(complaints(log), 0) << (log.lines().empty() ? "" : log.lines().front().second);
    }
    for (const Variant& v : mangle(original, format)) {
        SCOPED_TRACE(v.name);
        engine::test::LogRecorder log;
        const Loaded got = read(v.text);
        if (v.expect == Expect::Survives) continue;
        if (v.expect == Expect::Clean) {
            EXPECT_EQ(complaints(log), 0) << (log.lines().empty() ? "" : log.lines().front().second);
            EXPECT_EQ(got.entries, intact.entries);
            continue;
        }
        if (v.expect == Expect::Rejected) {
            EXPECT_GT(complaints(log), 0) << "damage that is not reported";
        }
        if (!got.entries) continue;
        // What loaded is what the file says, or the log says why not.
        for (const auto& [name, value] : *intact.entries) {
            const auto it = got.entries->find(name);
            if (it == got.entries->end()) {
                EXPECT_TRUE(v.cut || complaints(log) > 0) << name << " left out silently";
            } else if (it->second != value) {
                EXPECT_TRUE(named(log, name)) << name << " changed silently";
            }
        }
        for (const auto& [name, value] : *got.entries) {
            if (!intact.entries->count(name)) {
                EXPECT_TRUE(named(log, name)) << name << " appeared silently";
            }
        }
    }
}

}  // namespace readers_test
