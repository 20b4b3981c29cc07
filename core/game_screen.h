#pragma once

// Base of every game screen (the chip tables, Video Poker, Keno, the slot machine): the controls they
// all share. The back key and Home go back to the lobby, Rules opens and closes the rules panel, Shop
// opens the store, the no-chips alert opens the store (and asks for a video with OK), and the balance
// label counts up to the stored balance.
//
// The back key (Escape) closes the topmost panel first (the leave question, the no-chips alert, the rules
// panel) and only then leaves; leaving while a stake is at risk (roundAtStake) asks first, with Stay as
// the default, and the round waits while the question is open.
//
// Template contract (bound on attach; a missing node throws, naming it): buttons btnHome, btnInfo,
// btnShop; the rules panel "info" (a button with an image); the no-chips panel "alert" with buttons
// "btnOK" and "btnCancel"; the label txtBalance. Optional: the question "leaveQuestion" with buttons
// "btnStay" and "btnLeave" (without it, leaving never asks); HISTORY "btnHistory" and the recall panel
// "recall" with "recall/txtEmpty" and the button "recall/btnRecallClose"; the reality check "realityCheck"
// with the label "realityCheck/txtRealityCheck" and the buttons "btnRealityContinue" and "btnRealityLeave".

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/round_outcome.h"
#include "core/screen_script.h"

namespace chipstack {

// The count-up of a balance label: the shown value moves a twentieth of the way to the stored one, and by
// at least one, so it always arrives.
int countUpStep(int shown, int stored);

class GameScreenScript : public ScreenScript {
public:
    // The no-chips alert's message when nothing smaller can be offered.
    static constexpr std::string_view kNoChipsText =
        "You don't have enough chips.\nWatch a video for free chips, or visit the shop.";
    // The alert's buttons stand this far apart, centred on the panel: two, or three with "Lower the bet".
    static constexpr float kAlertButtonGap = 300;

    // countUpSoundPeriod: during a count-up the chip sound plays on ticks that are a multiple of it.
    GameScreenScript(App& app, int countUpSoundPeriod);

    Node* txtBalance = nullptr;
    Node* btnHome = nullptr;
    Node* btnInfo = nullptr;
    Node* btnShop = nullptr;
    Node* info = nullptr;
    Node* alert = nullptr;
    Node* soundClip = nullptr;      // holds the chip and win sound sources; created on creation
    Node* leaveQuestion = nullptr;  // optional
    Node* btnSpeed = nullptr;       // optional, on the rules panel
    Node* btnHistory = nullptr;     // optional: HISTORY, opening the recall panel
    Node* recall = nullptr;         // optional: the recall panel (see core/recall.h)
    Node* realityCheck = nullptr;   // optional: the reality check's pause between rounds

    // Lifecycle (final: screens extend through bindScreen, createScreen and tickScreen).
    void onAttached() final;
    void onCreate() final;
    void onTick() final;

    // The six shared operations.
    void onBtnHome();
    void onBtnInfo();
    void onInfo();
    void onShop();
    void onNoCoinAlertOK();
    void onNoCoinAlertCancel();
    // The alert's close control: only hides it.
    void onNoCoinAlertClose();
    // The alert's "Lower the bet" ("alert/btnLower", optional): hides it and lowers the stake to the
    // largest the balance covers (lowerBet), so the player plays on.
    void onNoCoinAlertLower();
    // Home pressed or the back key with nothing to close: leaves, asking first while a stake is at risk.
    void requestLeave();
    void onLeaveStay();
    void onLeaveConfirm();
    // The rules panel's speed control ("info/btnSpeed", optional): normal, fast, turbo, and round again.
    void onSpeedCycle();
    static std::string speedCaption(int speed);
    // The recall panel: the last rounds of this game as recorded, newest first; a row opens larger.
    void onBtnHistory();
    void onRecallClose();
    void onRecallRow(int index);  // 0: the newest
    void onRecallBack();
    // The reality check: Continue closes it and starts its interval again; Leave goes to the lobby.
    void onRealityContinue();
    void onRealityLeave();
    // The words of the pause: "You have played for 1h 05m. This visit you are up 1,230 chips."
    static std::string realityCheckText(std::int64_t seconds, std::int64_t net);

    // The registry id of the game, under which its rounds are recorded.
    virtual std::string_view gameId() const { return screenName(); }
    // What the round just settled dealt, thrown, drawn or spun, as RoundOutcome text for its record.
    virtual std::string describeRound() const { return {}; }
    // A gap between rounds longer than this counts as a pause, not as time played.
    static constexpr int kLongestRoundTicks = 300 * 50;

    // The balance label moves by the chips credited, so whatever it shows (the balance less the chips on
    // the table, the balance, a count-up towards it) it shows them; a label that is no number shows the
    // stored balance.
    void onChipsCredited(std::int64_t amount) override;

    int storedBalance() const;
    int countUpSoundPeriod() const { return countUpSoundPeriod_; }
    // False while the chips cannot be saved: no new stake may be taken (the save guard says why).
    bool stakesAllowed() const;

protected:
    // Binds the screen's own nodes after the shared ones.
    virtual void bindScreen() {}
    // The screen's creation steps, after the balance is ensured and the sound sources exist.
    virtual void createScreen() {}
    // Every tick, unless the back key took the player home or the leave question is open.
    virtual void tickScreen() {}
    // Credits a round's return and records the round (its stakes by bet area, describeRound) in the same
    // save, so the store holds both or neither.
    void payRound(std::int64_t returned, std::vector<std::pair<std::string, std::int64_t>> stakes);
    // Draws a recorded outcome (RoundOutcome) with the game's own pictures inside `area`, centred on
    // `art`'s origin: the same record always gives the same drawing.
    virtual void drawRecall(Node& art, const RoundOutcome& outcome, Size area) {
        (void)art;
        (void)outcome;
        (void)area;
    }
    // True while leaving would lose a stake that is not yet paid.
    virtual bool roundAtStake() const { return false; }

    // One step of the balance label's count-up towards the stored balance at tick `gameCount`; an
    // unreadable label jumps to the stored value. True while the label still differs.
    bool countUpBalance(int gameCount);
    // The no-chips alert: with nothing smaller to offer, its default is the shop, never the advert.
    void showNoChipsAlert();
    // The alert for a stake of `asked` above the balance when `lowered` (above 0, below `asked`) fits: it
    // says so and offers "Lower the bet" as its default, beside the free chips and the shop.
    void showLowerBetAlert(std::int64_t asked, std::int64_t lowered);
    // Lowers the stake to the one showLowerBetAlert offered; screens that offer one override it.
    virtual void lowerBet() {}
    // While the rules panel or the no-chips alert is open, the keys stay on it.
    void keepFocusOnOpenPanel();
    void focus(std::string_view name);
    static void setInteractable(std::initializer_list<Node*> buttons, bool on);
    void playChipSound();
    void playWinSound();

private:
    // The back key's press: closes what is open, else asks to leave. False when nothing was done.
    void onBackPressed();
    void showSpeed();

    void layOutAlert(bool withLower);

    int countUpSoundPeriod_;
    int ticksSinceRound_ = 0;
    Node* recallRows_ = nullptr;    // the rows drawn at the last opening; replaced at the next
    Node* recallDetail_ = nullptr;  // the larger drawing of one round

    long backPressesSeen_ = 0;
    std::string_view alertDefault_ = "btnCancel";
    // The focus when the leave question opened; only compared by address, never followed.
    const Node* focusBeforeLeave_ = nullptr;
};

}  // namespace chipstack
