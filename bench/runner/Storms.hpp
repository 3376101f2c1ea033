#pragma once

#include "bench/runner/Rig.hpp"

namespace bench {

// What a page that floods the bridge does to its host. A click's latency runs from sending it to the display until the
// frame that shows the host's answer has been drawn.

/// The latency of a click sent as the page starts a burst of 8,000 alternating minimise and maximise events ÷ that
/// during a burst of 2,000.
double measureToggleStorm(Rig& rig);

/// The worst latency of the clicks during ten seconds of console lines at the page's full rate, in seconds.
double measureLogFlood(Rig& rig);

} // namespace bench
