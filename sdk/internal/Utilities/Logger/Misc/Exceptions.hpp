#pragma once

#include "platform/Foundation/NSException.hpp"
#include "platform/Runtime/FunctionRef.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Hands an `NSException` that the block raises to `catchBlock`. `finallyBlock` runs last on every way out; any other
/// exception, and one from `catchBlock`, then goes on to the caller.
void _try(FunctionRef<void()> block, FunctionRef<void(const NSException&)> catchBlock,
          std::optional<FunctionRef<void()>> finallyBlock = std::nullopt);

/// Raises an `NSException`. Without a message, the name is also its reason.
[[noreturn]] void _throw(const std::string& name, const std::optional<std::string>& message = std::nullopt,
                         std::optional<Dictionary> userInfo = std::nullopt);

} // namespace vosket
