#pragma once

#include "platform/Foundation/Value.hpp"

#include <filesystem>
#include <memory>
#include <utility>

namespace platform {

/// Settings that survive a restart of the host. Stores of one suite share their values. Any thread.
/// A damaged file reads as empty, and says why in `fileDamage()`.
class PLATFORM_EXPORT NSUserDefaults {
public:
    explicit NSUserDefaults(const std::string& suiteName);

    /// Values for keys that were never set. They are not saved.
    void registerDefaults(const Dictionary& defaults);

    /// The null value when there is none.
    Value objectForKey(std::string_view key) const;

    /// False unless the value is true.
    bool boolForKey(std::string_view key) const;

    /// The null value removes the key. The change is saved soon, and at the latest when the process exits.
    /// A value that a property list cannot carry is logged and ignored.
    void set(Value value, std::string key);

    /// The registered values and those set.
    Dictionary dictionaryRepresentation() const;

    /// The suite's file, and why it could not be read when the process first opened the suite. Nothing when it was
    /// read, or was not there.
    std::optional<std::pair<std::filesystem::path, std::string>> fileDamage() const;

    /// Saves now. On failure it logs, answers false and leaves the old file whole.
    bool synchronize();

private:
    class PLATFORM_HIDDEN Suite;
    std::shared_ptr<Suite> suite_;
};

} // namespace platform
