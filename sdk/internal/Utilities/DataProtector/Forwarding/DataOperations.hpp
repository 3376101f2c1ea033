#pragma once

#include "platform/Foundation/Data.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/Elements.hpp"
#include "sdk/internal/Utilities/DataProtector/Forwarding/OperationsBase.hpp"

namespace vosket {

/// Storage of the caller's that bytes may be copied into: an array, a vector or a span of plain elements.
template <class Buffer>
concept WritableBuffer = ContiguousBytes<std::remove_reference_t<Buffer>> && requires(Buffer& buffer) {
    std::as_writable_bytes(std::span(buffer));
};

/// What a box offers for a ward of bytes. All take the read side, unless they say otherwise.
/// A buffer that is too small for what is copied stops the process.
template <class Ward>
class DataOperations : public OperationsBase<DataOperations<Ward>, Ward> {
public:
    /// Copies of the runs of bytes that lie together in memory. A contiguous ward is one region, even when empty.
    std::vector<Data> regions() const {
        return this->read([](const Ward& ward) {
            std::vector<Data> runs(ContiguousCollection<Ward> ? 1 : 0);
            const ElementOf<Ward>* expected = nullptr;
            for (const auto& byte : ward) {
                if (!ContiguousCollection<Ward> && &byte != expected) {
                    runs.emplace_back();
                }
                runs.back().push_back(toByte(byte));
                expected = &byte + 1;
            }
            return runs;
        });
    }

    /// An empty pattern is found nowhere.
    std::optional<PositionRange> firstRange(const ByteCollection auto& pattern,
                                            const RangeExpression& range = UnboundedRange()) const {
        return find(std::ranges::search, pattern, range);
    }

    std::optional<PositionRange> lastRange(const ByteCollection auto& pattern,
                                           const RangeExpression& range = UnboundedRange()) const {
        return find(std::ranges::find_end, pattern, range);
    }

    /// Takes the write side. Copies all bytes and answers their number.
    Position copyBytes(WritableBuffer auto&& buffer) const {
        return this->readExclusively([&](const Ward& ward) { return copy(ward, buffer); });
    }

    /// Copies the first `count` bytes and answers their number.
    Position copyBytes(WritableBuffer auto&& buffer, Position count) const {
        return this->read([&](const Ward& ward) {
            requireAvailable(count, elements::count(ward));
            return copy(elements::in(ward, PartialRangeUpTo{count}), buffer);
        });
    }

    /// Answers the number of bytes copied. But from a contiguous ward into a buffer of other elements than
    /// `std::byte`, it takes the write side and answers nothing.
    template <WritableBuffer Buffer>
    auto copyBytes(Buffer&& buffer, const RangeExpression& range) const {
        const auto copyRange = [&](const Ward& ward) { return copy(elements::in(ward, range), buffer); };
        if constexpr (ContiguousCollection<Ward> && !std::same_as<ElementOf<Buffer>, std::byte>) {
            this->readExclusively(copyRange);
        } else {
            return this->read(copyRange);
        }
    }

    /// Takes the write side. Sets the bytes of the range to zero.
    void resetBytes(const RangeExpression& range) requires MutableCollection<Ward> {
        this->write([&](Ward& ward) { std::ranges::fill(elements::in(ward, range), ElementOf<Ward>()); });
    }

private:
    static constexpr auto toByte = [](Byte auto byte) { return static_cast<std::byte>(byte); };

    std::optional<PositionRange> find(const auto& search, const auto& pattern, const RangeExpression& range) const {
        return this->read([&](const Ward& ward) -> std::optional<PositionRange> {
            const auto match = search(elements::in(ward, range), pattern, std::ranges::equal_to(), toByte, toByte);
            if (match.empty()) {
                return std::nullopt;
            }
            return PositionRange(elements::positionOf(ward, match.begin()), elements::positionOf(ward, match.end()));
        });
    }

    static Position copy(const auto& bytes, auto& buffer) {
        const auto destination = std::as_writable_bytes(std::span(buffer));
        const Position count = elements::count(bytes);
        if (count > std::ssize(destination)) {
            fatalError("A buffer of " + std::to_string(destination.size()) + " bytes is too small for " +
                       std::to_string(count));
        }
        std::ranges::transform(bytes, destination.begin(), toByte);
        return count;
    }
};

} // namespace vosket
