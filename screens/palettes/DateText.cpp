/*
 * Splits a day-count value into calendar and clock fields in Decode, which both public formatters
 * share, then prints them into a fixed local buffer.
 */
#include "screens/palettes/DateText.hpp"

#include <QDate>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace screens {

namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;

struct DateParts {
    int year, month, day, hour, minute;
};

// The value's calendar day and its time of day to the minute (seconds dropped).
DateParts Decode(double value) {
    const double days = std::floor(value);
    // The added 1e-6 minute makes up for fractions stored just short: 7:05 is minute 425, and a
    // product of 424.9999999 would otherwise give 7:04.
    auto minutes = static_cast<int64_t>(std::floor((value - days) * kMinutesPerDay + 1e-6));
    int64_t day = static_cast<int64_t>(days);
    // That addition can lift a day's last instant to minute 1440, which becomes 0:00 of the next
    // day.
    if (minutes >= kMinutesPerDay) {
        minutes -= kMinutesPerDay;
        ++day;
    }
    const QDate date = QDate(1899, 12, 30).addDays(day);
    return {date.year(), date.month(), date.day(), static_cast<int>(minutes / 60),
            static_cast<int>(minutes % 60)};
}

}  // namespace

std::string FormatShellDate(double dateTime) {
    const DateParts p = Decode(dateTime);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d", p.year % 100, p.month, p.day,
                  p.hour, p.minute);
    return text;
}

std::string FormatProgramDate(double dateTime) {
    const DateParts p = Decode(dateTime);
    // Hours 0 and 12 both print as 12; 13 prints as 1.
    const int hour12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    char text[40];
    std::snprintf(text, sizeof text, "%d:%02d %s %02d/%d/%d", hour12, p.minute,
                  p.hour < 12 ? "am" : "pm", p.year % 100, p.month, p.day);
    return text;
}

}  // namespace screens
