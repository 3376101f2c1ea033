#include "sdk/internal/Extensions/Foundation/Coder.hpp"

namespace vosket {
namespace {

constexpr UIRectCorner fourCorners =
    UIRectCorner::topLeft | UIRectCorner::topRight | UIRectCorner::bottomLeft | UIRectCorner::bottomRight;

} // namespace

void v_encodeUIRectCorner(NSCoder& coder, UIRectCorner corners, std::string key) {
    coder.encodeInteger(static_cast<std::int64_t>(corners & fourCorners), std::move(key));
}

UIRectCorner v_decodeUIRectCorner(const NSCoder& coder, std::string_view key) {
    return static_cast<UIRectCorner>(coder.decodeInteger(key)) & fourCorners;
}

} // namespace vosket
