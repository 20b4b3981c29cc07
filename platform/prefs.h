#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/round_book.h"

namespace chipstack {

// A stored value as the file holds it, for values the typed reads cannot give (a real, a blob, a null,
// or a text where a number belongs), so the caller can tell damage from absence.
struct RawPrefValue {
    enum class Kind { Integer, Real, Text, Blob, Null };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;  // the text, or a description of a blob
};

// Key-value preference store of integers and texts. Writes are visible at once and durable after save().
// Reading a key with the wrong kind of value yields the default.
//
// A save that fails keeps its writes pending; saveFailing() then stays true (and no new stake may be
// taken) until a later save succeeds.
class Prefs {
public:
    // The history keeps this many rounds of each game whole.
    explicit Prefs(std::size_t keptPerGame = RoundBook::kKeptPerGame) : rounds_(keptPerGame) {}
    virtual ~Prefs() = default;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual int getInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void save() = 0;

    // The value as stored, whatever its kind; nullopt when the key is absent.
    virtual std::optional<RawPrefValue> raw(std::string_view key) const = 0;

    // True while the last save failed and writes wait for the next one.
    virtual bool saveFailing() const { return false; }
    // Why the last save failed, in plain words ("the disk is full"); empty while saves succeed.
    virtual std::string saveFailure() const { return {}; }
    // Where the values are kept, for messages to the player (a folder or file); empty in memory.
    virtual std::string location() const { return {}; }
    // The writes not yet saved, key and value as text, for the last words of a session that cannot save.
    virtual std::vector<std::pair<std::string, std::string>> unsaved() const { return {}; }
    // The integer under `key` as the last good save left it (what the next start reads); nullopt when the
    // saved store has no integer there. A store that keeps nothing beyond the run reads its live value.
    virtual std::optional<int> savedInt(std::string_view key) const {
        if (!hasKey(key)) return std::nullopt;
        return getInt(key);
    }
    // Keeps a copy of the store as found, beside it, before damaged values are replaced; the copy's
    // path, or nullopt when there is nothing to copy (a store in memory) or the copy failed.
    virtual std::optional<std::string> keepDamagedCopy() { return std::nullopt; }
    // The round history kept with the values. A record added here becomes durable with the next save, in
    // the same transaction as the values written before it, so a round and its payment land together.
    virtual void addRound(RoundRecord record) { rounds_.add(std::move(record)); }
    const RoundBook& rounds() const { return rounds_; }

    // Said to the player once at start-up: why the saved values could not be read and where the copy
    // is; empty when the store opened cleanly. Cleared by whoever shows it.
    std::string startupNotice;

protected:
    RoundBook rounds_;
};

}  // namespace chipstack
