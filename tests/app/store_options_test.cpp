/*
 * Parses argument lists that carry no program name: first good ones, whose settings are read back,
 * then bad ones, which must yield no options and an error naming the flag.
 */
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace chipstack {
namespace {

TEST(CommandLine, StoreHostsAndSandboxFailures) {
    auto r = parseCommandLine({"--ad-rate-host", "rates.example.test:8443",
                               "--product-page-host=apps.example.test", "--sandbox-fail",
                               "payments,primary,review"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->adRateHost, "rates.example.test:8443");
    EXPECT_EQ(r.options->productPageHost, "apps.example.test");
    const SandboxSettings& s = r.options->sandbox;
    // The list's three words each turn on one failure; the two left out stay off.
    EXPECT_TRUE(s.declinePayments && s.primaryHasNoFill && s.reviewFails);
    EXPECT_FALSE(s.purchasesUnavailable || s.advertFailsToOpen);
    EXPECT_DOUBLE_EQ(s.adLoadFailureChance, 0.1) << "adverts fail now and then by default";
    // Naming other failures left the advert chance at 0.1; `none` brings it to 0 and `ads` makes
    // failure certain.
    EXPECT_DOUBLE_EQ(parseCommandLine({"--sandbox-fail", "none"}).options->sandbox.adLoadFailureChance, 0);
    EXPECT_DOUBLE_EQ(parseCommandLine({"--sandbox-fail", "ads"}).options->sandbox.adLoadFailureChance, 1);

    // Each row is a flag and its value: the checks below read bad[0] and bad[1].
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--ad-rate-host", "user:secret@host"},
             {"--ad-rate-host", "host/path"},
             {"--ad-rate-host", ":::"},
             {"--product-page-host", "host:99999"},
             {"--product-page-host", "https://host"},
             {"--sandbox-fail", "ads,everything"},
             {"--sandbox-fail", ""},
         }) {
        SCOPED_TRACE(bad[1]);
        const auto f = parseCommandLine(bad);
        EXPECT_FALSE(f.options);
        EXPECT_NE(f.error.find(bad[0]), std::string::npos) << f.error;
    }
}

}  // namespace
}  // namespace chipstack
