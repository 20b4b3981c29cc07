// Charts of the statistics screen, painted from their key: "chart/" then series joined by '/', each a kind
// (L a solid line, D a dashed line), a colour RRGGBB, ':' and points "x,y,x,y,..." with both 0..1000 across
// the chart's box (y upwards). A malformed key paints no chart (the placeholder shows instead).

#include <cairo.h>

#include <charconv>
#include <string>
#include <vector>

#include "art/painters.h"

namespace chipstack::art::detail {
namespace {

// One parsed line of the chart. The points stay in the key's 0..1000 units and paintChart scales
// them to the box, so one parse serves a canvas of any size. An empty list is valid and draws
// nothing.
struct Series {
    bool dashed = false;
    Rgb color;
    std::vector<std::pair<double, double>> points;
};

// Consumes the text series by series and gives up at the first error, so one bad series drops the
// whole chart. An empty `rest` gives an empty list rather than nullopt, which paints just the grid
// and the frame. One trailing '/' is accepted because nothing is left to parse after it.
std::optional<std::vector<Series>> parseChart(std::string_view rest) {
    std::vector<Series> out;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        std::string_view piece = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // The size test comes first so that piece[7] exists. "L00ff00:" is the shortest piece that
        // passes, with no points.
        if (piece.size() < 8 || (piece[0] != 'L' && piece[0] != 'D') || piece[7] != ':') return std::nullopt;
        Series s{.dashed = piece[0] == 'D'};
        std::uint32_t rgb = 0;
        // from_chars stops at the first character that is no hex digit, so the end pointer proves
        // that all six were digits. Six digits cannot overflow 32 bits.
        if (std::from_chars(piece.data() + 1, piece.data() + 7, rgb, 16).ptr != piece.data() + 7)
            return std::nullopt;
        s.color = hex(rgb);
        std::string_view list = piece.substr(8);
        std::vector<int> values;
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            const std::string_view number = list.substr(0, comma);
            int v = 0;
            const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
            // The end test refuses text after the digits, as in "12a"; the error code refuses an
            // empty number between two commas.
            if (ec != std::errc{} || end != number.data() + number.size() || v < 0 || v > 1000)
                return std::nullopt;
            values.push_back(v);
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
        if (values.size() % 2 != 0) return std::nullopt;
        for (std::size_t i = 0; i < values.size(); i += 2) s.points.emplace_back(values[i], values[i + 1]);
        out.push_back(std::move(s));
    }
    return out;
}

void paintChart(Canvas& c, const std::vector<Series>& series) {
    cairo_t* cr = c.cr;
    const double pad = c.minSide() * 0.04;
    roundedRect(cr, 0, 0, c.w, c.h, pad);
    setColor(cr, hex(0x120d0a), 0.92);
    cairo_fill(cr);
    const double x0 = pad, y0 = pad, w = c.w - 2 * pad, h = c.h - 2 * pad;
    // A faint grid: quarters across and up.
    cairo_set_line_width(cr, std::max(1.0, c.minSide() * 0.003));
    setColor(cr, pal::cream, 0.12);
    for (int i = 0; i <= 4; ++i) {
        cairo_move_to(cr, x0, y0 + h * i / 4);
        cairo_line_to(cr, x0 + w, y0 + h * i / 4);
        cairo_move_to(cr, x0 + w * i / 4, y0);
        cairo_line_to(cr, x0 + w * i / 4, y0 + h);
    }
    cairo_stroke(cr);
    for (const Series& s : series) {
        if (s.points.empty()) continue;
        // With a shorter side of 500 a solid line is 4 wide and a dashed one 2.5.
        const double line = std::max(1.5, c.minSide() * (s.dashed ? 0.005 : 0.008));
        cairo_set_line_width(cr, line);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        if (s.dashed) {
            const double dash[] = {line * 3, line * 2.5};
            cairo_set_dash(cr, dash, 2, 0);
        }
        setColor(cr, s.color, s.dashed ? 0.7 : 1);
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            // The y axis is flipped because cairo's runs downwards: a value of 250 lands three
            // quarters of the way down.
            const double x = x0 + w * s.points[i].first / 1000, y = y0 + h * (1 - s.points[i].second / 1000);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        if (s.points.size() == 1) cairo_rel_line_to(cr, 0.01, 0);
        cairo_stroke(cr);
        // The dash pattern stays in the cairo state, so without this reset the next solid series
        // and the frame would be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    roundedRect(cr, 0, 0, c.w, c.h, pad);
    cairo_set_line_width(cr, std::max(1.0, c.minSide() * 0.006));
    setColor(cr, pal::gold, 0.8);
    cairo_stroke(cr);
}

}  // namespace

std::optional<Painter> chartPainter(std::string_view rest) {
    std::optional<std::vector<Series>> series = parseChart(rest);
    if (!series) return std::nullopt;
    // The closure owns the parsed series, so painting needs neither the key's text nor a second
    // parse.
    return Painter([s = std::move(*series)](Canvas& c) { paintChart(c, s); });
}

}  // namespace chipstack::art::detail
