#pragma once

#include <cstdint>

namespace platform::script_message {

// The host asks the platform's part in the page's process to run a script, and that part answers, in messages of the
// engine between the web view and its page. A question's parameters are the script alone, a string, which the engine
// carries as it is.

/// A question that wants no answer, and gets none.
inline constexpr const char* runName = "platform.run-script";

/// A question that is answered, in a message of the same name.
inline constexpr const char* evaluateName = "platform.evaluate-script";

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
