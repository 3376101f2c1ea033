#pragma once

#include "sdk/internal/Utilities/Swizzler/SwizzleHookTyped.hpp"

namespace vosket {

/// The hook of one object's method. The kit offers none: making one always throws.
class VSwizzler::SwizzleHookObject final : public SwizzleHookTyped {
public:
    SwizzleHookObject(std::shared_ptr<NSObject> object, Selector selector)
        : SwizzleHookTyped(object->objectClass(), std::move(selector)), object_(std::move(object)) {}

private:
    ClassMethodPair extractClassMethodPair() const override {
        throw Errors::unknownError("Unable to hook " + selector().name() + " of " + object_->description() +
                                   ": object hooks are not supported");
    }

    std::shared_ptr<NSObject> object_;
};

} // namespace vosket
