#include "platform/Foundation/NSUserDefaults.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Foundation/DictionaryFile.hpp"
#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/LastingFailure.hpp"
#include "platform/Foundation/NSError.hpp"
#include "platform/Foundation/PropertyList.hpp"
#include "platform/Foundation/detail/FileName.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <atomic>

namespace platform {

/// The values of one file. It lives as long as the process.
class NSUserDefaults::Suite {
public:
    struct Values {
        Dictionary stored;
        Dictionary registered;
    };

    explicit Suite(const std::filesystem::path& file) : Suite(file, readDictionaryFile(file)) {}

    Suite(std::filesystem::path file, DictionaryFile contents)
        : values({.stored = std::move(contents.dictionary).value_or(Dictionary())}), file_(std::move(file)),
          damage_(std::move(contents.damage)) {}

    static std::shared_ptr<Suite> named(const std::string& name) {
        static Immortal<Synchronized<std::map<std::filesystem::path, std::shared_ptr<Suite>>>> suites;
        const auto file = FileManager::preferencesDirectory() / (plainFileName(name) + ".plist");
        const auto known = suites->lock();
        auto& suite = (*known)[file];
        if (!suite) {
            suite = std::make_shared<Suite>(file);
        }
        return suite;
    }

    /// Changes that come in a burst are saved together.
    void saveSoon() {
        if (!isSaveQueued_.exchange(true)) {
            queue_.async([this] {
                isSaveQueued_ = false;
                save();
            });
        }
    }

    std::optional<std::pair<std::filesystem::path, std::string>> damage() const {
        return damage_ ? std::optional(std::pair(file_, *damage_)) : std::nullopt;
    }

    bool saveNow() {
        return queue_.sync([this] { return save(); });
    }

    Synchronized<Values> values;

private:
    /// On the queue alone.
    bool save() {
        const Value snapshot = values.lock()->stored;
        const auto bytes = writePropertyList(snapshot);
        if (!bytes) {
            NSLog("Unable to save the user defaults: they hold a value that a property list cannot carry");
            return false;
        }
        try {
            FileManager::createDirectory(file_.parent_path());
            FileManager::writeAtomically(file_, *bytes);
            failure_.clear();
            return true;
        } catch (const NSError& error) {
            if (failure_.isNew(error)) {
                NSLog("Unable to save the user defaults: " + error.localizedDescription());
            }
            return false;
        }
    }

    const std::filesystem::path file_;
    const std::optional<std::string> damage_;
    const DispatchQueue queue_{"user defaults", QualityOfService::utility};
    std::atomic<bool> isSaveQueued_ = false;
    LastingFailure failure_;
};

NSUserDefaults::NSUserDefaults(const std::string& suiteName) : suite_(Suite::named(suiteName)) {}

void NSUserDefaults::registerDefaults(const Dictionary& defaults) {
    const auto values = suite_->values.lock();
    for (const auto& [key, value] : defaults) {
        values->registered.insert_or_assign(key, value);
    }
}

Value NSUserDefaults::objectForKey(std::string_view key) const {
    const auto values = suite_->values.lock();
    return valueFor(values->stored.contains(key) ? values->stored : values->registered, key);
}

bool NSUserDefaults::boolForKey(std::string_view key) const {
    return objectForKey(key).asBool().value_or(false);
}

void NSUserDefaults::set(Value value, std::string key) {
    if (value.isNull()) {
        suite_->values.lock()->stored.erase(key);
    } else if (writePropertyList(Dictionary{{key, value}})) {
        suite_->values.lock()->stored.insert_or_assign(std::move(key), std::move(value));
    } else {
        // Keeping it would make every later save fail.
        NSLog("Ignoring the user default \"" + key + "\": a property list cannot carry its value");
        return;
    }
    suite_->saveSoon();
}

Dictionary NSUserDefaults::dictionaryRepresentation() const {
    Suite::Values values = suite_->values.copy();
    values.stored.merge(values.registered);
    return std::move(values.stored);
}

std::optional<std::pair<std::filesystem::path, std::string>> NSUserDefaults::fileDamage() const {
    return suite_->damage();
}

bool NSUserDefaults::synchronize() {
    return suite_->saveNow();
}

} // namespace platform
