#pragma once

/// Marks what libVosketMobileSDK offers to a host. Everything else in it is hidden.
#define VOSKET_EXPORT __attribute__((visibility("default")))
