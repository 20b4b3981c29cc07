#pragma once

// Fish-Prawn-Crab on the dice table: six areas, one per face (fish, prawn, crab, rooster, gourd, coin),
// a face showing once, twice or three times returning 2, 3 or 4; one picture per face; fourteen games of
// history.

#include "games/chance/dice_table_script.h"
#include "games/chance/fishprawncrab_rules.h"

namespace chipstack {

class FishPrawnCrabScript : public DiceTableScript {
public:
    static constexpr int kHistoryGames = 14;

    explicit FishPrawnCrabScript(App& app);

protected:
    std::string_view screenName() const override { return "fishprawncrab"; }
    dice::AreaMask winMask(const dice::Faces& faces) const override { return fishprawncrab::winMask(faces); }
    void setWinRatios(const dice::Faces& faces) override;
    std::string resultText(const dice::Faces& faces) const override {
        return fishprawncrab::resultText(faces);
    }
    std::string areaTooltip(int area) const override { return fishprawncrab::tooltipText(area); }
    const std::string& dieSprite(int face) override;
    const std::string& historySprite(int face) override;
};

}  // namespace chipstack
