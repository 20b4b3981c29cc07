#include <gtest/gtest.h>

#include "platform/sdl/desktop.h"

namespace chipstack {
namespace {

TEST(FitWindow, AWindowIsCappedAtTheDesktopAndAtTheLargestSide) {
    struct Case {
        WindowOptions asked;
        int desktopW, desktopH;
        int width, height;
    };
    const Case cases[] = {
        {{1280, 720}, 1920, 1080, 1280, 720},      // fits: as asked
        {{12000, 9000}, 1920, 1080, 1920, 1080},   // each side to the desktop's
        {{2560, 600}, 1920, 1080, 1920, 600},      // only the side that is too long
        {{20000, 20000, true}, 0, 0, 8192, 8192},  // desktop unknown: the largest side
        {{10000, 5000}, 16000, 9000, 8192, 5000},  // a desktop larger than the largest side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked.width) + "x" + std::to_string(c.asked.height));
        const WindowOptions fitted = fitWindow(c.asked, c.desktopW, c.desktopH);
        EXPECT_EQ(fitted.width, c.width);
        EXPECT_EQ(fitted.height, c.height);
        EXPECT_EQ(fitted.fullscreen, c.asked.fullscreen);
    }
}

}  // namespace
}  // namespace chipstack
