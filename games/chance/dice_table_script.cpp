/*
 * Runs the round of a three-dice chip table: areas are picked and chips laid, the dice tumble, and
 * the chips are settled. bindGame finds and checks the nodes that createGame and the later steps
 * use without further tests. dealRound starts the spin, and tickState then throws the dice anew on
 * each tick until the time is up and doPayment settles the last throw. The faces are kept in the
 * CustomData of the dice and history nodes, and lit_ records which area overlays are showing.
 */
#include "games/chance/dice_table_script.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/app.h"
#include "core/recall.h"
#include "core/round_outcome.h"
#include "platform/text.h"

namespace chipstack {

ChipTableConfig DiceTableScript::tableConfig(int areas, int offsetX, int offsetY, float chipScale,
                                             Size tagSize) {
    ChipTableConfig c{.chipParent = "btn",
                      .offsetX = offsetX,
                      .offsetY = offsetY,
                      .chipScale = chipScale,
                      .tagSize = tagSize,
                      .hasUndo = true,
                      .countUpSoundPeriod = 2,
                      .paymentTickFocus = "btnRebet",
                      .chipMessage = "Press Spin to start.",
                      .nextRoundMessage = "Press Spin for the next round.",
                      .paymentState = STATE_PAYMENT};
    for (int i = 0; i < areas; ++i) c.previews.push_back("preview/btnChip" + std::to_string(i));
    return c;
}

DiceTableScript::DiceTableScript(App& app, DiceTableShape shape, ChipTableConfig config,
                                 std::vector<int> initialRatio)
    : ChipTableScript(app, std::move(config)), winRatio(std::move(initialRatio)), shape_(shape) {
    // An area needs its own bit in a 64-bit mask, and pushHistory refuses an empty history, so
    // both limits are checked before anything is bound.
    if (shape_.areas <= 0 || shape_.areas > dice::kMaxMaskAreas || shape_.historyGames <= 0 ||
        static_cast<int>(winRatio.size()) != shape_.areas)
        throw std::logic_error(
            "dice table: a shape needs 1 to 64 areas, history games and one ratio per area");
    // One past the last area stands for no area chosen; onBet tests for it before laying a chip.
    currentType = shape_.areas;
}

void DiceTableScript::bindGame() {
    areas.bind([this](std::string_view path) -> Node& { return need(path); }, shape_.areas,
               {.area = "btn/btn", .overlay = "show/btn", .preview = "preview/btnChip"});
    auto needImage = [this](const std::string& name) -> Node& {
        Node& n = need(name);
        if (!n.image) throw std::logic_error(std::string(screenName()) + ": '" + name + "' has no image");
        return n;
    };
    for (Node* a : betArea)
        if (!a->button)
            throw std::logic_error(std::string(screenName()) + ": bet area '" + a->name + "' is no button");
    for (int i = 0; i < dice::kDice; ++i) {
        diceList[static_cast<std::size_t>(i)] = &needImage("dice" + std::to_string(i + 1));
        // The resting place is noted here because tumble moves the dice and needs it to bring them
        // back.
        diceHome_[static_cast<std::size_t>(i)] = diceList[static_cast<std::size_t>(i)]->position;
    }
    historyList.clear();
    for (int i = 1; i <= dice::kDice * shape_.historyGames; ++i)
        historyList.push_back(&needImage(concat("d", i)));
    historyText.clear();
    // Without marks the list stays empty, and the loop over it in setHistory then does nothing.
    if (shape_.historyMarks)
        for (int g = 1; g <= shape_.historyGames; ++g)
            historyText.push_back(&needLabel("txtH" + std::to_string(g)));
    cover = &need("cover");
    if (!resultPanel)
        throw std::logic_error(std::string(screenName()) +
                               ": the template has no result banner 'resultPanel'");
}

void DiceTableScript::createGame() {
    soundDice = &node().addChild("soundDice");
    soundDice->sounds.push_back(SoundSource{"sound/dice", false});
    hideAllSprite();
    // A preview stands where the area's stack will, at the size of a laid chip.
    const float chip = kChipSize * config().chipScale;
    for (Node* p : betChip) {
        p->size = {chip, chip};
        p->image->enabled = false;
    }
    // Gives each die a valid face, so faces() can be read before the first throw.
    for (Node* d : diceList) d->setRecord<CustomData>().diceID = 1;
    Random& random = app().random();
    for (Node* d : historyList) d->setRecord<CustomData>().diceID = random.range(1, dice::kFaces + 1);
    dice::Faces first{};
    for (int& f : first) f = random.range(1, dice::kFaces + 1);
    // Until now the history faces are bare numbers. setHistory shifts them by one game, dropping
    // the last three, and gives each history node its picture and each game its mark.
    setHistory(first);
}

Node* DiceTableScript::anchorFor(int typeID) const {
    if (typeID < 0 || typeID >= areas.size()) return nullptr;
    return betArea[static_cast<std::size_t>(typeID)];
}

Vec3 DiceTableScript::stackOffsetFor(int typeID) const {
    const Node* area = anchorFor(typeID);
    if (!area) return {};
    // The template puts each preview on the spot where that area's stack stands.
    const Node& preview = *betChip[static_cast<std::size_t>(typeID)];
    return {preview.position.x - area->position.x, preview.position.y - area->position.y, 0};
}

// --- Betting -------------------------------------------------------------------------------------------

void DiceTableScript::hideAllSprite() {
    areas.hideOverlays();
    lit_ = 0;
}

void DiceTableScript::showSprite(int area) {
    const auto at = static_cast<std::size_t>(area);
    if (betArea[at]->image) betArea[at]->image->enabled = true;
    showArea[at]->image->color.a = tumbling_ ? kTumbleLightAlpha : 1.0f;
    areas.showOverlay(area, true);
    lit_ |= dice::AreaMask{1} << area;
}

// An index that matches no area, such as -1, hides all the previews.
void DiceTableScript::showPreview(int area) {
    // The picked chip hovers, faint, over the area a tap or Enter would bet on.
    for (int i = 0; i < areas.size(); ++i) betChip[static_cast<std::size_t>(i)]->image->enabled = i == area;
}

void DiceTableScript::doSelect() {
    hideAllSprite();
    const int found = areas.indexOf(app().scene().selected());
    currentType = found >= 0 ? found : shape_.areas;
    if (found >= 0) showSprite(found);
    showPreview(state() == STATE_BET ? found : -1);
}

void DiceTableScript::onBet() {
    // Outside the betting state a chip would be laid without a stake; the areas are hidden then anyway.
    if (state() != STATE_BET) return;
    // Brings currentType in line with the node selected now, which tickState may not have seen
    // yet.
    doSelect();
    if (currentType < shape_.areas) addChip(currentType, selectedCount);
}

void DiceTableScript::onHoverArea(Node& area) {
    if (state() != STATE_BET || !area.activeInHierarchy()) return;
    // The highlight and preview follow on the next betting tick, when tickState finds that the
    // selection has changed.
    app().scene().select(&area);
    onAreaHover(area);
}

std::string DiceTableScript::tooltipFor(const Node& area) const {
    const int index = areas.indexOf(&area);
    return index >= 0 ? areaTooltip(index) : std::string();
}

void DiceTableScript::resetForBet() {
    areas.setAreasActive(true);
    for (Node* d : diceList) d->image->enabled = false;
    cover->setActive(true);
    hideAllSprite();
    // Forgetting the last selection makes the next betting tick treat a focused node as new, so
    // the highlight and preview just hidden come back without the player moving.
    lastSelectObject = nullptr;
}

// --- Throw and payment ---------------------------------------------------------------------------------

void DiceTableScript::dealRound() {
    areas.setAreasActive(false);
    showPreview(-1);
    cover->setActive(false);
    for (Node* d : diceList) d->image->enabled = true;
    soundDice->playSound();
    hideAllSprite();
    tumbling_ = true;
    spinDelay = enterState(STATE_SPIN, kSpinTicks);
}

void DiceTableScript::tickState() {
    if (state() == STATE_BET) {
        Node* focused = app().scene().selected();
        if (focused != lastSelectObject) {
            lastSelectObject = focused;
            doSelect();
        }
        if (currentBetDelay < gameCount) {
            setCurrentBet();
            // The next refresh is due at the sum, so refreshes come ever further apart; they only repeat
            // what every chip already shows. Held below the int limit for a screen left open for months.
            currentBetDelay = static_cast<int>(
                std::min<std::int64_t>(std::int64_t{currentBetDelay} + gameCount + kBetRefreshTicks,
                                       std::numeric_limits<int>::max()));
        }
        return;
    }
    if (state() != STATE_SPIN) return;
    // The order matters: on the first tick past spinDelay, tumble makes the final throw and sets
    // the dice at rest, and doPayment then reads that same throw back through faces(). Both use
    // the same test on gameCount, so they must change together.
    lightWinners(tumble());
    if (gameCount > spinDelay) doPayment();
}

dice::Faces DiceTableScript::tumble() {
    Random& random = app().random();
    const bool settling = gameCount > spinDelay;
    // The skid is only seen in frames: without them (a simulation nobody watches) its sines are skipped,
    // and the dice still come to rest in their places.
    const bool posed = settling || app().loop().framesEnabled();
    dice::Faces thrown{};
    for (std::size_t i = 0; i < diceList.size(); ++i) {
        Node& die = *diceList[i];
        // Drawn on each tick, whether or not the dice are posed, so a run without frames takes the
        // same numbers from the random source and ends in the same throw.
        const int face = random.range(1, dice::kFaces + 1);
        thrown[i] = face;
        dataOf(die).diceID = face;
        die.image->overrideSprite = dieSprite(face);
        if (!posed) continue;
        // The dice skid about the dish while they tumble and come to rest at their places; the motion
        // follows the tick, so it draws nothing from the random source.
        const double t = gameCount * 0.9 + static_cast<double>(i) * 2.1;
        // The reach shrinks as the spin runs out, but the added 20 keeps the dice moving to the
        // end: at gameCount equal to spinDelay it is still 520 / (kSpinTicks + 20), and settling
        // then drops it to 0.
        const float reach =
            settling ? 0.0f : 26.0f * static_cast<float>(spinDelay - gameCount + 20) / (kSpinTicks + 20);
        die.position = {diceHome_[i].x + reach * static_cast<float>(std::sin(t)),
                        diceHome_[i].y + reach * static_cast<float>(std::cos(t * 1.3)), diceHome_[i].z};
        // At rest the three dice lie at -11, 0 and 11 degrees.
        die.rotation =
            settling ? static_cast<float>(i) * 11.0f - 11.0f : static_cast<float>(std::fmod(t * 37.0, 360.0));
    }
    return thrown;
}

void DiceTableScript::lightWinners(const dice::Faces& faces) {
    // Touches just what differs from the last tick. With areas 1 and 2 lit and areas 2 and 3
    // winning, 1 is switched off, 2 has its alpha set again and 3 goes through showSprite, which
    // adds its bit to lit_. Each loop clears the lowest set bit of its own copy of the mask.
    const dice::AreaMask wins = winMask(faces);
    for (dice::AreaMask out = lit_ & ~wins; out; out &= out - 1)
        areas.showOverlay(std::countr_zero(out), false);
    lit_ &= wins;
    const float alpha = tumbling_ ? kTumbleLightAlpha : 1.0f;
    for (dice::AreaMask on = wins; on; on &= on - 1) {
        const int area = std::countr_zero(on);
        if (lit_ >> area & 1)
            showArea[static_cast<std::size_t>(area)]->image->color.a = alpha;
        else
            showSprite(area);
    }
}

int DiceTableScript::checkDice(int face) const {
    // The namespace has to be written out, since the bare name would find this method.
    return dice::checkDice(faces(), face);
}

dice::Faces DiceTableScript::faces() const {
    dice::Faces f{};
    for (std::size_t i = 0; i < diceList.size(); ++i) f[i] = dataOf(*diceList[i]).diceID;
    return f;
}

dice::Faces DiceTableScript::historyFaces(int game) const {
    dice::Faces f{};
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = dataOf(*historyList[static_cast<std::size_t>(game) * dice::kDice + i]).diceID;
    return f;
}

std::string DiceTableScript::describeRound() const {
    const dice::Faces f = faces();
    // drawRecall reads the faces back under this same key, so the two must agree.
    return RoundOutcome().add("d", std::vector<int>(f.begin(), f.end())).text();
}

void DiceTableScript::drawRecall(Node& art, const RoundOutcome& o, Size area) {
    const std::vector<int>& faces = o.field("d");
    // Three dice set 1.1 sides apart span 3.2 sides, so a side of width / 3.4 leaves a small
    // margin.
    const float side = std::min(area.height * 0.9f, area.width / 3.4f);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // A face without a picture leaves its place empty, and the others keep theirs.
        if (faces[i] < 1 || faces[i] > dice::kFaces) continue;
        recall::picture(art, dieSprite(faces[i]), {(static_cast<float>(i) - 1) * side * 1.1f, 0},
                        {side, side});
    }
}

void DiceTableScript::doPayment() {
    // Cleared before lightWinners runs below, so that the winning areas light at full strength
    // instead of the fainter tumbling one.
    tumbling_ = false;
    const dice::Faces f = faces();
    setHistory(f);
    // Has to come before the chips are gone through, because the sum reads winRatio.
    setWinRatios(f);
    std::int64_t total = 0;  // 2000 chips of a million at 181 pass any 32-bit sum
    forEachChip([&](Node& chip, CustomData& data) {
        // The range tests come first because typeID indexes winRatio; a chip outside the areas is
        // treated as lost. A winning chip of 5 at a ratio of 8 adds 40.
        if (data.typeID >= 0 && data.typeID < shape_.areas && areaWins(data.typeID, f))
            total += static_cast<std::int64_t>(data.count) * winRatio[static_cast<std::size_t>(data.typeID)];
        else
            loseChip(chip);
    });
    // Clears what the tumble lit, so the final lights are built afresh from the settled throw.
    hideAllSprite();
    lightWinners(f);
    enterPayment(total, resultText(f));
}

void DiceTableScript::setHistory(const dice::Faces& newest) {
    std::vector<int> history;
    history.reserve(historyList.size());
    // The nodes themselves hold the history, so it is read out, shifted and written back.
    for (Node* d : historyList) history.push_back(dataOf(*d).diceID);
    dice::pushHistory(history, newest);
    for (std::size_t i = 0; i < historyList.size(); ++i) {
        dataOf(*historyList[i]).diceID = history[i];
        historyList[i]->image->overrideSprite = historySprite(history[i]);
    }
    // Runs after the faces are written back, since historyFaces reads them from the nodes.
    for (std::size_t g = 0; g < historyText.size(); ++g)
        historyText[g]->label->text = std::string(historyMark(historyFaces(static_cast<int>(g))));
}

std::array<std::string, dice::kFaces> DiceTableScript::faceKeys(std::string_view prefix) {
    std::array<std::string, dice::kFaces> keys;
    // Face f goes to slot f - 1, so slot 0 holds the prefix followed by 1 and slot 5 the prefix
    // followed by 6.
    for (int f = 1; f <= dice::kFaces; ++f) keys[static_cast<std::size_t>(f - 1)] = concat(prefix, f);
    return keys;
}

}  // namespace chipstack
