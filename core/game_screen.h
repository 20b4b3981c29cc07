#pragma once

// Base of every game screen (the chip tables, Video Poker, Keno, the slot machine): the controls they
// all share. The back key and Home go back to the lobby, Rules opens and closes the rules panel, Shop
// opens the store, the no-chips alert opens the store (and asks for a video with OK), and the balance
// label counts up to the stored balance.
//
// Template contract (bound on attach; a missing node throws, naming it): buttons btnHome, btnInfo,
// btnShop; the rules panel "info" (a button with an image); the no-chips panel "alert" with buttons
// "btnOK" and "btnCancel"; the label txtBalance.

#include <initializer_list>
#include <string_view>

#include "core/screen_script.h"

namespace chipstack {

// The count-up of a balance label: the shown value moves a twentieth of the way to the stored one, and by
// at least one, so it always arrives.
int countUpStep(int shown, int stored);

class GameScreenScript : public ScreenScript {
public:
    // countUpSoundPeriod: during a count-up the chip sound plays on ticks that are a multiple of it.
    GameScreenScript(App& app, int countUpSoundPeriod);

    Node* txtBalance = nullptr;
    Node* btnHome = nullptr;
    Node* btnInfo = nullptr;
    Node* btnShop = nullptr;
    Node* info = nullptr;
    Node* alert = nullptr;
    Node* soundClip = nullptr;  // holds the chip and win sound sources; created on creation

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

    int storedBalance() const;
    int countUpSoundPeriod() const { return countUpSoundPeriod_; }

protected:
    // Binds the screen's own nodes after the shared ones.
    virtual void bindScreen() {}
    // The screen's creation steps, after the balance is ensured and the sound sources exist.
    virtual void createScreen() {}
    // Every tick, unless the back key took the player home.
    virtual void tickScreen() {}

    // One step of the balance label's count-up towards the stored balance at tick `gameCount`; an
    // unreadable label jumps to the stored value. True while the label still differs.
    bool countUpBalance(int gameCount);
    void showNoChipsAlert();
    void focus(std::string_view name);
    static void setInteractable(std::initializer_list<Node*> buttons, bool on);
    void playChipSound();
    void playWinSound();

private:
    int countUpSoundPeriod_;
};

}  // namespace chipstack
