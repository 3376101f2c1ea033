#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/BidirectionalOperations.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/CollectionOperations.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/ContiguousBytesOperations.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/DataOperations.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/EndRemovalOperations.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/MutableOperations.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/RangeReplaceableOperations.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/SequenceOperations.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/SetOperations.hpp"
#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"

namespace vosket {

template <class Family>
class NotOffered {};

template <bool offered, class Family>
using OfferedIf = std::conditional_t<offered, Family, NotOffered<Family>>;

/// The families of operations that fit the ward. The box has their members, but is itself no range.
///
/// - Every member is one hold of the lock, and a caller's function runs inside that hold.
/// - An index is a position, counted from zero. Another thread's write may outdate it; an index or a count that does
///   not fit the ward stops the process.
/// - Slices, views and iterators own what they show, so they outlive the box and never see a later write. Only a ward
///   that is itself a view of someone else's elements shares those with its views.
template <class Ward>
class ForwardedOperations : public OfferedIf<Sequence<Ward>, SequenceOperations<Ward>>,
                            public OfferedIf<Collection<Ward>, CollectionOperations<Ward>>,
                            public OfferedIf<BidirectionalCollection<Ward>, BidirectionalOperations<Ward>>,
                            public OfferedIf<MutableCollection<Ward>, MutableOperations<Ward>>,
                            public OfferedIf<RangeReplaceableCollection<Ward>, RangeReplaceableOperations<Ward>>,
                            public OfferedIf<ShrinkableCollection<Ward>, EndRemovalOperations<Ward>>,
                            public OfferedIf<SetContainer<Ward>, SetOperations<Ward>>,
                            public OfferedIf<OptionSet<Ward>, OptionSetOperations<Ward>>,
                            public OfferedIf<ByteCollection<Ward>, DataOperations<Ward>>,
                            public OfferedIf<ContiguousBytes<Ward>, ContiguousBytesOperations<Ward>> {};

} // namespace vosket
