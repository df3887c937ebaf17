/*
 * Converts between calendar fields and a linear count of seconds, and supplies the current time
 * from the system or from a fixed override. The conversions know no time zone: they treat a
 * wall-clock reading as if each day had 86400 seconds. The override is one shared optional that
 * setFixed, advance and clearOverride change, and that now and nowSeconds consult before asking
 * the system.
 */
#include "engine/Clock.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Empty means the real clock is used. Being a local static, it is ready even when first used
// during static initialisation.
std::optional<std::int64_t>& fixedWallSeconds() {
    static std::optional<std::int64_t> fixed;
    return fixed;
}

// Rounds down where / rounds toward zero. For second -1, floorDiv(-1, 86400) is -1, so
// fromWallSeconds gets day -1 and second 86399, which is 23:59:59.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && (a < 0) != (b < 0)) --q;
    return q;
}

}  // namespace

// The civil-calendar day count over 400-year eras of 146097 days, with years starting in March so that the
// leap day falls at the end.
std::int64_t daysFromCivil(int year, int month, int day) {
    // January and February count as the end of the year before.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April
    // (m = 1), 61 for May (m = 2).
    const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 is the day count at the start of 1970, so that day becomes 0.
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t wallSeconds(const LocalDateTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

LocalDateTime fromWallSeconds(std::int64_t seconds) {
    const std::int64_t days = floorDiv(seconds, kSecondsPerDay);
    const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
    const std::int64_t z = days + 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out so that dividing by 365 cannot run into the next year. On an era's
    // last day, 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    t.month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    t.year = static_cast<int>(yearOfEra + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(secondOfDay / 3600);
    t.minute = static_cast<int>(secondOfDay / 60 % 60);
    t.second = static_cast<int>(secondOfDay % 60);
    return t;
}

std::int64_t elapsedSeconds(const LocalDateTime& from, const LocalDateTime& to) {
    return wallSeconds(to) - wallSeconds(from);
}

// Rounds down as well: 59 seconds are 0 minutes, and -1 second is -1 minute.
std::int64_t elapsedMinutes(const LocalDateTime& from, const LocalDateTime& to) {
    return floorDiv(elapsedSeconds(from, to), 60);
}

bool isSameDay(const LocalDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

LocalDateTime Clock::now() {
    if (fixedWallSeconds()) return fromWallSeconds(*fixedWallSeconds());
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// The fixed time is a local wall-clock reading, so mktime has to turn it into system seconds;
// tm_isdst = -1 leaves daylight saving to the library.
std::int64_t Clock::nowSeconds() {
    if (!fixedWallSeconds()) return static_cast<std::int64_t>(std::time(nullptr));
    const LocalDateTime t = fromWallSeconds(*fixedWallSeconds());
    std::tm local{};
    local.tm_year = t.year - 1900;
    local.tm_mon = t.month - 1;
    local.tm_mday = t.day;
    local.tm_hour = t.hour;
    local.tm_min = t.minute;
    local.tm_sec = t.second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    return seconds == static_cast<std::time_t>(-1) ? *fixedWallSeconds() : static_cast<std::int64_t>(seconds);
}

void Clock::setFixed(const LocalDateTime& t) { fixedWallSeconds() = wallSeconds(t); }

// On a running clock this first freezes the present moment, and time then moves only by further
// calls.
void Clock::advance(std::int64_t seconds) {
    if (!fixedWallSeconds()) setFixed(now());
    *fixedWallSeconds() += seconds;
}

void Clock::clearOverride() { fixedWallSeconds().reset(); }

bool Clock::isOverridden() { return fixedWallSeconds().has_value(); }

}  // namespace engine
