#pragma once

#include <string>
#include <string_view>

namespace chipstack {

// Key-value preference store of integers and texts. Writes are visible at once and durable after save().
// Reading a key with the wrong kind of value yields the default.
class Prefs {
public:
    virtual ~Prefs() = default;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual int getInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void save() = 0;
};

}  // namespace chipstack
