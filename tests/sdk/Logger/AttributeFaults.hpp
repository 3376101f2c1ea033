#pragma once

#include <functional>

/// This test program wraps the C library's calls for extended attributes, so that tests can disturb them.
struct AttributeFaults {
    /// Runs after `getxattr` has answered with a value's size.
    static inline std::function<void()> afterSizeQuery;

    /// `setxattr` fails as on a file system without extended attributes.
    static inline bool unsupported = false;
};
