#pragma once

#include "platform/UI/Geometry.hpp"

namespace platform {

/// The content area of the host's one desktop window. Main thread only.
class PLATFORM_EXPORT UIScreen {
public:
    static UIScreen& main();

    CGRect bounds() const { return {{}, size_}; }
    UIEdgeInsets safeAreaInsets() const { return safeAreaInsets_; }

private:
    friend class Stage;

    CGSize size_{390, 844};
    UIEdgeInsets safeAreaInsets_;
};

} // namespace platform
