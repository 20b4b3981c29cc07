/*
 * Watches the preference store on each tick and drives two panels, one for failing saves and one
 * for the startup notice. While saves fail, onTick retries with a doubling pause; once they
 * succeed it hides the problem and resets the retry state. showNotice empties the store's notice
 * as it displays it, so the same text is not shown again on the next tick.
 */
#include "core/save_guard.h"

#include <algorithm>

#include "core/app.h"

namespace chipstack {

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
        // The first failing tick only schedules a retry. A failure first seen at tick 100 is
        // retried at 105, 115 and 135, and the pause keeps doubling until it is held at 250 ticks.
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
