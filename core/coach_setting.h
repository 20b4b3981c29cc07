#pragma once

// The coach's one setting (off or on), shared by the lobby's settings and every skill table. It was Video
// Poker's trainer first, and is kept under that key, so a player who had the trainer on finds the coach on.

#include "core/pref_keys.h"
#include "platform/prefs.h"

namespace chipstack::coach {

inline bool isOn(const Prefs& prefs) {
    return prefs.getInt(prefkeys::kVideoPokerTrainer, 0) == 1;
}

inline void setOn(Prefs& prefs, bool on) {
    prefs.setInt(prefkeys::kVideoPokerTrainer, on ? 1 : 0);
    prefs.save();
}

// Video Poker's practice mode, inside the coach: the player holds every card by hand.
inline bool practiceOn(const Prefs& prefs) {
    return isOn(prefs) && prefs.getInt(prefkeys::kCoachPractice, 0) == 1;
}

inline void setPractice(Prefs& prefs, bool on) {
    prefs.setInt(prefkeys::kCoachPractice, on ? 1 : 0);
    prefs.save();
}

}  // namespace chipstack::coach
