// The reference that tools/bench_desktop.sh measures the program against: a window with SDL's software
// renderer that clears and copies one full-window texture every frame at 60 frames a second, as a loop
// that redraws everything would, with nothing painted or compared. The texture is the window's own size (the
// canvas's letterboxed place in it), a plain copy; --canvas-sized makes it the 1920 x 1080 canvas instead,
// scaled into the window with linear filtering.
//
//   bench_naive_loop [--window WxH] [--seconds S] [--canvas-sized]

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/canvas_mapping.h"
#include "platform/timing.h"
#include "platform/types.h"

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    double seconds = 10;
    bool outputSized = true;
    for (int i = 1; i < argc; i += 2) {
        if (std::strcmp(argv[i], "--canvas-sized") == 0) {
            outputSized = false;
            --i;
        } else if (i + 1 >= argc) {
            return 2;
        } else if (std::strcmp(argv[i], "--window") == 0) {
            if (std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) return 2;
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::atof(argv[i + 1]);
        } else {
            std::fprintf(stderr, "usage: bench_naive_loop [--window WxH] [--seconds S] [--canvas-sized]\n");
            return 2;
        }
    }
    // The same drawing path as the program's without a GPU.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_naive_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("naive loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bench_naive_loop: %s\n", SDL_GetError());
        return 1;
    }
    const chipstack::PixelRect vp = chipstack::CanvasMapping::fit(width, height).viewport();
    const int tw = outputSized ? vp.w : static_cast<int>(chipstack::kCanvasWidth);
    const int th = outputSized ? vp.h : static_cast<int>(chipstack::kCanvasHeight);
    SDL_Texture* canvas =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tw, th);
    std::vector<Uint32> pixels(std::size_t(tw) * std::size_t(th));
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            pixels[std::size_t(y) * std::size_t(tw) + std::size_t(x)] =
                0xff000000u | Uint32((x * 255 / tw) << 16) | Uint32((y * 255 / th) << 8) | 0x30u;
    SDL_UpdateTexture(canvas, nullptr, pixels.data(), tw * 4);
    SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(canvas, SDL_ScaleModeLinear);

    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(chipstack::timing::framePeriodMicros(60));
    const auto start = Clock::now();
    auto next = start;
    for (bool running = true; running && Clock::now() - start < std::chrono::duration<double>(seconds);) {
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) running = false;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const SDL_Rect dst{vp.x, vp.y, vp.w, vp.h};
        SDL_RenderCopy(renderer, canvas, nullptr, &dst);
        SDL_RenderPresent(renderer);
        next += period;
        std::this_thread::sleep_until(next);
    }
    SDL_DestroyTexture(canvas);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
