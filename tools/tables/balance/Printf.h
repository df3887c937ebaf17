#pragma once
// printf into a string: the reports are fixed-width text tables.
#include <cstdio>
#include <string>

namespace balance {

template <class... Args>
std::string printfText(const char* format, Args... args) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}

}  // namespace balance
