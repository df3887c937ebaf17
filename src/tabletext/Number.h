#pragma once
// Numbers in table text: plain decimal notation (never an exponent) with at most 14 significant
// digits, whole numbers without a fractional part: 60, 0.006, -0.1, 13.636363636364, 0.00001.
#include <optional>
#include <string>
#include <string_view>

namespace tabletext {

// Throws std::invalid_argument for NaN and infinities, which table text cannot hold.
std::string formatNumber(double value);

// Reads a whole token as a finite decimal number ("-0.5", "12", "1e-5"); nothing otherwise.
std::optional<double> parseNumber(std::string_view text);

}  // namespace tabletext
