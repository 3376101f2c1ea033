/*
 * Gives try, catch and finally as a function that takes blocks, and raising as a plain call.
 */
#include "sdk/internal/Utilities/Logger/Misc/Exceptions.hpp"

#include <exception>

namespace vosket {

void _try(FunctionRef<void()> block, FunctionRef<void(const NSException&)> catchBlock,
          std::optional<FunctionRef<void()>> finallyBlock) {
    // Holds what the inner handler did not deal with, so that the finally block can run before it
    // goes on. If the finally block throws, that exception leaves instead.
    std::exception_ptr unhandled;
    try {
        try {
            block();
        } catch (const NSException& exception) {
            catchBlock(exception);
        }
    } catch (...) {
        unhandled = std::current_exception();
    }
    if (finallyBlock) {
        (*finallyBlock)();
    }
    if (unhandled) {
        std::rethrow_exception(unhandled);
    }
}

void _throw(const std::string& name, const std::optional<std::string>& message, std::optional<Dictionary> userInfo) {
    throw NSException(name, message.value_or(name), std::move(userInfo));
}

} // namespace vosket
