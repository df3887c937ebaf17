/*
 * Turns doubles into table text and back. formatNumber lets to_chars do the rounding, then takes
 * its scientific notation apart and places the decimal point by hand.
 */
#include "tabletext/Number.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tabletext {

std::string formatNumber(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("table text cannot hold a number that is not finite");
    if (value == 0) return "0";  // -0 too
    // Round to 14 significant digits first: d.ddddddddddddde±x.
    char buf[40];
    // 13 digits after the point and one before it make 14. The exponent is read after rounding, so
    // a carry is counted: 9.99999999999999 becomes 1.0000000000000e+01 and prints as 10.
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 13);
    std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits += c;
    int exponent = 0;
    std::string_view expText = sci.substr(e + 1);
    // from_chars does not accept a leading plus sign.
    if (expText.front() == '+') expText.remove_prefix(1);
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // 0.006 has the digits 6 and exponent -3, so -2 here puts two zeros after "0."; 60 has the
    // digit 6 and exponent 1, so 2 here appends one zero.
    int wholeDigits = exponent + 1;  // digits before the decimal point
    if (wholeDigits <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-wholeDigits), '0') + digits;
    } else if (static_cast<std::size_t>(wholeDigits) >= digits.size()) {
        out += digits + std::string(static_cast<std::size_t>(wholeDigits) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(wholeDigits)) + "." +
               digits.substr(static_cast<std::size_t>(wholeDigits));
    }
    return out;
}

std::optional<double> parseNumber(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    double value = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // "12x" fails because reading stops early, "1e999" because it is out of range, and "inf"
    // because it is not finite.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace tabletext
