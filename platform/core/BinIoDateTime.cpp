// The model files' date-time: days since 1899-12-30 00:00 local time, the time of day as the
// fraction. Before that day the integral part is negative and the fraction still counts forward
// from midnight (-1.25 is 1899-12-29 06:00).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "platform/core/BinIo.hpp"

namespace platform::binio {
namespace {

using Clock = std::chrono::system_clock;

constexpr int64_t kMsPerDay = 86'400'000;
// Day numbers of the value: 0001-01-01 and 9999-12-31, the range the value covers.
constexpr double kMinDay = -693593.0;
constexpr double kMaxDay = 2958466.0;

// Days from 1970-01-01 to a civil date (proleptic Gregorian calendar).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct CivilDate {
    int64_t year;
    unsigned month;
    unsigned day;
};

constexpr CivilDate CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

constexpr int64_t kEpochDay = DaysFromCivil(1899, 12, 30);

}  // namespace

double ToDelphiDateTime(Clock::time_point time) {
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    const auto seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    const int64_t msPart = ms - static_cast<int64_t>(seconds) * 1000;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0.0;
    const int64_t day =
        DaysFromCivil(int64_t{local.tm_year} + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday)) -
        kEpochDay;
    const int64_t msOfDay =
        ((int64_t{local.tm_hour} * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + msPart;
    const double fraction = static_cast<double>(msOfDay) / static_cast<double>(kMsPerDay);
    return day >= 0 ? static_cast<double>(day) + fraction : static_cast<double>(day) - fraction;
}

Clock::time_point FromDelphiDateTime(double value) {
    if (!std::isfinite(value)) value = 0.0;
    value = std::fmax(kMinDay, std::fmin(kMaxDay, value));
    const double whole = std::trunc(value);
    auto day = static_cast<int64_t>(whole);
    auto msOfDay = static_cast<int64_t>(std::llround(std::fabs(value - whole) * kMsPerDay));
    if (msOfDay >= kMsPerDay) {  // rounded up to the next midnight
        msOfDay -= kMsPerDay;
        day += value >= 0 ? 1 : -1;
    }
    const CivilDate date = CivilFromDays(day + kEpochDay);
    std::tm local{};
    local.tm_year = static_cast<int>(date.year - 1900);
    local.tm_mon = static_cast<int>(date.month) - 1;
    local.tm_mday = static_cast<int>(date.day);
    local.tm_hour = static_cast<int>(msOfDay / 3'600'000);
    local.tm_min = static_cast<int>(msOfDay / 60'000 % 60);
    local.tm_sec = static_cast<int>(msOfDay / 1000 % 60);
    local.tm_isdst = -1;  // let the zone's rules decide
    // The clock counts nanoseconds and so covers only the years 1678 to 2261; dates outside
    // that become its first or last representable second.
    constexpr int64_t kLimit =
        std::chrono::duration_cast<std::chrono::seconds>(Clock::duration::max()).count() - 1;
    const int64_t seconds = std::clamp<int64_t>(std::mktime(&local), -kLimit, kLimit);
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
        std::chrono::seconds(seconds) + std::chrono::milliseconds(msOfDay % 1000)));
}

double NowDateTime() { return ToDelphiDateTime(Clock::now()); }

}  // namespace platform::binio
