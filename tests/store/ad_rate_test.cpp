/*
 * Pins down how parseAdRate turns a text body into a ratio, and how validHost and adRateUrl treat
 * a configured host. The parse tests feed it literal bodies and look at the reading it returns:
 * ratio is empty when a body is refused, why then holds the reason, and note speaks up when a
 * number was pulled back into 0..1. No test needs a network. Only the locale test touches
 * process-wide state, and it puts that back before its asserts.
 */
#include "store/ad_rate.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace chipstack {
namespace {

TEST(AdRate, ReadsTheRatioBetweenTheSeparators) {
    struct Case {
        const char* body;
        double ratio;
    };
    for (const Case c : {
             // The number ends at the first bar after the opening separator: here the piece is
             // "0.25|rest of the line", which is cut to 0.25.
             Case{"<html>rate****0.25|rest of the line****footer", 0.25}, Case{"****1|****", 1.0},
             Case{"****0|x****", 0.0}, Case{"**** 0.5 |a|b****", 0.5}, Case{"****.75|****", 0.75},
             Case{"****+0.4|****", 0.4}, Case{"****2.5e-1|****", 0.25},
             Case{"head****0.3|****tail****more", 0.3},  // later separators are ignored
         }) {
        SCOPED_TRACE(c.body);
        const AdRateReading r = parseAdRate(c.body);
        // Must come before the dereference below; a failure here leaves the test, so later cases
        // do not run.
        ASSERT_TRUE(r.ratio) << r.why;
        EXPECT_DOUBLE_EQ(*r.ratio, c.ratio);
        EXPECT_TRUE(r.why.empty());
    }
}

// The ratio is a chance: a page outside 0..1 is held to the nearer end, and says so.
TEST(AdRate, AShareOutsideZeroToOneIsClampedWithANote) {
    struct Case {
        const char* body;
        double ratio;
    };
    for (const Case c : {
             // Size alone does not refuse a number: 1e308 still fits a double and is clamped to 1,
             // while 1e999 overflows and is refused in the next test.
             Case{"****-3|****", 0},
             Case{"****7.5|****", 1},
             Case{"****1e308|****", 1},
             Case{"****-1e-300|****", 0},
             Case{"****1.0000001|****", 1},
         }) {
        SCOPED_TRACE(c.body);
        const AdRateReading r = parseAdRate(c.body);
        ASSERT_TRUE(r.ratio) << r.why;
        EXPECT_EQ(*r.ratio, c.ratio);
        EXPECT_NE(r.note.find("outside 0..1"), std::string::npos) << r.note;
    }
    // Both ends belong to the range, so exactly 0 and exactly 1 carry no note.
    for (const char* inside : {"****0|****", "****1|****", "****0.5|****"})
        EXPECT_TRUE(parseAdRate(inside).note.empty()) << inside;
}

TEST(AdRate, RefusesBodiesThatBreakTheRule) {
    // strtod would take "inf", "nan" and the hexadecimal 0x1p-2 (0.25), so these cases hold the
    // parser to plain decimal numbers.
    for (const char* body : {
             "",
             "0.25",
             "text****0.25|more text and no closing separator",
             "text****0.25 and no bar****text",
             "text****0.25****|bar after the second separator",
             "****0,25|****",  // a comma is never a decimal point here
             "****abc|****",
             "****0.25x|****",
             "****|****",
             "********0.6|****",  // the second piece is the empty text between two separators
             "****inf|****",
             "****nan|****",
             "****1e999|****",
             "****+-1|****",
             "****0x1p-2|****",
             "***0.25|***",
         }) {
        SCOPED_TRACE(body);
        const AdRateReading r = parseAdRate(body);
        EXPECT_FALSE(r.ratio);
        EXPECT_FALSE(r.why.empty());
    }
}

TEST(AdRate, NumberReadingIgnoresTheProcessLocale) {
    // A locale with a decimal comma, where one is installed; the C locale otherwise shows nothing new.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const AdRateReading dot = parseAdRate("****0.25|****");
    const AdRateReading comma = parseAdRate("****0,25|****");
    // Restored before the asserts, since a failing ASSERT_TRUE returns at once and would leave the
    // changed locale to later tests.
    std::setlocale(LC_NUMERIC, before.c_str());
    ASSERT_TRUE(dot.ratio);
    EXPECT_DOUBLE_EQ(*dot.ratio, 0.25);
    EXPECT_FALSE(comma.ratio);
    if (!switched) GTEST_LOG_(INFO) << "no decimal-comma locale installed; ran under the C locale";
}

TEST(AdRate, ExplainsWithoutEchoingLongOrBinaryText) {
    const std::string body = "****" + std::string(5000, 'z') + "\x01|****";
    const AdRateReading r = parseAdRate(body);
    EXPECT_FALSE(r.ratio);
    // The refused piece is 5001 characters long, so a reason this short cannot quote it whole.
    EXPECT_LT(r.why.size(), 80u);
    EXPECT_EQ(r.why.find('\x01'), std::string::npos);
}

TEST(AdRate, HostsAreNamesOrAddressesWithAnOptionalPort) {
    for (const char* good : {"rates.example.test", "rates.example.test:8443", "localhost", "127.0.0.1:8443",
                             "[::1]", "[::1]:8443", "[2001:db8::7]", "a-b.c9.example"})
        EXPECT_TRUE(validHost(good)) << good;
    // Ports run from 1 to 65535, hence 0 and 65536 here, and an IPv6 address needs brackets to
    // keep its colons apart from the port's.
    for (const char* bad :
         {"",           ":::",           "::1",           ":8443",         "host:", "host:0",
          "host:65536", "host:80:80",    "host:http",     "[::1",          "[:::]", "[zz::1]",
          "[::1]x",     "-host.example", "host-.example", "host..example", ".host", "user:secret@host",
          "host/path",  "https://host",  "ho st",         "300.1.1.1",     "1.2.3"})
        EXPECT_FALSE(validHost(bad)) << bad;
    EXPECT_FALSE(validHost(std::string(64, 'a') + ".example")) << "a label is at most 63 characters";
}

TEST(AdRate, UrlIsHttpsOnTheConfiguredHost) {
    EXPECT_EQ(adRateUrl("rates.example.test"), "https://rates.example.test/site/brindlecove/home/adrate2024");
    EXPECT_EQ(adRateUrl("127.0.0.1:8443"), "https://127.0.0.1:8443/site/brindlecove/home/adrate2024");
    EXPECT_EQ(adRateUrl(""), "");
}

}  // namespace
}  // namespace chipstack
