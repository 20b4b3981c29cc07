// The chip table's payment: the outcome line, the chips sliding to the winner and the balance counting up
// until the next bet.

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/app.h"
#include "platform/text.h"
#include "table/chip_sprite.h"
#include "table/chip_table_script.h"

namespace chipstack {

std::string outcomeText(std::int64_t totalReturn, std::int64_t staked) {
    const std::int64_t net = totalReturn - staked;
    const std::string signedNet = concat(net >= 0 ? "+" : "", net);
    if (totalReturn <= 0) return "NO WIN (" + signedNet + ")";
    if (net == 0) return "PUSH: " + std::to_string(totalReturn) + " BACK";  // the stake back is no win
    return "YOU WIN " + std::to_string(totalReturn) + " (" + signedNet + ")";
}

// --- Payment -------------------------------------------------------------------------------------------

void ChipTableScript::enterPayment(std::int64_t totalReturn, std::string_view headline) {
    setSharedControls(true);  // Shop and the bet areas stay locked until the next betting state
    txtCurrentWin->label->text = std::to_string(totalReturn);
    if (txtResult) {
        std::string text(headline);
        if (!text.empty()) text += "   ";
        text += outcomeText(totalReturn, currentBet);
        txtResult->label->text = std::move(text);
        resultPanel->setActive(true);
    }
    showMessage(config_.nextRoundMessage);
    payRound(totalReturn, stakesByArea());
    if (totalReturn > 0) playWinSound();
    focus("btnRebet");
    paymentDelay = enterState(config_.paymentState, kPaymentTicks);
}

std::vector<std::pair<std::string, std::int64_t>> ChipTableScript::stakesByArea() {
    std::vector<std::pair<std::string, std::int64_t>> stakes;
    std::int64_t onTable = 0;
    forEachChip([&](Node&, CustomData& data) {
        const std::string area = stakeAreaName(data.typeID);
        auto it = std::find_if(stakes.begin(), stakes.end(), [&](const auto& s) { return s.first == area; });
        if (it == stakes.end()) it = stakes.insert(stakes.end(), {area, 0});
        it->second += data.count;
        onTable += data.count;
    });
    // Stakes taken mid-round that lie on no area of their own (a double, a split, insurance).
    if (currentBet > onTable) stakes.emplace_back("extra", currentBet - onTable);
    return stakes;
}

void ChipTableScript::loseChip(Node& chip) const {
    if (config_.dimLosers && chip.image) chip.image->color.a = 0.3f;
}

void ChipTableScript::paymentTick() {
    forEachChip([](Node& chip, CustomData& data) {
        chip.position.x += (data.targetX - chip.position.x) / 10;
        chip.position.y += (data.targetY - chip.position.y) / 10;
    });
    countUpBalance(gameCount);
    if (paymentDelay < gameCount) doBet();
    if (!config_.paymentTickFocus.empty()) focus(config_.paymentTickFocus);
}

}  // namespace chipstack
