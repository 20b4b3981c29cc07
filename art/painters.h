#pragma once

// The painters of each sprite family. Each paints into the canvas box (0, 0, c.w, c.h).

#include <optional>
#include <string_view>

#include "art/canvas.h"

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

// Lobby.
void paintMenuBackground(Canvas& c);
void paintLogo(Canvas& c);
void paintGameTile(Canvas& c, std::string_view id);
void paintSoundButton(Canvas& c, bool on);
void paintShopButton(Canvas& c);
void paintBalancePanel(Canvas& c);

// Store.
void paintPack(Canvas& c, long chips);
void paintFreeChips(Canvas& c);
void paintStoreHeader(Canvas& c);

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

// Shared bits used by several families.
void paintPlaceholder(Canvas& c);
// A coin of radius r centred at (cx, cy).
void drawCoin(Canvas& c, double cx, double cy, double r);
// A small pile of coins standing in the box, `count` coins spread over a few stacks.
void drawCoinPile(Canvas& c, double cx, double baseY, double coinR, int count);

}  // namespace chipstack::art::detail
