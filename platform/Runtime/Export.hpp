#pragma once

/// Marks what libVosketPlatform offers to the SDK and to hosts. Everything else in it is hidden.
#define PLATFORM_EXPORT __attribute__((visibility("default")))

/// Keeps the private, nested class of an exported class inside the library.
#define PLATFORM_HIDDEN __attribute__((visibility("hidden")))
