/*
 * Each painter here passes its canvas straight to paintPlaceholder and does nothing else, so what
 * appears is decided by that one call. Arguments such as an id, a number or a flag never reach the
 * drawing.
 */
#include "art/painters.h"
namespace chipstack::art::detail {
void paintMenuBackground(Canvas& c) { paintPlaceholder(c); }
void paintLogo(Canvas& c) { paintPlaceholder(c); }
// The parameter is unnamed because it is unused, but its type remains part of the signature that
// callers link against.
void paintGameTile(Canvas& c, std::string_view) { paintPlaceholder(c); }
void paintSoundButton(Canvas& c, bool) { paintPlaceholder(c); }
void paintShopButton(Canvas& c) { paintPlaceholder(c); }
void paintBalancePanel(Canvas& c) { paintPlaceholder(c); }
void paintPack(Canvas& c, long) { paintPlaceholder(c); }
void paintFreeChips(Canvas& c) { paintPlaceholder(c); }
void paintStoreHeader(Canvas& c) { paintPlaceholder(c); }
void paintWheel(Canvas& c) { paintPlaceholder(c); }
void paintBall(Canvas& c) { paintPlaceholder(c); }
void paintWheelBase(Canvas& c) { paintPlaceholder(c); }
void paintNumberCell(Canvas& c, int) { paintPlaceholder(c); }
void paintOutsideCell(Canvas& c, std::string_view) { paintPlaceholder(c); }
void paintCellGlow(Canvas& c) { paintPlaceholder(c); }
void paintSpot(Canvas& c) { paintPlaceholder(c); }
void paintRecordBadge(Canvas& c, int) { paintPlaceholder(c); }
void paintBetArea(Canvas& c, std::string_view) { paintPlaceholder(c); }
void paintAreaHighlight(Canvas& c) { paintPlaceholder(c); }
void paintCardSlot(Canvas& c) { paintPlaceholder(c); }
void paintTotalPanel(Canvas& c) { paintPlaceholder(c); }
void paintHistoryBoard(Canvas& c) { paintPlaceholder(c); }
}
