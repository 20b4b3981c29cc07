#pragma once

// The overlay that keeps the balance honest. While the last save of the preference store has failed, it
// retries the save on later ticks with a growing pause (so a held lock or a full disk never stalls a
// frame) and shows the player what is wrong and where the data folder is; no screen takes a new stake
// meanwhile (GameScreenScript::stakesAllowed). It hides itself as soon as a save succeeds. At start-up it
// also shows, once, the store's notice about saved values that could not be read.
//
// Template contract: "problem" (a panel, hidden) with the label "problem/txtProblem"; "notice" (a panel,
// hidden) with the label "notice/txtNotice" and the button "notice/btnNoticeOK".

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/screen_script.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace chipstack {

// The last save of a session, at close. Saves, and while saves fail keeps trying for up to `patience`
// (pausing through `pause`, a little longer each time), so a lock held for a moment or space freed in time
// loses nothing. Nullopt once everything is saved or nothing is lost; otherwise the words for the player
// naming what is lost
// ("The last 35 chips won could not be saved: the disk is full."), also logged with every unsaved value.
std::optional<std::string> saveBeforeClosing(Prefs& prefs, Log& log, std::chrono::milliseconds patience,
                                             const std::function<void(std::chrono::milliseconds)>& pause);
inline constexpr std::chrono::milliseconds kClosingPatience{2000};

// What a session that cannot save loses, in the player's words; nullopt when nothing is (the only write
// waiting is the balance, at the value already saved).
std::optional<std::string> unsavedLossText(const Prefs& prefs);

class SaveGuardScript : public ScreenScript {
public:
    static constexpr int kFirstRetryTicks = 5;      // 0.1 s
    static constexpr int kLongestRetryTicks = 250;  // 5 s
    static constexpr int kSortingOrder = 10;        // over every other screen

    explicit SaveGuardScript(App& app) : ScreenScript(app) {}

    Node* problem = nullptr;
    Node* txtProblem = nullptr;
    Node* notice = nullptr;
    Node* txtNotice = nullptr;

    void onAttached() override;
    void onCreate() override;
    void onTick() override;
    void onNoticeOK();

    // The words shown while saves fail.
    static std::string problemText(const std::string& reason, const std::string& location);

protected:
    std::string_view screenName() const override { return "save guard"; }

private:
    void showNotice();

    int gameCount = 0;
    int nextRetry = 0;
    int retryTicks = kFirstRetryTicks;
};

}  // namespace chipstack
