#pragma once

#include "sdk/internal/Utilities/DataProtector/AnyLock.hpp"
#include "sdk/internal/Utilities/DataProtector/VPThreadMutexLock.hpp"
#include "sdk/internal/Utilities/DataProtector/VReadWriteLock.hpp"
#include "sdk/internal/Utilities/DataProtector/VUnfairLock.hpp"
#include "sdk/internal/Utilities/DataProtector/WardTraits.hpp"

#include <functional>
#include <string>
#include <utility>

namespace vosket {

/// The operations that a box takes over from a ward that is a sequence or an option set. A box of such a ward needs
/// "ForwardedOperations.hpp", which defines them; no other box pays for them.
template <class Ward>
class ForwardedOperations;

template <PlainWard Ward>
class ForwardedOperations<Ward> {};

/// A value, the ward, and the lock that guards it. Any thread may use it.
///
/// Every operation is one hold of the lock, so a check and the act that follows it belong in one `v_write` block.
/// A block never uses the box that it runs under. A ward that is a pointer shares its object with every copy:
/// touch the object's members only inside a block, or through `member` and `setMember`.
///
/// "ProtectorCoding.hpp" codes a box, and "ProtectorRanges.hpp" makes ranges of boxes.
template <class Ward>
class VDataProtector : public ForwardedOperations<Ward> {
public:
    using Content = Ward;

    /// With a reader-writer lock of its own.
    explicit VDataProtector(Ward ward) : VDataProtector(std::move(ward), VReadWriteLock()) {}
    VDataProtector(Ward ward, std::string label) : VDataProtector(std::move(ward), VReadWriteLock(std::move(label))) {}
    VDataProtector(Ward ward, AnyLock lock) : lock_(std::move(lock)), ward_(std::move(ward)) {}

    VDataProtector(const VDataProtector&) = delete;
    VDataProtector& operator=(const VDataProtector&) = delete;

    static VDataProtector wardWithReadWriteLock(Ward ward) { return VDataProtector(std::move(ward)); }

    static VDataProtector wardWithMutexLock(Ward ward) {
        return {std::move(ward), std::make_shared<VPThreadMutexLock>()};
    }

    static VDataProtector wardWithUnfairLock(Ward ward) { return {std::move(ward), std::make_shared<VUnfairLock>()}; }

    /// Calls the block with `const Ward&`, beside other readers, and answers a copy of what it returns.
    template <class Block>
    auto v_read(Block&& block) const {
        return readOn(LockSide::read, block);
    }

    /// Calls the block with `Ward&`, alone. What it changed before it threw stays changed.
    template <class Block>
    auto v_write(Block&& block) {
        return lock_.hold(LockSide::write, [&] { return std::invoke(block, ward_); });
    }

    /// A copy of the ward. Unlike `v_read`, it excludes other readers.
    Ward access() const { return readOn(LockSide::criticalSection, std::identity()); }

    /// The old ward is destroyed after the lock is released.
    void overwrite(Ward ward) {
        v_write([&](Ward& current) { return std::exchange(current, std::move(ward)); });
    }

    Ward wrappedValue() const { return access(); }
    void setWrappedValue(Ward ward) { overwrite(std::move(ward)); }
    VDataProtector& projectedValue() { return *this; }

    /// A copy of one field of the ward, or of the object that the ward points to: `box.member(&State::flag)`.
    template <class Field, class Record>
    Field member(Field Record::*field) const {
        return readOn(LockSide::criticalSection, field);
    }

    /// The field's old value is destroyed after the lock is released.
    template <class Field, class Record>
    void setMember(Field Record::*field, std::type_identity_t<Field> value) {
        v_write([&](Ward& ward) { return std::exchange(std::invoke(field, ward), std::move(value)); });
    }

    /// Mixes the ward into the running hash value `hasher`.
    void hash(std::size_t& hasher) const requires Hashable<Ward> {
        constexpr std::size_t multiplier = 1'000'003;
        hasher = hasher * multiplier + readOn(LockSide::write, std::hash<Ward>());
    }

    std::size_t hashValue() const requires Hashable<Ward> {
        std::size_t hasher = 0;
        hash(hasher);
        return hasher;
    }

    std::string description() const requires Describable<Ward> {
        return v_read([](const Ward& ward) { return ward.description(); });
    }

    std::string debugDescription() const requires DebugDescribable<Ward> {
        return v_read([](const Ward& ward) { return ward.debugDescription(); });
    }

    auto customMirror() const requires Reflectable<Ward> {
        return v_read([](const Ward& ward) { return ward.customMirror(); });
    }

    bool operator==(const VDataProtector& other) const requires std::equality_comparable<Ward> {
        return compare(other, std::equal_to<>());
    }

    bool operator<(const VDataProtector& other) const requires std::totally_ordered<Ward> {
        return compare(other, std::less<>());
    }

    bool operator<=(const VDataProtector& other) const requires std::totally_ordered<Ward> {
        return compare(other, std::less_equal<>());
    }

    bool operator>(const VDataProtector& other) const requires std::totally_ordered<Ward> {
        return compare(other, std::greater<>());
    }

    bool operator>=(const VDataProtector& other) const requires std::totally_ordered<Ward> {
        return compare(other, std::greater_equal<>());
    }

private:
    template <class, class>
    friend class OperationsBase;

    template <class Block>
    auto readOn(LockSide side, Block&& block) const {
        return lock_.hold(side, [&] { return std::invoke(block, ward_); });
    }

    /// Never holds both locks, so a box may be compared with itself.
    template <class Comparison>
    bool compare(const VDataProtector& other, Comparison comparison) const {
        const Ward own = access();
        return comparison(own, other.access());
    }

    AnyLock lock_;
    Ward ward_;
};

} // namespace vosket
