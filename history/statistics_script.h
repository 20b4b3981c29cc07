#pragma once

// The statistics screen, opened from the lobby: for each game and overall, this visit beside all time
// (rounds, staked, returned, the realised return beside the rules' return with its band, the biggest win,
// the time played), the balance over the last 500 rounds and each game's realised return as its rounds
// grow, both charts painted by the art code from the key the screen gives them. It shows the stored
// history and changes nothing; Back (or the back key) returns to the lobby.
//
// Template contract: the button "btnBack"; for each game row and the row "row_overall", a node
// "row_<id>" with the labels of kColumns and their this-visit twins ("<column>Visit"); the images
// "chartBalance" and "chartReturns"; the labels "txtBalanceHigh", "txtBalanceLow", "txtBalanceNote",
// "txtReturnsNote", and "legend_<id>" for each game.

#include <array>
#include <string_view>

#include "core/screen_script.h"
#include "history/statistics.h"

namespace chipstack {

class StatisticsScript : public ScreenScript {
public:
    static constexpr std::array<std::string_view, 8> kColumns = {
        "rounds", "staked", "returned", "realised", "expected", "biggest", "time", "band"};
    // The colours of the games' lines and legends, in registry order.
    static constexpr std::array<std::uint32_t, 11> kGameColours = {0xf5d77a, 0x7ee08a, 0xff8a7a, 0x8ab8ff,
                                                                   0xd59cff, 0xffb35c, 0x6fe3e0, 0xf2f2f2,
                                                                   0xc9e265, 0xff7ac8, 0xb0a08a};

    StatisticsScript(App& app, history::AreaReturn areaReturn)
        : ScreenScript(app), areaReturn_(std::move(areaReturn)) {}

    void onAttached() override;
    void onShown() override;
    void onTick() override;
    void onBack();
    // Reads the book again and fills every label and chart.
    void refresh();

    // The chart keys for the art code (exposed for the screenshot and the benchmark).
    static std::string balanceChartKey(const std::vector<std::int64_t>& balance);
    static std::string returnsChartKey(const std::vector<history::Convergence>& series,
                                       const std::vector<std::string>& gameOrder);

protected:
    std::string_view screenName() const override { return "statistics"; }

private:
    history::AreaReturn areaReturn_;
    long backPressesSeen_ = 0;
};

}  // namespace chipstack
