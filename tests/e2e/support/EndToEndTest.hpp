#pragma once

#include "tests/e2e/support/VirtualDisplay.hpp"

#include <list>

namespace support {

/// A test that runs real programs on a display of its own. Link `EndToEndSupport`.
///
/// A warning from GTK or GLib in a program's output fails the test. A test that fails leaves the programs' output
/// and a screenshot beside the test program, as failures/<suite>.<test>.log and .png.
class EndToEndTest : public testing::Test {
protected:
    /// Starts a program that lives, at most, until the test ends.
    ChildProcess& start(const Command& command, const Environment& environment = {});

    /// Starts a host and waits for its window.
    ChildProcess& launch(const Command& command, const Environment& environment = {});

    /// Gives the programs that are started from now on a session bus, over which a second instance finds the first.
    void startSessionBus();

    void TearDown() override;

    VirtualDisplay display;

private:
    void keepEvidence(const Screenshot& screenshot) const;

    /// The newest first, which is the order in which they are ended.
    std::list<ChildProcess> processes_;
};

} // namespace support
