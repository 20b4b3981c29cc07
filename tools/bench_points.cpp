// Where to click in a real window: for each named button, in order, prints its centre in window pixels
// for a window of the given size, then taps it in a headless run of the program so that the next name is
// looked up on the screen that the tap opened. tools/bench_desktop.sh drives the window with these.
//
//   bench_points --window WxH NAME...
//
// A NAME is a button name ("btnRoulette") or a slash path below one ("btn/btn17"). Prints "NAME X Y" per
// line; exits 2 when a name is not found.

#include <cmath>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/headless_app.h"
#include "platform/canvas_mapping.h"

int main(int argc, char** argv) {
    using namespace chipstack;
    int width = 1280, height = 720;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
                std::cerr << "bench_points: bad window size\n";
                return 2;
            }
        } else {
            names.push_back(a);
        }
    }
    if (names.empty()) {
        std::cerr << "usage: bench_points --window WxH NAME...\n";
        return 2;
    }
    HeadlessApp app;
    app.start();
    app.frames(2);
    const CanvasMapping mapping = CanvasMapping::fit(width, height);
    for (const std::string& name : names) {
        const auto slash = name.find('/');
        Node* node = app.find(name.substr(0, slash));
        if (node && slash != std::string::npos) node = node->findPath(name.substr(slash + 1));
        if (!node || !node->button) {
            std::cerr << "bench_points: no button " << name << "\n";
            return 2;
        }
        const auto w = node->world();
        const auto p = mapping.toOutput(w.x, w.y);
        std::printf("%s %ld %ld\n", name.c_str(), std::lround(p.x), std::lround(p.y));
        app.clickNode(node);
        app.frames(2);
    }
    return 0;
}
