/*
 * Runs the roulette table on top of the shared chip table: betting, spin, payment, then betting
 * again. Binding gives every bet node a typeID equal to its place in betNodes, and chips find
 * their bet through that id. dealRound settles the result before the wheel moves; tickState only
 * animates until the delay has passed and then calls doPayment. doPayment adds up the returns,
 * updates the history and hands the total to the shared payment display. The lit areas and
 * lastSelectObject are shared by hovering, betting and the spin, so each phase clears them before
 * using them.
 */
#include "games/chance/roulette_script.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/app.h"
#include "core/recall.h"

namespace chipstack {
namespace {

// std::fmod(angle, 360) without the library call on the spin's every tick: an angle within one turn is
// already its own remainder.
float withinTurn(float angle) {
    // Both branches keep the angle's sign, so a wheel turning in the negative direction stays
    // negative.
    return angle > -360.0f && angle < 360.0f ? angle : std::fmod(angle, 360.0f);
}

}  // namespace

ChipTableConfig RouletteScript::tableConfig() {
    return {.chipParent = "btn",
            .offsetX = 10,
            .offsetY = 10,
            .chipScale = 0.55f,
            .tagSize = {52, 22},
            .hasUndo = true,
            .countUpSoundPeriod = 2,
            .paymentTickFocus = "btnRebet",
            .chipMessage = "Press Spin to start.",
            .nextRoundMessage = "Press Spin for the next round.",
            .paymentState = STATE_PAYMENT};
}

void RouletteScript::bindGame() {
    Node& btn = need("btn");
    areas.bind([this](std::string_view path) -> Node& { return need(path); }, roulette::kAreas,
               {.area = "btn/btn", .overlay = "show/btn"});
    for (int i = 0; i < kHistory; ++i) {
        Node& n = need("num" + std::to_string(i));
        if (!n.image)
            throw std::logic_error("roulette: history node 'num" + std::to_string(i) + "' has no image");
        historyNumList[static_cast<std::size_t>(i)] = &n;
    }
    if (!resultPanel) throw std::logic_error("roulette: the template has no result banner 'resultPanel'");
    wheel = &need("wheel");
    ball = &need("ball");

    // The fixed areas go first so that an id below kAreas is also the area's index, which
    // stackOffsetFor relies on. The other buttons under "btn", the inside bets, follow in child
    // order.
    betNodes.assign(betArea.begin(), betArea.end());
    for (const auto& child : btn.children())
        if (child->button && std::find(betArea.begin(), betArea.end(), child.get()) == betArea.end())
            betNodes.push_back(child.get());
    for (std::size_t id = 0; id < betNodes.size(); ++id) {
        auto* data = betNodes[id]->record<CustomData>();
        // decorateChip copies this list into a chip's 19 slots, so a longer one would write past
        // the end.
        if (!data || data->typeList.empty() || data->typeList.size() > roulette::kListLength)
            throw std::logic_error("roulette: bet node '" + betNodes[id]->name +
                                   "' needs a CustomData record with 1 to 19 covered numbers");
        // Overwrites whatever id the template's record carried.
        data->typeID = static_cast<int>(id);
    }
}

void RouletteScript::createGame() {
    soundRoulette = &node().addChild("soundRoulette");
    soundRoulette->sounds.push_back(SoundSource{"sound/roulette", false});
    hideAllSprite();
    for (int& n : historyList) n = app().random().range(0, roulette::kPockets);
    // The history holds numbers while the wheel needs a pocket, hence the search; the wheel then
    // opens resting on the newest history entry.
    const auto pocket = std::find(resultList.begin(), resultList.end(), historyList[0]) - resultList.begin();
    wheel->rotation = roulette::wheelRotationFor(static_cast<int>(pocket));
}

// Gives null for an id outside betNodes, which callers must check.
Node* RouletteScript::anchorFor(int typeID) const {
    if (typeID < 0 || static_cast<std::size_t>(typeID) >= betNodes.size()) return nullptr;
    return betNodes[static_cast<std::size_t>(typeID)];
}

void RouletteScript::onBetHover(Node& betNode) {
    showSelectedSprite(betNode);
    onAreaHover(betNode);
}

std::string RouletteScript::tooltipFor(const Node& area) const {
    const auto* data = area.record<CustomData>();
    return data ? roulette::describeBet(data->typeList) : std::string();
}

// Acts only when the area being left is still the highlighted one. If the next area's hover has
// already arrived, its light must stay.
void RouletteScript::areaHoverEnded(Node& area) {
    // No stale lit area once the pointer and the focus are elsewhere (SPIN, say).
    if (lastSelectObject != &area || state() != STATE_BET) return;
    hideAllSprite();
    lastSelectObject = nullptr;
}

// Offsets depend on the node's size: a number cell of 100 by 120 gives (28, -36). Inside bets and
// unknown ids get no offset.
Vec3 RouletteScript::stackOffsetFor(int typeID) const {
    if (typeID < 0 || typeID >= static_cast<int>(betNodes.size())) return {};
    const Size size = betNodes[static_cast<std::size_t>(typeID)]->size;
    // Inside bets sit on their lines; a number's stack goes to the foot of its cell, below the number,
    // and an outside area's to the end of its box, beside its words.
    if (typeID <= 36) return {size.width / 2 - 22, -size.height / 2 + 24, 0};
    if (typeID < roulette::kAreas) {
        // A box more than 1.3 times as wide as high takes its stack at the right end; a squarer
        // one takes it at the foot.
        if (size.width > size.height * 1.3f) return {size.width / 2 - 24, 0, 0};
        return {0, -size.height / 2 + 24, 0};
    }
    return {};
}

void RouletteScript::decorateChip(CustomData& chip, int typeID) {
    Node* bet = anchorFor(typeID);
    if (!bet) return;
    const std::vector<int>& covered = dataOf(*bet).typeList;
    // The ratio must come from the bet's own list, before padding: a split has length 2 and
    // returns 18, whereas the padded 19 entries would give 2.
    chip.ratio = roulette::ratioForLength(covered.size());
    chip.typeList.assign(roulette::kListLength, -1);
    std::copy(covered.begin(), covered.end(), chip.typeList.begin());
}

// --- Betting -------------------------------------------------------------------------------------------

void RouletteScript::showSelectedSprite(Node& betNode) {
    if (state() != STATE_BET) return;
    hideAllSprite();
    auto* data = betNode.record<CustomData>();
    // Returning here leaves lastSelectObject on the earlier bet, since hiding the overlays does
    // not clear it.
    if (!data || data->typeList.empty()) return;
    lastSelectObject = &betNode;
    // An outside bet's list includes its own index, so its box lights along with its numbers.
    // Alpha is set back to 1 because the running light leaves cells dim.
    for (int v : data->typeList)
        if (v >= 0 && v < roulette::kAreas) {
            showArea[static_cast<std::size_t>(v)]->image->color.a = 1;
            areas.showOverlay(v);
        }
}

void RouletteScript::onBet(Node& betNode) {
    if (state() != STATE_BET) return;
    hideAllSprite();
    // The highlighted bet wins over the node that was pressed, so the chip lands where the player
    // sees the light.
    Node& target = lastSelectObject ? *lastSelectObject : betNode;
    addChip(target, selectedCount);
    showSelectedSprite(target);
}

void RouletteScript::addChip(Node& betNode, int count) {
    ChipTableScript::addChip(dataOf(betNode).typeID, count);
}

void RouletteScript::hideAllSprite() {
    areas.hideOverlays();
}

void RouletteScript::resetForBet() {
    // Undoes the switch-off made by dealRound; without it no area would take bets in the new
    // round.
    areas.setAreasActive(true);
    hideAllSprite();
    setHistory();
    // A highlight from an earlier round is gone from the table, so it no longer steers where chips go.
    lastSelectObject = nullptr;
}

// --- Spin and payment ----------------------------------------------------------------------------------

void RouletteScript::dealRound() {
    hideAllSprite();
    areas.setAreasActive(false);
    // The draw picks a pocket, and resultList turns it into the number that bets are checked
    // against.
    const int pocket = app().random().range(0, roulette::kPockets);
    // The wheel is put at its final angle before spinning. The spin adds whole turns, so it ends
    // where it started, on the drawn pocket.
    wheel->rotation = roulette::wheelRotationFor(pocket);
    result = resultList[static_cast<std::size_t>(pocket)];
    hideAllSprite();
    lastSelectObject = nullptr;
    spinDelay = enterState(STATE_SPIN, kSpinTicks);
    soundRoulette->playSound();
}

void RouletteScript::tickState() {
    if (state() != STATE_SPIN) return;
    // The tick that pays does not move the wheel or ball, so both stay at rest under the result.
    if (gameCount > spinDelay) {
        doPayment();
        return;
    }
    // Kept within one turn; 180 steps of 4° bring both back to their resting angles.
    wheel->rotation = withinTurn(wheel->rotation + kWheelStep);
    ball->rotation = withinTurn(ball->rotation + kBallStep);
    // Steps through the pockets in wheel order, so the light jumps about the table instead of
    // counting upwards.
    showRunningLight(resultList[static_cast<std::size_t>(gameCount % roulette::kPockets)]);
}

void RouletteScript::showWinBetArea(int number) {
    hideAllSprite();
    for (int overlay : roulette::winOverlays(number)) {
        // Restores full strength, as the running light may have left this cell dim.
        showArea[static_cast<std::size_t>(overlay)]->image->color.a = 1;
        areas.showOverlay(overlay);
    }
}

void RouletteScript::showRunningLight(int number) {
    // One dim cell at a time, so the light running round the table never reads as a result.
    hideAllSprite();
    showArea[static_cast<std::size_t>(number)]->image->color.a = kRunningLightAlpha;
    areas.showOverlay(number);
}

bool RouletteScript::checkWin(const CustomData& chip, int number) {
    return roulette::checkWin(chip.typeList, number);
}

void RouletteScript::drawRecall(Node& art, const RoundOutcome& o, Size area) {
    // A record without "n" reads as -1 and draws nothing.
    const int n = o.value("n", -1);
    if (n < 0 || n > 36) return;
    // Keeps the picture square and inside the area: 100 by 40 gives a side of 36.
    const float side = std::min(area.height * 0.9f, area.width);
    recall::picture(art, "roulette/roulette_record_" + std::to_string(n), {0, 0}, {side, side});
}

void RouletteScript::doPayment() {
    std::int64_t total = 0;
    forEachChip([&](Node& chip, CustomData& data) {
        // A return of 0 marks a losing chip, which is handed to loseChip; winning chips add their
        // return, stake included.
        if (const std::int64_t r = roulette::chipReturn(data.typeList, data.count, data.ratio, result))
            total += r;
        else
            loseChip(chip);
    });
    // Moves each entry one place on and drops the oldest. The ranges overlap, so copying runs from
    // the back; from the front it would spread the newest entry over the whole list.
    std::copy_backward(historyList.begin(), historyList.end() - 1, historyList.end());
    historyList[0] = result;
    showWinBetArea(result);
    setHistory();
    // Zero is tested first, because blackList is false for it and it would otherwise read as red.
    const char* colour = result == 0                                   ? "GREEN"
                         : blackList[static_cast<std::size_t>(result)] ? "BLACK"
                                                                       : "RED";
    enterPayment(total, std::to_string(result) + " " + colour);
}

void RouletteScript::setHistory() {
    // Twice a round for ten cells: the keys are made once, and copying one allocates nothing.
    static const std::array<std::string, roulette::kPockets> kRecordSprites = [] {
        std::array<std::string, roulette::kPockets> keys;
        for (int n = 0; n < roulette::kPockets; ++n)
            keys[static_cast<std::size_t>(n)] = "roulette/roulette_record_" + std::to_string(n);
        return keys;
    }();
    for (std::size_t i = 0; i < historyNumList.size(); ++i) {
        const int n = historyList[i];
        // A reference, so the assignments below change the history cell's sprite directly.
        std::string& shown = historyNumList[i]->image->overrideSprite;
        if (n >= 0 && n < roulette::kPockets)
            shown = kRecordSprites[static_cast<std::size_t>(n)];
        else
            shown = "roulette/roulette_record_" + std::to_string(n);
    }
}

}  // namespace chipstack
