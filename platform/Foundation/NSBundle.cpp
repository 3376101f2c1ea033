/*
 * Gives access to a folder's information dictionary, resources and translated strings. The
 * Info.plist is read when a bundle is constructed, a strings table when it is first asked for.
 * Copies of a bundle share one `Contents`, and with it the cached tables. The main bundle and the
 * list of all bundles are made at first use and kept, so a folder that is added later does not
 * join the list.
 */
#include "platform/Foundation/NSBundle.hpp"

#include "platform/Foundation/DictionaryFile.hpp"
#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/Locale.hpp"
#include "platform/Foundation/PropertyList.hpp"
#include "platform/Foundation/detail/FileName.hpp"
#include "platform/Foundation/detail/ImagePath.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"

#include <algorithm>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// In the order of their names.
std::vector<fs::path> entriesOfType(const fs::path& folder, std::string_view type) {
    const std::string suffix = std::string(".").append(type);
    std::vector<fs::path> entries;
    std::error_code error;
    // The error code keeps the iterator from throwing. A folder that is missing gives an empty
    // list, and an error on the way ends the listing with what was found so far.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename().string().ends_with(suffix)) {
            entries.push_back(entry->path());
        }
    }
    std::ranges::sort(entries);
    return entries;
}

std::vector<NSBundle> findBundles() {
    std::vector<NSBundle> bundles{NSBundle::main()};
    for (const fs::path& entry : entriesOfType(NSBundle::main().bundlePath(), "bundle")) {
        // A plain file may carry the suffix as well, so only folders become bundles.
        if (std::error_code ignored; fs::is_directory(entry, ignored)) {
            bundles.emplace_back(entry);
        }
    }
    return bundles;
}

std::vector<std::string> preferredLanguages() {
    const std::string locale = Locale::current().identifier;
    // "de_AT" gives "de_AT", "de" and "en". Without an underscore `find` gives `npos` and the
    // whole name comes twice; the second lookup then meets the table already cached.
    return {locale, locale.substr(0, locale.find('_')), "en"};
}

} // namespace

// The state that copies of a bundle share. `folder` has to stay declared before `info`, since
// members are initialised in the order of declaration and `info` is read from a path below
// `folder`.
struct NSBundle::Contents {
    explicit Contents(fs::path path) : folder(std::move(path)), info(readDictionaryFile(folder / "Info.plist")) {}

    /// A table is read once and never changes; one that is missing or damaged is empty.
    const Dictionary& stringsTable(const std::string& language, std::string_view name) {
        const fs::path file = folder / (language + ".lproj") / (plainFileName(name) + ".strings");
        // The lock is held while the file is read, so a second thread waits for the finished table
        // and does not see the empty one just inserted. The reference returned outlives the lock:
        // a map does not move its entries, and none is removed or altered here.
        const auto loaded = tables.lock();
        const auto [table, isNew] = loaded->try_emplace(file);
        if (isNew) {
            table->second = dictionaryWithContentsOfFile(file).value_or(Dictionary());
        }
        return table->second;
    }

    const fs::path folder;
    const DictionaryFile info;
    Synchronized<std::map<fs::path, Dictionary>> tables;
};

NSBundle::NSBundle(fs::path folder) : contents_(std::make_shared<Contents>(std::move(folder))) {}

const NSBundle& NSBundle::main() {
    static Immortal<NSBundle> bundle(executablePath().parent_path());
    return *bundle;
}

NSBundle NSBundle::framework(std::string_view name, const void* address) {
    // Only the last part of the path is replaced: for an image at "/opt/lib/libdemo.so" the name
    // "Charts" gives "/opt/lib/Charts.framework".
    return NSBundle(pathOfImageHolding(address).replace_filename(std::string(name) + ".framework"));
}

const std::vector<NSBundle>& NSBundle::allBundles() {
    static Immortal<std::vector<NSBundle>> bundles(findBundles());
    return *bundles;
}

const fs::path& NSBundle::bundlePath() const {
    return contents_->folder;
}

const std::optional<Dictionary>& NSBundle::infoDictionary() const {
    return contents_->info.dictionary;
}

const std::optional<std::string>& NSBundle::infoDictionaryDamage() const {
    return contents_->info.damage;
}

const Value& NSBundle::objectForInfoDictionaryKey(std::string_view key) const {
    // Static because the result is a reference, which must not depend on a dictionary that ends
    // with this call.
    static Immortal<Dictionary> none;
    const auto& info = contents_->info.dictionary;
    return valueFor(info ? *info : *none, key);
}

std::optional<std::string> NSBundle::bundleIdentifier() const {
    // An entry that is empty or not text counts as no identifier.
    const std::string* identifier = objectForInfoDictionaryKey("CFBundleIdentifier").asString();
    return identifier != nullptr && !identifier->empty() ? std::optional(*identifier) : std::nullopt;
}

std::optional<fs::path> NSBundle::pathForResource(std::optional<std::string_view> name,
                                                  std::optional<std::string_view> type) const {
    const bool hasType = type && !type->empty();
    if (!name || name->empty()) {
        // With neither name nor type there is nothing to look for. The entries are sorted, so the
        // first does not depend on the order in which the file system lists them.
        const auto entries = hasType ? entriesOfType(bundlePath(), *type) : std::vector<fs::path>();
        return entries.empty() ? std::nullopt : std::optional(entries.front());
    }
    std::string fileName(*name);
    if (hasType) {
        fileName.append(".").append(*type);
    }
    const fs::path path = bundlePath() / fileName;
    // The check is made on the joined name, so it covers the type as well as the name.
    return isPlainFileName(fileName) && FileManager::fileExists(path) ? std::optional(path) : std::nullopt;
}

std::string NSBundle::localizedString(std::string_view key, std::string_view value, std::string_view table) const {
    // The search moves on to the next language when a table lacks the key or holds something other
    // than text there. An empty translation is still text and is returned.
    for (const std::string& language : preferredLanguages()) {
        if (const std::string* text = valueFor(contents_->stringsTable(language, table), key).asString()) {
            return *text;
        }
    }
    return std::string(value.empty() ? key : value);
}

} // namespace platform
