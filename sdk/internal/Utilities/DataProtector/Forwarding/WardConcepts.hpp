#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <ranges>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace vosket {

template <class Stored>
struct Detached {
    using Type = Stored;
};

template <class Key, class Mapped>
struct Detached<std::pair<const Key, Mapped>> {
    using Type = std::pair<Key, Mapped>;
};

/// An element as it is handed out. The key of a map's entry is no longer constant, so that entries can be reordered.
template <class Elements>
using ElementOf = typename Detached<std::ranges::range_value_t<Elements>>::Type;

/// Can be walked, perhaps only once and perhaps without end.
template <class Ward>
concept Sequence = std::ranges::input_range<const Ward> && std::copyable<std::ranges::iterator_t<const Ward>>;

template <class Ward>
concept OwnIterator = Sequence<Ward> && requires(Ward& ward) {
    { ward.next() } -> std::same_as<std::optional<ElementOf<Ward>>>;
};

template <class Ward>
concept TextSequence = Sequence<Ward> && std::convertible_to<ElementOf<Ward>, std::string_view>;

template <class Ward>
concept NestedSequence = Sequence<Ward> && Sequence<ElementOf<Ward>> && !TextSequence<Ward>;

template <class Ward>
concept Collection = Sequence<Ward> && std::ranges::forward_range<const Ward>;

template <class Ward>
concept BidirectionalCollection = Collection<Ward> && std::ranges::bidirectional_range<const Ward>;

template <class Ward>
concept RandomAccessCollection = Collection<Ward> && std::ranges::random_access_range<const Ward>;

template <class Ward>
concept ContiguousCollection =
    Collection<Ward> && std::ranges::contiguous_range<const Ward> && std::ranges::sized_range<const Ward>;

template <class Ward>
concept MutableCollection = Collection<Ward> && std::permutable<std::ranges::iterator_t<Ward>>;

template <class Ward>
concept RangeReplaceableCollection = Collection<Ward> && std::default_initializable<Ward> &&
    requires(Ward& ward, std::ranges::iterator_t<Ward> place) {
    ward.insert(place, place, place);
    ward.erase(place, place);
};

template <class Ward>
concept FixedExtent = Ward::extent != std::dynamic_extent;

/// A view, such as a span, that can be made to show less.
template <class Ward>
concept NarrowableView = Collection<Ward> && std::ranges::view<Ward> && std::ranges::borrowed_range<Ward> &&
    std::constructible_from<Ward, std::ranges::iterator_t<Ward>, std::ranges::iterator_t<Ward>> && !FixedExtent<Ward>;

/// A part of it is of its own type, so it can give up elements at its ends.
template <class Ward>
concept ShrinkableCollection = RangeReplaceableCollection<Ward> || NarrowableView<Ward>;

/// A set of distinct elements, ordered or not.
template <class Ward>
concept SetContainer = Collection<Ward> && std::same_as<typename Ward::key_type, typename Ward::value_type> &&
    requires(Ward& ward, typename Ward::value_type element) {
    { ward.insert(element) } -> std::same_as<std::pair<typename Ward::iterator, bool>>;
};

template <class Element>
concept Byte = std::same_as<Element, std::byte> || std::same_as<Element, unsigned char>;

template <class Ward>
concept ByteCollection = Collection<Ward> && Byte<ElementOf<Ward>>;

template <class Ward>
concept ContiguousBytes = ContiguousCollection<Ward> && std::is_trivially_copyable_v<ElementOf<Ward>>;

/// A string literal is refused as a sequence, because its terminator would count as an element.
template <class Elements>
concept SequenceArgument = std::ranges::input_range<Elements> && !std::same_as<std::decay_t<Elements>, const char*>;

template <class Elements, class Element>
concept SequenceOf =
    SequenceArgument<Elements> && std::convertible_to<std::ranges::range_reference_t<Elements>, Element>;

/// A copy of some elements of a ward, with positions of its own from zero.
template <class Ward>
using SliceOf = std::conditional_t<RangeReplaceableCollection<Ward>, Ward, std::vector<ElementOf<Ward>>>;

} // namespace vosket
