#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "app/headless_app.h"
#include "games/cards/baccarat_script.h"
#include "games/chance/roulette_script.h"

namespace chipstack {
namespace {

// FNV-1a over the outcomes of a session, so any change to what a seed deals or pays shows up.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    void add(const std::string& s) {
        for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
        h = (h ^ 0xff) * 1099511628211ull;
    }
};

// A seeded session of roulette and baccarat played through the screens. The expected digest was taken
// from a run of this very code: a change that alters the draws or the payments breaks it on purpose.
std::uint64_t playSession() {
    HeadlessApp app({.seed = 20261223});
    app.start();
    std::mt19937 player(99);
    Digest d;

    app.click("btnRoulette");
    app.ticks(1);
    auto* roulette = app.screen<RouletteScript>();
    for (int round = 0; round < 15; ++round) {
        app.clickNode(roulette->selectChipList[player() % 4]);
        for (int chip = 0; chip < 3; ++chip) {
            Node* area = roulette->node().findPath("btn/btn" + std::to_string(player() % 49));
            app.pointAt(area);
            app.clickNode(area);
        }
        app.click("btnDeal");
        app.ticks(185);
        d.add(std::to_string(roulette->result) + "/" + app.label("txtCurrentWin") + "/" +
              std::to_string(app.prefs().getInt("balance")));
        app.click("btnDeal");
    }
    app.click("btnHome");
    app.ticks(1);

    app.click("btnBaccarat");
    app.ticks(1);
    auto* baccarat = app.screen<BaccaratScript>();
    const char* areas[] = {"btnTie", "btnBanker", "btnPlayer"};
    for (int round = 0; round < 15; ++round) {
        app.clickNode(baccarat->selectChipList[player() % 3]);
        app.click(areas[player() % 3]);
        app.click(areas[player() % 3]);
        app.click("btnDeal");
        app.ticks(260);
        d.add(app.label("txtPlayerNum") + "-" + app.label("txtBankerNum") + "/" + app.label("txtCurrentWin") +
              "/" + std::to_string(app.prefs().getInt("balance")));
        app.click("btnDeal");
    }
    return d.h;
}

TEST(Replay, ASeededSessionPlaysOutTheSameEveryTime) {
    const std::uint64_t first = playSession();
    EXPECT_EQ(first, playSession());
    EXPECT_EQ(first, 15593994043601638321ull) << "digest of the recorded session";
}

}  // namespace
}  // namespace chipstack
