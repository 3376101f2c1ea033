#pragma once

#include "bench/runner/Rig.hpp"

namespace bench {

// Each measures one figure and answers it. The numbers behind it go to standard error.

/// From the start of the process to the page's first message, SDK ÷ bare.
double measureStart(Rig& rig);

/// From sending a script to receiving its event, which on the SDK's side is the call of the host's delegate. SDK ÷
/// bare.
double measureBridge(Rig& rig);

/// The proportional set size of all processes with the page shown, SDK ÷ bare.
double measureMemory(Rig& rig);

/// The frames drawn while the card is dragged and cross-faded ÷ those that the display's clock offers.
double measureFrames(Rig& rig);

/// The frames drawn in five seconds at rest, summed over the hidden, the maximised and the minimised card.
double measureIdle(Rig& rig);

/// The most that layout grows from 1,000 views to 10,000: 10,000 ÷ 1,000 for a pass over constrained rows, the first
/// solve of a grid and of views that priorities squeeze, and the removal of all rows.
double measureLayout(Rig& rig);

/// The bytes a row that activating the constraints of a grid's 10,000 cells adds to the heap, four a cell. That of
/// views that priorities squeeze, five a view, goes to standard error.
double measureBindings(Rig& rig);

/// An uncontended `v_read` ÷ the same under `std::shared_mutex`.
double measureLock(Rig& rig);

/// The host's proportional set size after 1,000 rounds of maximise, event, minimise ÷ after 100.
double measureGrowth(Rig& rig);

} // namespace bench
