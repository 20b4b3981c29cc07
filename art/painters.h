#pragma once

// The painters of each sprite family. Each paints into the canvas box (0, 0, c.w, c.h).

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "art/canvas.h"
#include "art/catalog.h"

namespace chipstack::art::detail {

// The painter for a sprite key, or nullopt when no painter knows it.
std::optional<Painter> findPainter(std::string_view key);

// Cards: rank 1 (ace) .. 13 (king); suit 1 diamonds, 2 clubs, 3 hearts, 4 spades.
void paintCard(Canvas& c, int rank, int suit);
void paintCardBack(Canvas& c);

// Chips: value in chips (1..1000, 10000, 50000, 1000000); `onTable` adds the edge thickness and shadow.
void paintChip(Canvas& c, long value, bool onTable);
Rgb chipColor(long value);

// Common furniture.
void paintFelt(Canvas& c);
void paintPanel(Canvas& c);
void paintButton(Canvas& c, Rgb base);
void paintIcon(Canvas& c, std::string_view name);
void paintCoin(Canvas& c);
void paintRibbon(Canvas& c, std::string_view text, Rgb body, Rgb edge, Rgb textColor);
// The coach's panel at the skill tables (art/coach.cpp).
void paintCoachPanel(Canvas& c);

// Lobby.
void paintMenuBackground(Canvas& c);
void paintLogo(Canvas& c);
// The games that have a lobby tile, in the tile table's order.
std::vector<std::string_view> gameTileIds();
void paintGameTile(Canvas& c, std::string_view id);
void paintSoundButton(Canvas& c, bool on);
void paintShopButton(Canvas& c);
void paintBalancePanel(Canvas& c);
void paintAppIcon(Canvas& c);

// Store.
void paintPack(Canvas& c, long chips);
void paintFreeChips(Canvas& c);
void paintStoreHeader(Canvas& c);
// Rewards, the sandbox checkout and review sheet, the house advert (art/sandbox.cpp).
std::optional<Painter> sandboxPainter(std::string_view key);

// Roulette.
void paintWheel(Canvas& c);
void paintBall(Canvas& c);
void paintBallDot(Canvas& c);
void paintWheelBase(Canvas& c);
void paintNumberCell(Canvas& c, int number);
void paintOutsideCell(Canvas& c, std::string_view which);
void paintCellGlow(Canvas& c);
void paintSpot(Canvas& c);
void paintRecordBadge(Canvas& c, int number);
bool rouletteIsRed(int number);
Rgb rouletteColor(int number);

// Baccarat.
void paintBetArea(Canvas& c, std::string_view which);
void paintAreaHighlight(Canvas& c);
void paintCardSlot(Canvas& c);
void paintTotalPanel(Canvas& c);
void paintHistoryBoard(Canvas& c);

// Slot machine: the keys below "slot_machine/" (symbols, reels, cabinet, lines, buttons, meters, chooser).
std::optional<Painter> slotPainter(std::string_view rest);
void paintSlotSymbol(Canvas& c, int level, int symbol, bool blurred);
void paintSlotReel(Canvas& c, int level);
void paintSlotGlass(Canvas& c, bool top);
void paintSlotCabinet(Canvas& c, int level);
void paintSlotBackground(Canvas& c, int level);
void paintSlotLineBadge(Canvas& c, int line, bool lit, bool right);
void paintSlotLinePath(Canvas& c, int line, const std::array<int, 5>& rows);
void paintSlotCellFrame(Canvas& c, int line);
void paintSlotButton(Canvas& c, std::string_view which);
void paintSlotMeter(Canvas& c, std::string_view caption);
void paintSlotLevelCard(Canvas& c, int level);
void paintSlotChooserBackground(Canvas& c);
// The plate laid over a level card's PLAY plate while its least spin is above the balance: a padlock at
// the left, room for the price on the right.
void paintSlotLevelLock(Canvas& c);

// Poker tables: a printed betting spot ("pair", "ante", "play", "raise"), its win glow, the betting arrow.
void paintPokerSpot(Canvas& c, std::string_view which);
void paintPokerSpotGlow(Canvas& c);
void paintPokerArrow(Canvas& c);
// Blackjack: the painter of a key below "blackjack/", and the blackjack keys of the contact sheet.
std::optional<Painter> blackjackPainter(std::string_view name);
CatalogGroup blackjackCatalog();

// Keno (art/keno.cpp): the painter of a key below "keno/", or nullopt.
std::optional<Painter> kenoPainter(std::string_view name);
// The statistics screen's charts: the key after "chart/" carries the series (art/chart.cpp).
std::optional<Painter> chartPainter(std::string_view rest);
// Video poker.
void paintVideoPokerCabinet(Canvas& c);
void paintPayTable(Canvas& c);
void paintPayColumnLit(Canvas& c);
void paintHandTray(Canvas& c);
void paintHeldTag(Canvas& c);
void paintMachineButton(Canvas& c, Rgb base);

// Figures drawn by several families (dice tables, the slot machine, the lobby tiles).
// Pips of a die face of size s centred at (cx, cy); `value` 1..6.
void diePips(cairo_t* cr, double cx, double cy, double s, int value, Rgb color);
// A die seen slightly from above: top face square with a visible side, turned by `deg`. With `emblemFace`
// the face shows `emblem(cr, s)` (drawn about the face's centre) instead of pips.
void die(Canvas& c, double cx, double cy, double s, double deg, int value, bool emblemFace = false,
         const std::function<void(cairo_t*, double)>& emblem = {});
// The creatures of the fish-prawn-crab dice, each about s wide, centred at the current origin.
void fish(cairo_t* cr, double s);
void prawn(cairo_t* cr, double s);
void crab(cairo_t* cr, double s);
// A slot reel symbol: a red seven with a gold outline, `size` high, centred at (cx, cy).
void seven(Canvas& c, double cx, double cy, double size);
// A gold-rimmed cabinet of a gaming machine: a rounded box shaded from `top` to `bottom`, over its shadow.
void cabinet(Canvas& c, double x, double y, double w, double h, double r, Rgb top, Rgb bottom, double rim);

// Dice tables (art/dice_table.cpp, art/sicbo.cpp, art/fishprawncrab.cpp).
std::optional<Painter> diceTablePainter(std::string_view key);
void diceTableCatalog(std::vector<CatalogGroup>& groups);
// A die's turn in space, degrees: about the horizontal axis, then the vertical, then the viewing axis.
struct DieTurn {
    double pitch = 0, yaw = 0, roll = 0;
};
// Faces of a die whose front shows `front`: {front, the face to its right, the face above}.
std::array<int, 3> dieNeighbours(int front);
// A rounded cube `size` wide turned by `turn` around (cx, cy); `face(cr, value)` draws each visible face
// in the unit square centred at the origin.
void turnedDie(Canvas& c, double cx, double cy, double size, const DieTurn& turn, int front,
               const std::function<void(cairo_t*, int)>& face, Rgb body);
void pipFace(cairo_t* cr, int value);
// A flat die face as printed on a felt, s wide, centred at (cx, cy).
void flatDie(Canvas& c, double cx, double cy, double s, int value);
// A board with a soft shadow, a cloth shaded from `light` to `dark`, `pattern(unit)` drawn clipped to the
// cloth, and a gold rail.
void railedBoard(Canvas& c, Rgb light, Rgb dark, const std::function<void(double unit)>& pattern = {});
void paintDiceGlow(Canvas& c);
void paintDiceDish(Canvas& c, Rgb bed);
void paintDiceCover(Canvas& c);
// A history strip of `games` slots, newest first, in `columns` columns read top to bottom, left to right
// (one column: a row of slots when the strip lies across).
void paintHistoryStrip(Canvas& c, int games, int columns = 1);
// A die's top face alone, flat and filling the picture, for the history rows.
void paintSicboHistoryDie(Canvas& c, int face);
void paintSicboArea(Canvas& c, int index);
void paintSicboDie(Canvas& c, int face, int variant);
void paintSicboTable(Canvas& c);
void rooster(cairo_t* cr, double s);
void gourd(cairo_t* cr, double s);
void holedCoin(cairo_t* cr, double s);
void paintFpcDie(Canvas& c, int face);
void paintFpcHistoryDie(Canvas& c, int face);
void paintFpcTile(Canvas& c, int face);
void paintFpcBoard(Canvas& c);

// Shared bits used by several families.
void paintPlaceholder(Canvas& c);
// The outline of an arrow across the box from its left edge to its point at the right: a shaft shaftHalf
// of the height above and below the middle, the head from x = neck (a fraction of the width), headHalf
// of the height above and below the middle.
void rightArrowPath(cairo_t* cr, double w, double h, double shaftHalf, double neck, double headHalf);
// Lettering printed on the felt (bet areas and spots), over a faint dark under-print.
void feltLettering(Canvas& c, std::string_view text, double cx, double cy, const Font& f, Rgb color,
                   double alpha, double maxWidth);
// A coin of radius r centred at (cx, cy).
void drawCoin(Canvas& c, double cx, double cy, double r);
// A small pile of coins standing in the box, `count` coins spread over a few stacks.
void drawCoinPile(Canvas& c, double cx, double baseY, double coinR, int count);
// The gold plate of a framed card that fills the canvas but for `margin`, over its drop shadow; the caller
// paints the card's face inside it.
void goldPlate(Canvas& c, double margin, double radius, double shadowBlur);

// A banner `width` wide, symmetric about its middle: a band whose top and bottom edges arch up towards
// the middle, with a notched tail tucked behind each end.
struct Banner {
    double width;
    double bandInset;            // the band runs from x = bandInset to width - bandInset
    double bandTop, bandBottom;  // its edges' height at the ends
    double ctrlInset, arch;      // its edges' curve controls: x from either side, and their rise
    double tailEnd, tailNotch;   // x of a tail's outer end and of the notch's point, from its side
    double tailInner;            // x of the tail's end tucked behind the band
    double tailTop, tailBottom;
    double foldTop;  // where the fold under the band's end meets the tail's inner edge
    double shadowDy, shadowBlur, shadowAlpha;
    Rgb tailLight, tailDark, tailLine, fold;
    double tailLineWidth;
};
// The banner's shadow, its tails and the folds where the band turns behind itself; the band comes after.
void bannerBack(Canvas& c, const Banner& b);
void bannerBandPath(cairo_t* cr, const Banner& b);
// A line along the band from x = inset to width - inset, its ends at y, through the band's curve controls
// raised by `rise`.
void bannerArc(cairo_t* cr, const Banner& b, double inset, double y, double rise);

}  // namespace chipstack::art::detail
