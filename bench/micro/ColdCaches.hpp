#pragma once

namespace bench {

/// Writes over a buffer eight times the size of the last-level cache, so that what a benchmark built before is in no
/// cache and no address translation when it is measured. A small case would otherwise run from the cache that its
/// building filled, and a large one from memory, and comparing the two would measure the cache. Twice the size is not
/// enough: the cache keeps lines that were used more than once, and a virtual machine may be told of less cache than
/// its processor has.
void evictCaches();

} // namespace bench
