#pragma once

#include "platform/Foundation/Value.hpp"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vosket {

/// The message of a log call, not yet evaluated: a text, or a function that builds the message. Never keep one beyond
/// the call.
///
/// The function may answer a text, a number, a flag, anything with a `description()`, or an optional of these.
class LogMessage {
public:
    LogMessage(const char* text) : source_(text), evaluate_(&copyText) {}

    template <class Source>
    LogMessage(const Source& source) requires(std::invocable<const Source&> ||
                                              std::convertible_to<const Source&, std::string_view>)
        : source_(&source),
          evaluate_([](const void* erased) { return describe(*static_cast<const Source*>(erased)); }) {}

    /// Nothing when the message yields no value.
    std::optional<std::string> evaluate() const { return evaluate_(source_); }

private:
    static std::optional<std::string> copyText(const void* text);

    template <class T>
    static std::optional<std::string> describe(T&& value) {
        using Plain = std::remove_cvref_t<T>;
        if constexpr (std::invocable<T>) {
            return describe(value());
        } else if constexpr (std::same_as<Plain, const char*> || std::same_as<Plain, char*>) {
            return copyText(value);
        } else if constexpr (std::constructible_from<std::optional<std::string>, T>) {
            return std::optional<std::string>(std::forward<T>(value));
        } else if constexpr (std::same_as<Plain, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::floating_point<Plain>) {
            return platform::Value(static_cast<double>(value)).description();
        } else if constexpr (std::integral<Plain>) {
            return std::to_string(value);
        } else if constexpr (requires { value.description(); }) {
            return value.description();
        } else {
            return value ? describe(*value) : std::nullopt;
        }
    }

    const void* source_;
    std::optional<std::string> (*evaluate_)(const void*);
};

} // namespace vosket
