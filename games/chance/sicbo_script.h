#pragma once

// Sic Bo on the dice table: 50 areas (small, big, six doubles, six triples, any triple, the totals 4 to
// 17, fifteen pairs, six singles paid 2, 3 or 13 by how often their face shows), dice pictured in two
// turns per face, and ten games of history with a big/small mark.

#include "games/chance/dice_table_script.h"
#include "games/chance/sicbo_rules.h"

namespace chipstack {

class SicboScript : public DiceTableScript {
public:
    static constexpr int kHistoryGames = 10;

    explicit SicboScript(App& app);

protected:
    std::string_view screenName() const override { return "sicbo"; }
    dice::AreaMask winMask(const dice::Faces& faces) const override { return sicbo::winMask(faces); }
    void setWinRatios(const dice::Faces& faces) override;
    std::string resultText(const dice::Faces& faces) const override { return sicbo::resultText(faces); }
    std::string areaTooltip(int area) const override { return sicbo::tooltipText(area); }
    const std::string& dieSprite(int face) override;
    const std::string& historySprite(int face) override;
    std::string_view historyMark(const dice::Faces& faces) const override {
        return sicbo::historyMark(faces);
    }
};

}  // namespace chipstack
