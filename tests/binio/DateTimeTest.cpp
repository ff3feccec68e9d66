#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/BinIo.hpp"

namespace {

using namespace platform::binio;
using namespace std::chrono;

// Runs a test in a given time zone and restores the previous one.
class DateTime : public testing::Test {
  protected:
    void UseZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) old_ = tz;
    }
    void TearDown() override {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

// 2000-01-01 00:00:00 UTC as a time point.
const system_clock::time_point kY2kUtc = sys_days{year{2000} / January / 1};

TEST_F(DateTime, CountsDaysSince1899InLocalTime) {
    UseZone("UTC0");
    EXPECT_DOUBLE_EQ(ToDelphiDateTime(kY2kUtc), 36526.0);
    EXPECT_DOUBLE_EQ(ToDelphiDateTime(kY2kUtc + hours(18)), 36526.75);
    EXPECT_DOUBLE_EQ(ToDelphiDateTime(sys_days{year{1899} / December / 30}), 0.0);

    // Nine hours east of UTC, midnight local is 15:00 UTC of the day before.
    UseZone("JST-9");
    EXPECT_DOUBLE_EQ(ToDelphiDateTime(kY2kUtc - hours(9)), 36526.0);
    EXPECT_DOUBLE_EQ(ToDelphiDateTime(kY2kUtc), 36526.0 + 9.0 / 24.0);
}

TEST_F(DateTime, ConvertsBackIncludingBefore1899) {
    UseZone("JST-9");
    EXPECT_EQ(FromDelphiDateTime(36526.0), kY2kUtc - hours(9));
    EXPECT_EQ(FromDelphiDateTime(36526.5), kY2kUtc + hours(3));

    UseZone("UTC0");
    // Before the epoch day the fraction still counts forward: -1.25 is 1899-12-29 06:00.
    const system_clock::time_point dec29 = sys_days{year{1899} / December / 29};
    EXPECT_EQ(FromDelphiDateTime(-1.25), dec29 + hours(6));
    EXPECT_DOUBLE_EQ(ToDelphiDateTime(dec29 + hours(6)), -1.25);

    // Round trip at millisecond precision.
    const auto t = kY2kUtc + days(8000) + milliseconds(12345678);
    EXPECT_EQ(FromDelphiDateTime(ToDelphiDateTime(t)), t);
}

TEST_F(DateTime, ValuesFromBadFilesDoNotCrash) {
    UseZone("UTC0");
    (void)FromDelphiDateTime(std::numeric_limits<double>::quiet_NaN());
    (void)FromDelphiDateTime(std::numeric_limits<double>::infinity());
    (void)FromDelphiDateTime(1e300);
    (void)FromDelphiDateTime(-1e300);
    SUCCEED();
}

TEST_F(DateTime, NowIsToday) {
    const double now = NowDateTime();
    EXPECT_GT(now, 45000.0);  // after 2023
    EXPECT_NEAR(now, ToDelphiDateTime(system_clock::now()), 1.0 / 86400.0);
}

}  // namespace
