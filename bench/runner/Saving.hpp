#pragma once

#include "bench/runner/Rig.hpp"

namespace bench {

/// The host's frame time while the minimised card is dragged and the page saves 590 KB of local storage as fast as it
/// can ÷ the same while the page is at rest. The frames follow the pointer, so a main thread that is held up by the
/// saves draws fewer of them.
double measureSaving(Rig& rig);

/// The most resident memory of the host while the page saves 20 MB snapshots as fast as it can for 20 seconds ÷ the
/// same at rest before, the largest of three runs. What the page posts faster than the host takes it must wait in the
/// page's own process.
double measureSavingMemory(Rig& rig);

} // namespace bench
