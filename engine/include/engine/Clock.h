#pragma once
// Local date and time, with an override so tests can stand on a given day and let time pass. Calendar
// arithmetic here is on the wall clock (proleptic Gregorian calendar, no time zones): the daily reset and the
// stamina regeneration compare what the player's clock shows.
#include <compare>
#include <cstdint>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Field order makes this chronological for valid stamps.
    constexpr auto operator<=>(const LocalDateTime&) const = default;
};

// Days from 1970-01-01 to the given civil date (negative before it).
std::int64_t daysFromCivil(int year, int month, int day);
// Seconds of the wall clock from 1970-01-01 00:00:00 to the stamp, as if it were UTC; and back.
std::int64_t wallSeconds(const LocalDateTime& t);
LocalDateTime fromWallSeconds(std::int64_t seconds);

// Whole minutes from `from` to `to`, rounded down: negative when `to` is earlier (a clock set back), also
// by less than a minute.
std::int64_t elapsedMinutes(const LocalDateTime& from, const LocalDateTime& to);
std::int64_t elapsedSeconds(const LocalDateTime& from, const LocalDateTime& to);
bool isSameDay(const LocalDateTime& a, const LocalDateTime& b);

class Clock {
public:
    static LocalDateTime now();
    // Seconds since the epoch; while overridden, those of the fixed local time.
    static std::int64_t nowSeconds();

    static void setFixed(const LocalDateTime& t);
    // Moves the fixed time on (or back, when negative); fixes the current time first if nothing is fixed.
    static void advance(std::int64_t seconds);
    static void clearOverride();
    static bool isOverridden();
};

}  // namespace engine
