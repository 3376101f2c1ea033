#pragma once

#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"

namespace vosket {

/// How a family of operations reaches the box that inherits it. Naming the family gives each a base of its own.
template <class Family, class Ward>
class OperationsBase {
protected:
    auto read(auto&& block) const { return readOn(LockSide::read, block); }

    /// Takes the write side for a block that leaves the ward as it is.
    auto readExclusively(auto&& block) const { return readOn(LockSide::write, block); }

    auto readOn(LockSide side, auto&& block) const {
        return static_cast<const VDataProtector<Ward>&>(*this).readOn(side, block);
    }

    auto write(auto&& block) { return static_cast<VDataProtector<Ward>&>(*this).v_write(block); }

private:
    friend Family;
    OperationsBase() = default;
};

} // namespace vosket
