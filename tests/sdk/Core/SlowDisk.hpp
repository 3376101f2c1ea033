#pragma once

#include <string>
#include <vector>

/// This test program wraps the C library's `fsync`, so that a test can hold the writes of one file on the disk. The
/// file is replaced through a sibling, so it is the sibling's name that counts.
class SlowDisk {
public:
    /// Each sync of a file whose path ends so records the file's contents; while the disk is held, it then waits.
    static void watch(std::string pathSuffix);

    static void hold();
    static void release();

    /// Whether a sync waits, within a few seconds.
    static bool waitUntilASyncWaits();

    /// What each sync of the watched file found, in order.
    static std::vector<std::string> synced();
};
