#pragma once

#include "sdk/internal/Utilities/DataProtector/Forwarding/OperationsBase.hpp"

#include <span>

namespace vosket {

/// What a box offers for a ward whose bytes lie in one block.
template <class Ward>
class ContiguousBytesOperations : public OperationsBase<ContiguousBytesOperations<Ward>, Ward> {
public:
    /// Takes the write side. The body gets a `std::span<const std::byte>` that is valid only while it runs.
    auto withUnsafeBytes(auto&& body) const {
        return this->readExclusively(
            [&](const Ward& ward) { return body(std::span<const std::byte>(std::as_bytes(std::span(ward)))); });
    }
};

} // namespace vosket
