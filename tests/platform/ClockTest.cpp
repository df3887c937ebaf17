/*
 * Checks the calendar arithmetic and the clock that can be set by hand. The calendar tests call
 * plain functions that turn dates into day numbers and back, count minutes between two stamps and
 * compare stamps, and they never ask for the current time. The clock tests fix a local time, move
 * it with advance and read it back both as a date and as epoch seconds. That fixed time is static
 * state shared by the whole process, so their fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"

#include <ctime>

using engine::Clock;
using engine::LocalDateTime;

namespace {

TEST(CivilCalendar, DayCountsAndTheirInverse) {
    EXPECT_EQ(engine::daysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(engine::daysFromCivil(1969, 12, 31), -1);
    // The day after the leap day of 2000, a century year that does have one.
    EXPECT_EQ(engine::daysFromCivil(2000, 3, 1), 11017);
    EXPECT_EQ(engine::daysFromCivil(2024, 2, 29), 19782);
    // Every day from 1899 to 2101 maps back to itself, with the next day one later.
    for (std::int64_t day = engine::daysFromCivil(1899, 1, 1); day < engine::daysFromCivil(2102, 1, 1); ++day) {
        // 45296 is 12:34:56 in seconds: 43200 + 2040 + 56. Before 1970 the sum is negative, so the
        // split into day and time has to round down: day -1 gives -86400 + 45296 = -41104, which
        // must still read as 12:34:56 on 31 December 1969.
        const LocalDateTime t = engine::fromWallSeconds(day * 86400 + 45296);
        ASSERT_EQ(engine::daysFromCivil(t.year, t.month, t.day), day);
        ASSERT_EQ((std::array{t.hour, t.minute, t.second}), (std::array{12, 34, 56}));
        ASSERT_GE(t.month, 1);
        ASSERT_LE(t.month, 12);
        ASSERT_GE(t.day, 1);
        ASSERT_LE(t.day, 31);
    }
}

TEST(CivilCalendar, ElapsedMinutesAcrossMonthsYearsAndClockChanges) {
    struct Case {
        const char* what;
        LocalDateTime from, to;
        std::int64_t minutes;
    };
    // Minutes are rounded down, not towards zero: 59 seconds forward count as 0, but 20 seconds
    // back count as -1. A stamp that is even slightly in the future thus gives a negative result
    // and can be told from an equal one.
    const std::vector<Case> cases = {
        {"month end", {2024, 1, 31, 23, 58, 0}, {2024, 2, 1, 0, 3, 0}, 5},
        {"leap day", {2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2 * 1440},
        {"no leap day", {2023, 2, 28, 12, 0, 0}, {2023, 3, 1, 12, 0, 0}, 1440},
        {"century without leap day", {2100, 2, 28, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}, 1440},
        {"fourth century with leap day", {2000, 2, 28, 0, 0, 0}, {2000, 3, 1, 0, 0, 0}, 2 * 1440},
        {"year end", {2023, 12, 31, 23, 59, 0}, {2024, 1, 1, 0, 1, 0}, 2},
        {"common year", {2023, 1, 1, 0, 0, 0}, {2024, 1, 1, 0, 0, 0}, 365 * 1440},
        {"leap year", {2024, 1, 1, 0, 0, 0}, {2025, 1, 1, 0, 0, 0}, 366 * 1440},
        {"part of a minute", {2024, 5, 1, 12, 0, 30}, {2024, 5, 1, 12, 1, 29}, 0},
        {"a minute to the second", {2024, 5, 1, 12, 0, 30}, {2024, 5, 1, 12, 1, 30}, 1},
        {"same stamp", {2024, 5, 1, 12, 0, 0}, {2024, 5, 1, 12, 0, 0}, 0},
        {"clock set back", {2024, 2, 1, 0, 3, 0}, {2024, 1, 31, 23, 58, 0}, -5},
        {"clock set back by seconds", {2024, 5, 1, 12, 0, 30}, {2024, 5, 1, 12, 0, 10}, -1},
        {"clock set back a year", {2025, 1, 1, 0, 0, 0}, {2024, 1, 1, 0, 0, 0}, -366 * 1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::elapsedMinutes(c.from, c.to), c.minutes);
    }
}

TEST(CivilCalendar, StampsCompareInTimeOrder) {
    const LocalDateTime lastSecondOfJanuary{2024, 1, 31, 23, 59, 59};
    const LocalDateTime firstOfFebruary{2024, 2, 1, 0, 0, 0};
    const LocalDateTime nextYear{2025, 1, 1, 0, 0, 0};
    // The day falls from 31 to 1 here, and the month falls from 2 to 1 in the next check, so the
    // comparison must weigh the year first, then the month, then the day.
    EXPECT_LT(lastSecondOfJanuary, firstOfFebruary);
    EXPECT_LT(firstOfFebruary, nextYear);
    EXPECT_EQ(firstOfFebruary, (LocalDateTime{2024, 2, 1, 0, 0, 0}));
    // One second apart but on two days, while the next pair is almost 24 hours apart on one day:
    // the date decides, not the distance.
    EXPECT_FALSE(engine::isSameDay(lastSecondOfJanuary, firstOfFebruary));
    EXPECT_TRUE(engine::isSameDay(firstOfFebruary, LocalDateTime{2024, 2, 1, 23, 59, 59}));
}

class ClockOverride : public ::testing::Test {
protected:
    // Runs after a failed test too, so a fixed time cannot leak into later tests.
    void TearDown() override { Clock::clearOverride(); }
};

TEST_F(ClockOverride, FixedTimeAdvancesOnTheCalendar) {
    Clock::setFixed({2024, 1, 31, 23, 58, 0});
    EXPECT_TRUE(Clock::isOverridden());
    EXPECT_EQ(Clock::now(), (LocalDateTime{2024, 1, 31, 23, 58, 0}));
    const std::int64_t before = Clock::nowSeconds();
    Clock::advance(5 * 60);
    EXPECT_EQ(Clock::now(), (LocalDateTime{2024, 2, 1, 0, 3, 0}));
    EXPECT_EQ(Clock::nowSeconds() - before, 5 * 60);
    // A negative step moves back over the month's end: 00:03 less 10 minutes is 23:53 the day
    // before.
    Clock::advance(-10 * 60);
    EXPECT_EQ(Clock::now(), (LocalDateTime{2024, 1, 31, 23, 53, 0}));
    Clock::setFixed({2023, 12, 31, 23, 59, 30});
    // 30 + 45 = 75 seconds, which carries through minute, hour, day, month and year to 00:00:15.
    Clock::advance(45);
    EXPECT_EQ(Clock::now(), (LocalDateTime{2024, 1, 1, 0, 0, 15}));
}

// The system's own conversion serves as the judge: nowSeconds must be true epoch seconds in the
// machine's time zone, not the date's fields simply counted up. In July many zones keep summer
// time, so a fixed winter offset would be an hour out there.
TEST_F(ClockOverride, FixedEpochSecondsAreThoseOfTheFixedLocalTime) {
    Clock::setFixed({2024, 7, 15, 9, 30, 0});
    const std::time_t seconds = static_cast<std::time_t>(Clock::nowSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    // In std::tm the year counts from 1900 and the month from 0.
    EXPECT_EQ((LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             local.tm_sec}),
              Clock::now());
}

TEST_F(ClockOverride, ClearingReturnsToTheRealClock) {
    Clock::setFixed({2001, 1, 1, 0, 0, 0});
    Clock::clearOverride();
    EXPECT_FALSE(Clock::isOverridden());
    // Enough to tell the real time from the fixed 2001 without depending on the day the test runs.
    EXPECT_GT(Clock::now().year, 2020);
    Clock::advance(3600);  // fixes the real time first
    EXPECT_TRUE(Clock::isOverridden());
    EXPECT_GT(Clock::now().year, 2020);
}

}  // namespace
