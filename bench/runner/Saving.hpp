#pragma once

#include "bench/runner/Rig.hpp"

namespace bench {

/// The host's frame time while the minimised card is dragged and the page saves 590 KB of local storage as fast as it
/// can ÷ the same while the page is at rest. The frames follow the pointer, so a main thread that is held up by the
/// saves draws fewer of them.
double measureSaving(Rig& rig);

} // namespace bench
