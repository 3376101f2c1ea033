#pragma once

/// Marks what libVosketPlatform offers to the SDK and to hosts. Everything else in it is hidden.
#define PLATFORM_EXPORT __attribute__((visibility("default")))
