#pragma once

// The artwork and sounds behind every resource key, painted and synthesised in code.
// Cairo and pango stay behind this header; callers only see bitmaps and PCM samples.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/types.h"

namespace chipstack::art {

// Premultiplied ARGB32 pixels (cairo's and SDL_PIXELFORMAT_ARGB8888's byte order), rows of `width` pixels.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool empty() const { return width <= 0 || height <= 0; }
};

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float fontSize = 32;  // in canvas units
    Color color = {1, 1, 1, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool serif = false;    // headings use a serif face
    bool shadow = false;   // a soft dark drop shadow for text on busy art
    bool oneLine = false;  // shrink to the box's width rather than wrap
};

// 16-bit mono PCM.
struct Sound {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
};

class ArtLibrary {
public:
    // assetsDir: where <key>.png (and <key>.wav) overrides are looked for; may not exist.
    ArtLibrary(std::filesystem::path assetsDir, Log& log);
    ~ArtLibrary();
    ArtLibrary(const ArtLibrary&) = delete;
    ArtLibrary& operator=(const ArtLibrary&) = delete;

    // Paints the sprite `key` filling width x height pixels. An override PNG wins over the painter.
    // An unknown key paints a magenta placeholder and logs one warning per key.
    Bitmap paint(std::string_view key, int width, int height);
    bool knows(std::string_view key) const;

    // Paints `text` into a width x height pixel box; `pixelsPerUnit` converts canvas units to pixels.
    Bitmap paintText(std::string_view text, const TextStyle& style, int width, int height,
                     float pixelsPerUnit);

    // The synthesised clip for a sound key (an override WAV is the audio backend's business); nullopt if
    // unknown.
    std::optional<Sound> sound(std::string_view key, int sampleRate = 44100) const;

    const std::filesystem::path& assetsDir() const { return assetsDir_; }

private:
    struct Impl;
    std::filesystem::path assetsDir_;
    Log& log_;
    std::unique_ptr<Impl> impl_;
};

// Writes a bitmap as PNG; false (and nothing written) on failure.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace chipstack::art
