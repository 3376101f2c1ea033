#pragma once

#include "bench/runner/Subject.hpp"
#include "example/server/LoopbackServer.hpp"
#include "tests/e2e/support/VirtualDisplay.hpp"
#include "tests/support/FrameworkCopy.hpp"

namespace bench {

enum class Side { bare, sdk };

/// What both sides run on: a display, the page's server and the user's folders, all of the benchmark's own.
class Rig {
public:
    Rig();

    /// The SDK's card is hidden at first.
    Subject launch(Side side) const;

    /// Has the page ask for the maximised card, and waits until it is on the display and at rest.
    void showPage(Subject& subject);

    /// Likewise for the minimised card, once the page has been shown.
    void minimize(Subject& subject);

    /// Takes the minimised card from its first place and moves it around, as a mouse does, for more than `seconds`.
    /// The card is dropped where it was taken when the answered program ends.
    support::ChildProcess startDragging(double seconds) const;

private:
    void waitFor(platform::UIColor color);

    support::VirtualDisplay display_;
    example::LoopbackServer server_;
    support::FrameworkCopy framework_;
    support::TemporaryFolder home_;
};

/// Long enough for every animation of the SDK to end.
void letSettle();

} // namespace bench
