#pragma once

#include <cstdint>

namespace platform::script_message {

// The host asks the platform's part in the page's process to run a script, and that part answers, in messages of the
// engine between the web view and its page.

/// The message's name, in the question and in its answer.
inline constexpr const char* name = "platform.run-script";

/// The question's parameters: the script, and whether an answer is wanted. Only then is there one.
inline constexpr const char* questionType = "(sb)";

/// The answer's parameters: an `Outcome`, and its text.
inline constexpr const char* answerType = "(us)";

enum class Outcome : std::uint32_t {
    /// The script's value is `undefined`; the text is empty.
    undefined,
    /// The text is the script's value as JSON.
    json,
    /// The script's value cannot be written as JSON.
    notJSON,
    /// The script threw; the text says where and what.
    exception,
    /// The page has no document to run it in.
    noDocument,
};

} // namespace platform::script_message
