/*
 * Lays out the controls of the chip-betting tables and ties each button to a handler of the root's
 * controller. The card tables get the whole set from one call, which places the selector row
 * through the same helper the dice tables use. Positions are fixed canvas units apart from those
 * derived from centreX.
 */
#include "screens/chip_table_parts.h"

#include "screens/game_screen_parts.h"
#include "screens/widgets.h"
#include "table/chip_sprite.h"
#include "table/chip_table_script.h"

namespace chipstack::tableparts {

using namespace widgets;

void selectorChips(Node& root, const std::array<int, 6>& values, Vec3 centre, float spacing, float size) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // 2.5 is the middle of the indexes 0 to 5, so the row stays centred: with centre.x -10 and
        // spacing 128 the chips stand at -330, -202, -74, 54, 182 and 310.
        const float x = centre.x + (static_cast<float>(i) - 2.5f) * spacing;
        Node& chip = pictureButton(root, "selectChip" + std::to_string(i),
                                   chipSpriteKey(values[i], ChipLook::Selector), {x, centre.y}, {size, size},
                                   callWithNode(root, &ChipTableScript::onChip));
        // The record and the picture both come from values[i], so the amount a chip carries
        // matches the one it shows.
        chip.setRecord<CustomData>().count = values[i];
    }
}

void cardTableControls(Node& r, float centreX, const std::array<int, 6>& selectorValues) {
    screenparts::homeButton(r, {-835, 478}, {200, 80});
    screenparts::rulesButton(r, {-620, 478}, {200, 80});
    screenparts::historyButton(r, {-405, 478}, {200, 80});
    screenparts::statPanel(r, "txtBalance", "BALANCE", {360, 478}, {340, 96});
    screenparts::shopButton(r, {835, 478}, {200, 80}, "common/btn_gold");

    screenparts::statPanel(r, "txtCurrentBet", "BET", {-840, -365}, {200, 96});
    screenparts::statPanel(r, "txtCurrentWin", "WIN", {-630, -365}, {200, 96});
    screenparts::statPanel(r, "txtLastBet", "LAST BET", {-840, -475}, {200, 96});
    screenparts::statPanel(r, "txtLastWin", "LAST WIN", {-630, -475}, {200, 96});
    label(r, "txtAlert", "", {centreX, -300}, {900, 44},
          {.fontSize = 32, .color = kCream, .shadow = true, .oneLine = true});
    // The row is 5 * 128 + 120 = 760 wide, just under the banner's 770. The banner clears the stat
    // panels, which end at -530, and Clear, which begins at 245, for centreX from -135 to -130.
    selectorChips(r, selectorValues, {centreX - 10, -420}, 128, 120);
    // Where the selector chips are, which the payment state hides.
    screenparts::resultBanner(r, {centreX - 10, -420}, {770, 110}, 31);

    button(r, "btnClear", "common/btn_red", "CLEAR", {350, -365}, {210, 84},
           call(r, &ChipTableScript::onBtnClear));
    button(r, "btnRebet", "common/btn_blue", "REBET", {350, -470}, {210, 84},
           call(r, &ChipTableScript::onBtnRebet));
    button(r, "btnDeal", "common/btn_green", "DEAL", {690, -418}, {360, 150},
           call(r, &ChipTableScript::onBtnDeal), {.fontSize = 60, .bold = true});
}

}  // namespace chipstack::tableparts
