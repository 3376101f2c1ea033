#pragma once

#include "platform/Dispatch/DispatchQueue.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

inline DispatchQueue v_concurrent(std::string label, QualityOfService qos = QualityOfService::default_) {
    return DispatchQueue(std::move(label), qos, DispatchQueue::Kind::concurrent);
}

} // namespace vosket
