#include "platform/Foundation/detail/BinaryPropertyList.hpp"
#include "platform/Foundation/detail/PropertyListDate.hpp"
#include "platform/Foundation/detail/UnfoldingBudget.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <bit>
#include <string_view>
#include <utility>

namespace platform {
namespace {

/// Thrown where the list is found damaged, and caught where reading began.
struct Damaged {};

void require(bool condition) {
    if (!condition) {
        throw Damaged();
    }
}

/// Each object has a number in the list's table of offsets, and refers to others by their numbers. One object may be
/// referred to many times, and each reference gets a copy of its own, so the copies are counted against a budget.
class Reader {
public:
    explicit Reader(std::span<const std::byte> bytes) : bytes_(bytes), budget_(bytes.size()) {}

    Value root() {
        constexpr std::size_t trailerSize = 32;
        require(bytes_.size() >= headerSize + trailerSize);
        const std::uint64_t trailer = bytes_.size() - trailerSize;
        offsetSize_ = unsignedAt(trailer + 6, 1);
        referenceSize_ = unsignedAt(trailer + 7, 1);
        objectCount_ = unsignedAt(trailer + 8, 8);
        const std::uint64_t top = unsignedAt(trailer + 16, 8);
        const std::uint64_t offsetTable = unsignedAt(trailer + 24, 8);
        require(offsetSize_ >= 1 && offsetSize_ <= 8 && referenceSize_ >= 1 && referenceSize_ <= 8);
        require(offsetTable >= headerSize && offsetTable <= trailer &&
                objectCount_ <= (trailer - offsetTable) / offsetSize_ && top < objectCount_);
        offsetTable_ = offsetTable;
        return object(top, 0);
    }

private:
    /// "bplist00"
    static constexpr std::uint64_t headerSize = 8;

    /// The upper half of an object's first byte.
    enum Type {
        simple = 0x0,
        integer = 0x1,
        real = 0x2,
        date = 0x3,
        data = 0x4,
        asciiText = 0x5,
        utf16Text = 0x6,
        array = 0xA,
        set = 0xC,
        dictionary = 0xD
    };

    std::span<const std::byte> at(std::uint64_t position, std::uint64_t size) const {
        require(position <= bytes_.size() && size <= bytes_.size() - position);
        return bytes_.subspan(position, size);
    }

    /// A big-endian number of up to eight bytes.
    std::uint64_t unsignedAt(std::uint64_t position, std::uint64_t size) const {
        std::uint64_t number = 0;
        for (const std::byte byte : at(position, size)) {
            number = number << 8 | std::to_integer<std::uint64_t>(byte);
        }
        return number;
    }

    /// The count of an object's elements, bytes or characters; `position` moves on to what it counts.
    std::uint64_t countAt(std::uint64_t& position) const {
        const std::uint64_t count = unsignedAt(position++, 1) & 0xF;
        if (count != 0xF) {
            return count;
        }
        const std::uint64_t marker = unsignedAt(position++, 1);
        require(marker >> 4 == integer && (marker & 0xF) <= 3);
        const std::uint64_t size = std::uint64_t{1} << (marker & 0xF);
        return unsignedAt(std::exchange(position, position + size), size);
    }

    Value object(std::uint64_t number, int depth) {
        require(number < objectCount_);
        std::uint64_t position = unsignedAt(offsetTable_ + number * offsetSize_, offsetSize_);
        require(position >= headerSize && position < offsetTable_);
        const std::uint64_t marker = unsignedAt(position, 1);
        switch (marker >> 4) {
        case simple:
            require(marker == 0x08 || marker == 0x09);
            return marker == 0x09;
        case integer:
            return integerAt(position + 1, marker & 0xF);
        case real:
            require(marker == 0x22 || marker == 0x23);
            return realAt(position + 1, marker == 0x22 ? 4 : 8);
        case date: {
            require(marker == 0x33);
            const auto moment = dateFromReferenceSeconds(realAt(position + 1, 8));
            require(moment.has_value());
            return *moment;
        }
        case data: {
            const std::uint64_t size = countAt(position);
            const auto bytes = at(position, size);
            require(budget_.spendOnData(size));
            return Data(bytes.begin(), bytes.end());
        }
        case asciiText:
            return asciiTextAt(position);
        case utf16Text:
            return utf16TextAt(position);
        case array:
        case set:
            return arrayAt(position, depth);
        case dictionary:
            return dictionaryAt(position, depth);
        default:
            throw Damaged();
        }
    }

    /// Integers of one, two and four bytes are unsigned; of eight and sixteen, signed.
    Value integerAt(std::uint64_t position, std::uint64_t sizeExponent) const {
        require(sizeExponent <= 4);
        if (sizeExponent < 4) {
            const std::uint64_t size = std::uint64_t{1} << sizeExponent;
            return static_cast<std::int64_t>(unsignedAt(position, size));
        }
        // The upper half extends the sign of the lower, or the number does not fit.
        const std::uint64_t upper = unsignedAt(position, 8);
        const auto lower = static_cast<std::int64_t>(unsignedAt(position + 8, 8));
        require(upper == (lower < 0 ? UINT64_MAX : 0));
        return lower;
    }

    double realAt(std::uint64_t position, std::uint64_t size) const {
        if (size == 4) {
            return std::bit_cast<float>(static_cast<std::uint32_t>(unsignedAt(position, 4)));
        }
        return std::bit_cast<double>(unsignedAt(position, 8));
    }

    /// Text here is never without end in C, so it holds no U+0000.
    Value asciiTextAt(std::uint64_t position) {
        const std::uint64_t size = countAt(position);
        const std::string_view text = asText(at(position, size));
        require(budget_.spendOnText(size));
        for (const unsigned char character : text) {
            require(character != 0 && character < 0x80);
        }
        return std::string(text);
    }

    /// Big-endian UTF-16, whose surrogates must come in pairs.
    Value utf16TextAt(std::uint64_t position) {
        const std::uint64_t count = countAt(position);
        require(count <= bytes_.size() / 2);
        at(position, 2 * count);
        std::vector<gunichar2> units;
        units.reserve(count);
        for (std::uint64_t index = 0; index < count; ++index) {
            units.push_back(static_cast<gunichar2>(unsignedAt(position + 2 * index, 2)));
            require(units.back() != 0);
        }
        if (units.empty()) {
            return std::string();
        }
        glong size = 0;
        const Owned<char, g_free> text(
            g_utf16_to_utf8(units.data(), static_cast<glong>(units.size()), nullptr, &size, nullptr));
        require(text != nullptr && budget_.spendOnText(static_cast<std::uint64_t>(size)));
        return std::string(text.get(), static_cast<std::size_t>(size));
    }

    /// Makes sure that the list holds `count` references from `position` on.
    void requireReferences(std::uint64_t position, std::uint64_t count) const {
        require(count <= bytes_.size() / referenceSize_);
        at(position, count * referenceSize_);
    }

    /// The object number that the reference at `index` from `position` names. They are read as they are needed, for
    /// one list of them may be met at every level of a deep list.
    std::uint64_t referenceAt(std::uint64_t position, std::uint64_t index) const {
        return unsignedAt(position + index * referenceSize_, referenceSize_);
    }

    Value arrayAt(std::uint64_t position, int depth) {
        require(depth < Value::maximumDepth);
        const std::uint64_t count = countAt(position);
        requireReferences(position, count);
        require(budget_.spendOnArray(count));
        Array elements;
        elements.reserve(count);
        for (std::uint64_t index = 0; index < count; ++index) {
            elements.push_back(object(referenceAt(position, index), depth + 1));
        }
        return elements;
    }

    Value dictionaryAt(std::uint64_t position, int depth) {
        require(depth < Value::maximumDepth);
        const std::uint64_t count = countAt(position);
        require(count <= bytes_.size());
        requireReferences(position, 2 * count);
        require(budget_.spendOnMembers(count));
        Dictionary members;
        for (std::uint64_t index = 0; index < count; ++index) {
            Value key = object(referenceAt(position, index), depth + 1);
            require(key.asString() != nullptr);
            members.insert_or_assign(*key.asString(), object(referenceAt(position, count + index), depth + 1));
        }
        return members;
    }

    std::span<const std::byte> bytes_;
    UnfoldingBudget budget_;
    std::uint64_t offsetTable_ = 0;
    std::uint64_t offsetSize_ = 0;
    std::uint64_t referenceSize_ = 0;
    std::uint64_t objectCount_ = 0;
};

} // namespace

std::optional<Value> readBinaryPropertyList(std::span<const std::byte> bytes) {
    try {
        return Reader(bytes).root();
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

} // namespace platform
