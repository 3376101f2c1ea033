#pragma once

#include "platform/Foundation/Coding.hpp"
#include "platform/UI/Geometry.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

inline UIEdgeInsets v_sumInsets(const UIEdgeInsets& insets, const UIEdgeInsets& other) {
    return {insets.top + other.top, insets.left + other.left, insets.bottom + other.bottom, insets.right + other.right};
}

inline UIEdgeInsets v_subInsets(const UIEdgeInsets& insets, const UIEdgeInsets& other) {
    return {insets.top - other.top, insets.left - other.left, insets.bottom - other.bottom, insets.right - other.right};
}

} // namespace vosket

/// An object with four required numbers.
template <>
struct platform::Coding<platform::UIEdgeInsets> {
    static UIEdgeInsets decode(const Decoder& decoder) {
        return {decoder.decode<CGFloat>("top"), decoder.decode<CGFloat>("left"), decoder.decode<CGFloat>("bottom"),
                decoder.decode<CGFloat>("right")};
    }

    static Value encode(const UIEdgeInsets& insets) {
        return Dictionary{
            {"top", insets.top}, {"left", insets.left}, {"bottom", insets.bottom}, {"right", insets.right}};
    }
};
