/*
 * Opens the rules panel of two card games and measures whether the rows a game adds itself stay
 * clear of the shared ones. A first pass over the panel's children finds the free band between
 * notes and foot; a second holds every child not known as shared against it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/headless_app.h"

namespace chipstack {
namespace {

// A table a screen adds under its rules panel's notes (Baccarat's drawing table, Blackjack's keys) lies
// wholly between the last note and the close hint, whatever the notes say.
TEST(RulesPanel, ATableUnderTheNotesOverlapsNeitherTheNotesNorTheCloseHint) {
    for (const char* game : {"btnBaccarat", "btnBlackjack"}) {
        HeadlessApp app;
        app.start();
        ASSERT_TRUE(app.click(game));
        app.frames(1);
        ASSERT_TRUE(app.click("btnInfo"));
        const Node* info = app.find("info");
        ASSERT_NE(info, nullptr) << game;
        auto bottom = [](const Node& n) { return n.position.y - n.size.height / 2; };
        auto top = [](const Node& n) { return n.position.y + n.size.height / 2; };
        // Each limit starts at the panel's opposite edge and moves inwards, since y grows upwards
        // and positions are centres.
        float notesBottom = info->size.height / 2, footTop = -info->size.height / 2;
        for (const auto& c : info->children()) {
            if (c->name.starts_with("note")) notesBottom = std::min(notesBottom, bottom(*c));
            if (c->name == "close" || c->name == "btnSpeed") footTop = std::max(footTop, top(*c));
        }
        int own = 0;
        for (const auto& c : info->children()) {
            const std::string_view n = c->name;
            // A new shared row must be named here, or it is measured as a game's own table.
            const bool shared = n == "backing" || n == "panel" || n == "title" || n == "close" ||
                                n == "historyKey" || n == "btnSpeed" || n.starts_with("head") ||
                                n.starts_with("bet") || n.starts_with("pays") || n.starts_with("returns") ||
                                n.starts_with("note");
            if (shared) continue;
            ++own;
            EXPECT_LE(top(*c), notesBottom) << game << ": '" << n << "' runs into the notes";
            EXPECT_GE(bottom(*c), footTop) << game << ": '" << n << "' runs into the close hint";
        }
        // Keeps the test from passing when no table was found at all.
        EXPECT_GT(own, 0) << game;
    }
}

}  // namespace
}  // namespace chipstack
