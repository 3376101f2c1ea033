/*
 * Helpers shared by the view tests. They add views that either keep a given frame or take it from
 * constraints, tie the edges of two views together, and capture what reaches standard error while
 * some work runs.
 */
#pragma once

#include "platform/UI/UIView.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <ostream>

namespace platform {

inline constexpr double infinity = std::numeric_limits<double>::infinity();
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

inline std::ostream& operator<<(std::ostream& stream, const CGRect& rect) {
    return stream << rect.origin.x << ',' << rect.origin.y << ' ' << rect.size.width << 'x' << rect.size.height;
}

/// A new subview that keeps its frame.
template <class View = UIView>
std::shared_ptr<View> addPlaced(UIView& superview, CGRect frame) {
    auto view = make<View>(frame);
    superview.addSubview(view);
    return view;
}

/// A new subview whose frame constraints decide.
template <class View = UIView>
std::shared_ptr<View> addConstrained(UIView& superview) {
    auto view = addPlaced<View>(superview, {});
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

// The inset changes sign for the bottom and trailing edges, so a positive one shrinks the view on
// all four sides: 8 inside a container of 280 by 190 leaves 264 by 174.
inline void pin(UIView& view, UIView& other, CGFloat inset = 0) {
    NSLayoutConstraint::activate({view.topAnchor().equalTo(other.topAnchor(), inset),
                                  view.leadingAnchor().equalTo(other.leadingAnchor(), inset),
                                  view.bottomAnchor().equalTo(other.bottomAnchor(), -inset),
                                  view.trailingAnchor().equalTo(other.trailingAnchor(), -inset)});
}

/// What the platform logs while the work runs.
inline std::string logOf(FunctionRef<void()> work) {
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

} // namespace platform
