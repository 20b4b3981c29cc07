// The tables' message line is one line tall: its longest sentences must stay whole and inside it rather
// than wrap onto a second line that the box cuts off.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/headless_app.h"
#include "art/art.h"
#include "platform/file_log.h"

namespace chipstack {
namespace {

TEST(MessageLine, TheLongestTableSentenceStaysOnOneLineInsideItsBox) {
    const std::string sentence = "The last bet of 100000 is more than your chips. Place a bet.";
    MemoryLog log;
    art::ArtLibrary lib({}, log);
    for (const char* tile :
         {"btnBlackjack", "btnBaccarat", "btnThreeCardPoker", "btnCaribbean", "btnHoldem"}) {
        SCOPED_TRACE(tile);
        HeadlessApp app;
        app.start();
        ASSERT_TRUE(app.click(tile));
        app.frames(1);
        Node* line = app.find("txtAlert");
        ASSERT_TRUE(line && line->label);
        const Label& l = *line->label;
        art::TextStyle style;
        style.fontSize = l.fontSize;
        style.bold = l.bold;
        style.serif = l.serif;
        style.oneLine = l.oneLine;
        const int width = int(line->size.width), height = int(line->size.height);
        const art::Bitmap ink = lib.paintText(sentence, style, width, height, 1.0f);
        ASSERT_FALSE(ink.empty());
        int top = height, bottom = -1, left = width, right = -1;
        for (int y = 0; y < ink.height; ++y)
            for (int x = 0; x < ink.width; ++x)
                if ((ink.pixels[std::size_t(y * ink.width + x)] >> 24) > 128)
                    top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
                    right = std::max(right, x);
        ASSERT_GE(bottom, 0) << "nothing drawn";
        // A clipped second line leaves ink on the box's top and bottom rows; one whole line leaves a margin.
        EXPECT_GT(top, 0);
        EXPECT_LT(bottom, height - 1);
        EXPECT_LT(bottom - top, l.fontSize * 1.2f) << "wrapped onto a second line";
        EXPECT_GT(right - left, width / 2) << "shrunk further than the width needs";
    }
}

}  // namespace
}  // namespace chipstack
