/*
 * Retries failed saves of the preference store in two ways: SaveGuardScript::onTick counts ticks
 * between attempts and returns at once, while saveBeforeClosing loops, waiting through its pause
 * callback until the patience is used up. Both ask saveFailing() after a save to decide whether to
 * go on. At close, unsavedLossText compares the current balance with the last saved one to word
 * the loss. onAttached must run before the other script methods, which use the bound nodes
 * unchecked.
 */
#include "core/save_guard.h"

#include <algorithm>

#include "core/app.h"
#include "core/balance.h"
#include "core/pref_keys.h"

namespace chipstack {

std::optional<std::string> unsavedLossText(const Prefs& prefs) {
    const std::string reason =
        prefs.saveFailure().empty() ? "the file cannot be written" : prefs.saveFailure();
    // A balance that was never saved starts again at the first-run amount.
    const int saved = prefs.savedInt(prefkeys::kBalance).value_or(balance::kStartingBalance);
    // Widened to 64 bits before subtracting, so the difference cannot overflow. With 1000 saved, a
    // balance of 1035 gives 35, worded as 35 chips won; 990 gives -10, worded as 10 chips staked.
    const std::int64_t change = static_cast<std::int64_t>(balance::read(prefs)) - saved;
    if (change == 0) {
        const auto waiting = prefs.unsaved();
        // With the balance unchanged, other keys may still be waiting, and those are reported as
        // settings. An empty list passes all_of and so reports nothing.
        const bool onlyBalance = std::all_of(waiting.begin(), waiting.end(),
                                             [](const auto& kv) { return kv.first == prefkeys::kBalance; });
        if (onlyBalance) return std::nullopt;
        return "Your latest settings could not be saved: " + reason + ".";
    }
    const std::int64_t chips = change > 0 ? change : -change;
    return "The last " + std::to_string(chips) + (chips == 1 ? " chip " : " chips ") +
           (change > 0 ? "won" : "staked") + " could not be saved: " + reason +
           ". Chipstack will start next time with " + std::to_string(saved) + " chips.";
}

std::optional<std::string> saveBeforeClosing(Prefs& prefs, Log& log, std::chrono::milliseconds patience,
                                             const std::function<void(std::chrono::milliseconds)>& pause) {
    using std::chrono::milliseconds;
    prefs.save();
    milliseconds waited{0}, step{100};
    while (prefs.saveFailing() && waited < patience) {
        // The last wait is cut to what is left of the patience. With 2000 ms the waits are 100,
        // 200, 400, 500, 500 and 300, each followed by a save.
        const milliseconds next = std::min(step, patience - waited);
        pause(next);
        waited += next;
        step = std::min(step * 2, milliseconds{500});
        prefs.save();
    }
    if (!prefs.saveFailing()) {
        if (waited.count() > 0)
            log.info("the last changes were saved at close after " + std::to_string(waited.count()) + " ms");
        return std::nullopt;
    }
    const std::optional<std::string> text = unsavedLossText(prefs);
    if (!text) {
        log.info("at close the store still cannot be written (" + prefs.saveFailure() +
                 "), but what it holds is already saved");
        return std::nullopt;
    }
    std::string lines =
        "at close, after retrying for " + std::to_string(waited.count()) + " ms: " + *text + " Not saved:";
    for (const auto& [key, value] : prefs.unsaved()) lines += "\n  " + key + " = " + value;
    log.error(lines);
    return text;
}

std::string SaveGuardScript::problemText(const std::string& reason, const std::string& location) {
    std::string text =
        "Your chips cannot be saved: " + reason + ". Play resumes as soon as they can be saved.";
    if (!location.empty()) text += "\nData folder: " + location;
    return text;
}

void SaveGuardScript::onAttached() {
    problem = &need("problem");
    txtProblem = &needLabel("problem/txtProblem");
    notice = &need("notice");
    txtNotice = &needLabel("notice/txtNotice");
    needButton("notice/btnNoticeOK");
}

void SaveGuardScript::onCreate() {
    node().sortingOrder = kSortingOrder;
    showNotice();
}

void SaveGuardScript::showNotice() {
    Prefs& prefs = app().prefs();
    if (prefs.startupNotice.empty()) return;
    txtNotice->label->text = prefs.startupNotice;
    // Cleared once copied to the label, since onTick opens the notice again whenever this text is
    // not empty.
    prefs.startupNotice.clear();
    notice->setActive(true);
    app().scene().selectByName("btnNoticeOK");
}

void SaveGuardScript::onNoticeOK() {
    notice->setActive(false);
    app().scene().select(nullptr);
}

void SaveGuardScript::onTick() {
    ++gameCount;
    Prefs& prefs = app().prefs();
    // A screen made later (a game opened at once) may find damage after this screen's creation.
    if (!prefs.startupNotice.empty()) showNotice();
    if (!prefs.saveFailing()) {
        retryTicks = kFirstRetryTicks;
        nextRetry = 0;
        if (problem->activeSelf()) problem->setActive(false);
        return;
    }
    if (gameCount >= nextRetry) {
        // The first failing tick only schedules: a failure seen at tick 100 is retried at 105,
        // 115, 135, 175, 255, 415 and then every 250 ticks. A tick that finds no failure resets
        // both counters, so the next failure starts with the short pause again.
        if (nextRetry != 0) prefs.save();
        nextRetry = gameCount + retryTicks;
        retryTicks = std::min(retryTicks * 2, kLongestRetryTicks);
        if (!prefs.saveFailing()) {
            problem->setActive(false);
            return;
        }
    }
    const std::string text = problemText(prefs.saveFailure(), prefs.location());
    if (txtProblem->label->text != text) txtProblem->label->text = text;
    if (!problem->activeSelf()) problem->setActive(true);
}

}  // namespace chipstack
