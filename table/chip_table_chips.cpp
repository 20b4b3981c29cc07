// The chip table's chips: choosing a chip, laying and stacking chips on a bet area, the stack's tag and
// the current bet, totals and copies of what lies on an area.

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/app.h"
#include "core/balance.h"
#include "platform/text.h"
#include "table/chip_sprite.h"
#include "table/chip_table_script.h"

namespace chipstack {

// --- Chips ---------------------------------------------------------------------------------------------

void ChipTableScript::setSelectChip(Node& mc) {
    for (Node* chip : selectChipList) {
        const float s = chip == &mc ? 1.0f : 0.8f;
        chip->scale = {s, s, 1};
    }
    selectedCount = dataOf(mc).count;
    if (!config_.focusAfterPick.empty()) focus(config_.focusAfterPick);
    // A value without a picture gives an empty key, and the previews then keep the sprite they
    // had.
    const std::string key = chipSpriteKey(selectedCount, ChipLook::Selector);
    if (!key.empty())
        for (Node* preview : previews_) preview->image->overrideSprite = key;
}

Node* ChipTableScript::anchorFor(int typeID) const {
    for (const auto& [type, name] : config_.anchors)
        if (type == typeID) return node().findDescendant(name);
    return nullptr;
}

void ChipTableScript::addChip(int typeID, int count) {
    // While betting, the stake is still part of the stored balance, so it is subtracted here. The
    // sum is done in 64 bits.
    const std::int64_t left = static_cast<std::int64_t>(storedBalance()) - currentBet;
    if (state_ == STATE_BET && left < selectedCount) {
        // A smaller chip that fits is offered in its place.
        lowerChip_ = nullptr;
        // Picks the dearest selector chip that still fits. With 60 left, 100 selected and chips of
        // 10 and 25 on offer, it is the 25. The chip and the area are kept for lowerBet.
        for (Node* chip : selectChipList) {
            const int value = dataOf(*chip).count;
            if (value > 0 && value <= left && (!lowerChip_ || value > dataOf(*lowerChip_).count))
                lowerChip_ = chip;
        }
        lowerType_ = typeID;
        if (lowerChip_)
            showLowerBetAlert(static_cast<std::int64_t>(currentBet) + selectedCount,
                              static_cast<std::int64_t>(currentBet) + dataOf(*lowerChip_).count);
        else
            showNoChipsAlert();
        return;
    }
    layChip(typeID, count);
}

void ChipTableScript::lowerBet() {
    // Taking the offer also clears it, so a repeated call does nothing. The chip then goes through
    // addChip again, which checks the balance afresh.
    Node* chip = std::exchange(lowerChip_, nullptr);
    if (!chip || state_ != STATE_BET) return;
    setSelectChip(*chip);
    addChip(lowerType_, selectedCount);
}

bool ChipTableScript::layChip(int typeID, int count) {
    // The first chip of a round starts a new Rebet log, before the cap is checked: a full log from the
    // round before must not refuse it.
    if (state_ == STATE_BET && currentBet == 0) rebetCount = 0;
    // Chips laid outside the betting state (raises, doubles) are not logged: only the table's room limits
    // them.
    if (state_ == STATE_BET && rebetCount >= kMaxChips) return false;
    // A hole left among the used slots is filled first; only when there is none does the used
    // range grow by one. A full list refuses the chip before anything is drawn, played or logged.
    auto slot =
        std::find(chipList.begin(), chipList.begin() + static_cast<std::ptrdiff_t>(chipSlotsUsed_), nullptr);
    if (slot == chipList.begin() + static_cast<std::ptrdiff_t>(chipSlotsUsed_)) {
        if (chipSlotsUsed_ == chipList.size()) return false;
        ++chipSlotsUsed_;
    }

    showMessage(config_.chipMessage);
    playChipSound();

    // Counted before the new chip enters its slot, so the first chip on an area gets level 0 and
    // no lift. Beyond kStackLevels the stack stops rising.
    int level = 0;
    for (Node* c : placedSlots())
        if (c && dataOf(*c).typeID == typeID) ++level;
    Node& chip = chipParent->addChild(makeNode("chip", {}, {kChipSize, kChipSize}));
    chip.image = Image{.sprite = chipSpriteKey(count, ChipLook::Placed), .catchesTaps = false};
    if (Node* anchor = anchorFor(typeID)) {
        // The random shift is scaled down to at most 3 units sideways and 2 up or down, whatever
        // the configured offsets are. Both offsets are divisors and must not be 0. Without an
        // anchor the chip stays at its parent's origin.
        const int dx = app().random().range(-config_.offsetX, config_.offsetX);
        const int dy = app().random().range(-config_.offsetY, config_.offsetY);
        const Vec3 at = stackOffsetFor(typeID);
        const float lift = config_.stackStep * static_cast<float>(std::min(level, kStackLevels));
        chip.position = {anchor->position.x + at.x + static_cast<float>(dx * 3 / config_.offsetX),
                         anchor->position.y + at.y + lift + static_cast<float>(dy * 2 / config_.offsetY),
                         anchor->position.z};
    }
    CustomData& data = chip.setRecord<CustomData>(&app());
    // The resting place is the target that paymentTick eases towards, so a chip nobody redirects
    // stays still during payment.
    data.targetX = chip.position.x;
    data.targetY = chip.position.y;
    data.count = count;
    data.typeID = typeID;
    decorateChip(data, typeID);
    chip.scale = {config_.chipScale, config_.chipScale, 1};
    // The area's total rides on its top chip, drawn at the size it would have unscaled.
    const float unscale = 1 / config_.chipScale;
    // The tag inherits the chip's scale, so offset and scale are multiplied by its inverse. With a
    // chip scale of 0.5, an offset of 10 is stored as 20 and shows as 10 again.
    Node& tag = chip.addChild(
        makeNode("tag", {config_.tagOffset.x * unscale, config_.tagOffset.y * unscale, config_.tagOffset.z},
                 config_.tagSize));
    tag.scale = {unscale, unscale, 1};
    tag.image = Image{.sprite = "common/panel", .color = {1, 1, 1, 0.92f}, .catchesTaps = false};
    tag.label = Label{
        .text = "", .fontSize = config_.tagSize.height * 0.78f, .color = Color::rgb(0xf5d77a), .bold = true};
    *slot = &chip;
    // The chip must already be in its slot, because the tag's total is summed over the slots.
    setStackTag(typeID);

    // The log keeps type and value at the same index, in the order laid. The cap checked at the
    // top keeps that index inside both lists.
    if (state_ == STATE_BET) {
        rebetTypeList[static_cast<std::size_t>(rebetCount)] = typeID;
        rebetCountList[static_cast<std::size_t>(rebetCount)] = count;
        ++rebetCount;
        setCurrentBet();
    }
    return true;
}

int ChipTableScript::freeChipSlots() const {
    const auto used = std::count_if(placedSlots().begin(), placedSlots().end(), [](Node* c) { return c; });
    return kMaxChips - static_cast<int>(used);
}

void ChipTableScript::setStackTag(int typeID) {
    // The top chip is the last one of the area in slot order. Every tag of the area is hidden on
    // the way, so just one total shows.
    Node* top = nullptr;
    for (Node* c : placedSlots()) {
        if (!c || dataOf(*c).typeID != typeID) continue;
        if (Node* tag = c->findPath("tag")) tag->setActive(false);
        top = c;
    }
    if (!top) return;
    if (Node* tag = top->findPath("tag")) {
        tag->label->text = std::to_string(chipTotal(typeID));
        tag->setActive(true);
    }
}

// Recomputes the bet from the chips on the table rather than adjusting it, so it must run after
// each change to them. The stored balance is not touched; the label shows it less the bet.
void ChipTableScript::setCurrentBet() {
    std::int64_t sum = 0;
    for (Node* chip : placedSlots())
        if (chip) sum += dataOf(*chip).count;
    currentBet = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
    txtCurrentBet->label->text = std::to_string(currentBet);
    const std::int64_t available = static_cast<std::int64_t>(storedBalance()) - currentBet;
    txtBalance->label->text = std::to_string(available);
    // A chip worth more than what is left looks it; picking it still opens the no-chips alert.
    for (Node* chip : selectChipList)
        if (chip && chip->image)
            chip->image->color.a = dataOf(*chip).count > available ? kUnaffordableAlpha : 1.0f;
}

int ChipTableScript::chipTotal(int typeID) const {
    std::int64_t sum = 0;
    for (Node* chip : placedSlots())
        if (chip) {
            const CustomData& data = dataOf(*chip);
            if (data.typeID == typeID) sum += data.count;
        }
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
}

// Totals stay in 64 bits and are not clamped, unlike chipTotal, so compacting cannot cut an amount
// short.
std::vector<std::pair<int, std::int64_t>> ChipTableScript::areaTotals() const {
    std::vector<std::pair<int, std::int64_t>> totals;  // in the order the areas were first laid
    for (Node* chip : placedSlots()) {
        if (!chip) continue;
        const CustomData& data = dataOf(*chip);
        auto it =
            std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == data.typeID; });
        if (it == totals.end())
            totals.emplace_back(data.typeID, data.count);
        else
            it->second += data.count;
    }
    return totals;
}

// Counts the chips compactChips would try to lay, without changing the table.
std::int64_t ChipTableScript::compactedChipCount() const {
    std::int64_t n = 0;
    for (const auto& [type, total] : areaTotals()) n += static_cast<std::int64_t>(fewestChips(total).size());
    return n;
}

void ChipTableScript::compactChips() {
    struct Area {
        int type;
        std::int64_t total;
        float x;  // where its first chip lay
        Color color;
    };
    // Everything needed from the old chips is copied here, because they are destroyed before the
    // new ones are laid. Each total comes from at least one chip, so the search for the first
    // always finds one.
    std::vector<Area> areas;
    for (const auto& [type, total] : areaTotals()) {
        const int t = type;
        Node* first = *std::find_if(placedSlots().begin(), placedSlots().end(),
                                    [&](Node* c) { return c && dataOf(*c).typeID == t; });
        areas.push_back({type, total, dataOf(*first).targetX, first->image->color});
    }
    for (std::size_t i = 0; i < chipSlotsUsed_; ++i)
        if (Node*& chip = chipList[i]) {
            app().scene().destroy(chip);
            chip = nullptr;
        }
    // With the range back at 0, layChip fills the slots from the start without holes, so each
    // area's new chips begin at the index noted below.
    chipSlotsUsed_ = 0;
    for (const Area& a : areas) {
        const std::size_t first = chipSlotsUsed_;
        for (int v : fewestChips(a.total)) layChip(a.type, v);
        // Nothing was laid for this area, so there is no first chip to align with.
        if (first == chipSlotsUsed_) continue;
        // Shifts the whole stack so its first chip lies at the old x: if that was 120 and the new
        // one landed at 61, all move by 59. This keeps a stack that had been moved sideways in its
        // place.
        moveChips(a.type, a.x - dataOf(*chipList[first]).targetX);
        // New chips start with the default colour, so the old one is copied back; a losing stack
        // dimmed by loseChip stays dim.
        forEachChip([&](Node& chip, CustomData& data) {
            if (data.typeID == a.type) chip.image->color = a.color;
        });
    }
}

std::vector<int> ChipTableScript::chipsOn(int typeID) const {
    std::vector<int> values;
    for (Node* chip : placedSlots())
        if (chip && dataOf(*chip).typeID == typeID) values.push_back(dataOf(*chip).count);
    return values;
}

// Position and target move together; with the position alone, paymentTick would pull the chips
// back.
void ChipTableScript::moveChips(int typeID, float dx) {
    forEachChip([&](Node& chip, CustomData& data) {
        if (data.typeID != typeID) return;
        chip.position.x += dx;
        data.targetX += dx;
    });
}

}  // namespace chipstack
