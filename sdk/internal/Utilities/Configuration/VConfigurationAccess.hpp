#pragma once

#include "sdk/internal/FrameworkBundle.hpp"

#include <charconv>
#include <exception>

namespace vosket {

/// Reads the settings that the framework was built with from its own Info.plist. Any thread.
class VConfigurationAccess {
public:
    class Error : public std::exception {
    public:
        enum class Kind { missingKey, invalidValue };

        explicit Error(Kind kind) : kind_(kind) {}

        Kind kind() const { return kind_; }
        const char* what() const noexcept override { return kind_ == Kind::missingKey ? "missingKey" : "invalidValue"; }
        bool operator==(const Error& other) const { return kind_ == other.kind_; }

    private:
        Kind kind_;
    };

    VConfigurationAccess() = delete;

    /// `T` is `std::string`, `bool`, `std::int64_t` or `double`; the last three may be stored as text. Throws `Error`.
    template <class T>
    static T value(std::string_view key) {
        const Value& stored = frameworkBundle().objectForInfoDictionaryKey(key);
        if (stored.isNull()) {
            throw Error(Error::Kind::missingKey);
        }
        if (const T* exact = std::get_if<T>(&stored.storage())) {
            return *exact;
        }
        if (T built{}; stored.asString() != nullptr && parse(*stored.asString(), built)) {
            return built;
        }
        throw Error(Error::Kind::invalidValue);
    }

private:
    template <class T>
    static bool parse(std::string_view text, T& result) {
        if constexpr (std::same_as<T, bool>) {
            result = text == "true";
            return result || text == "false";
        } else if constexpr (std::is_arithmetic_v<T>) {
            const auto [end, error] = std::from_chars(text.begin(), text.end(), result);
            return error == std::errc() && end == text.end();
        } else {
            result = text;
            return true;
        }
    }
};

} // namespace vosket
