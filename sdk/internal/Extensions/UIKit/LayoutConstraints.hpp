#pragma once

#include "platform/UI/UIView.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// Makes a new, inactive constraint each time it is applied. It holds no view.
using ConstraintBuilder = std::function<std::shared_ptr<NSLayoutConstraint>(UIView& constrained, UIView& reference)>;
using ConstraintBuilders = std::vector<ConstraintBuilder>;

/// Picks an anchor of a view: `&UIView::topAnchor`.
template <NSLayoutAnchorKind kind>
using AnchorSelector = NSLayoutAnchor<kind> (UIView::*)();
using DimensionSelector = AnchorSelector<NSLayoutAnchorKind::dimension>;

template <NSLayoutAnchorKind kind>
ConstraintBuilder relateAnchors(AnchorSelector<kind> own, NSLayoutConstraint::Relation relation,
                                AnchorSelector<kind> other, CGFloat constant) {
    return [=](UIView& constrained, UIView& reference) {
        return (constrained.*own)().constraint(relation, (reference.*other)(), constant);
    };
}

// An anchor of the constrained view against one of the reference view, plus a constant.

/// It takes any kind of number, or a call with a whole one would find `std::equal` the better match.
template <NSLayoutAnchorKind kind, std::convertible_to<CGFloat> Number = CGFloat>
ConstraintBuilder equal(AnchorSelector<kind> own, AnchorSelector<kind> other, Number constant = 0) {
    return relateAnchors(own, NSLayoutConstraint::Relation::equal, other, static_cast<CGFloat>(constant));
}

template <NSLayoutAnchorKind kind>
ConstraintBuilder greaterOrEqual(AnchorSelector<kind> own, AnchorSelector<kind> other, CGFloat constant = 0) {
    return relateAnchors(own, NSLayoutConstraint::Relation::greaterThanOrEqual, other, constant);
}

template <NSLayoutAnchorKind kind>
ConstraintBuilder lessOrEqual(AnchorSelector<kind> own, AnchorSelector<kind> other, CGFloat constant = 0) {
    return relateAnchors(own, NSLayoutConstraint::Relation::lessThanOrEqual, other, constant);
}

// A dimension of the constrained view against a constant.
ConstraintBuilder equalValue(DimensionSelector own, CGFloat constant);
ConstraintBuilder greaterOrEqualValue(DimensionSelector own, CGFloat constant);
ConstraintBuilder lessOrEqualValue(DimensionSelector own, CGFloat constant);

// A dimension of the constrained view against a multiple of one of the reference view, plus a constant.
ConstraintBuilder equalValue(DimensionSelector own, DimensionSelector other, CGFloat multiplier = 1,
                             CGFloat constant = 0);
ConstraintBuilder greaterOrEqualValue(DimensionSelector own, DimensionSelector other, CGFloat multiplier = 1,
                                      CGFloat constant = 0);
ConstraintBuilder lessOrEqualValue(DimensionSelector own, DimensionSelector other, CGFloat multiplier = 1,
                                   CGFloat constant = 0);

// The same, with one dimension for both views.
ConstraintBuilder equalValueTo(DimensionSelector dimension, CGFloat multiplier = 1, CGFloat constant = 0);
ConstraintBuilder greaterOrEqualValueTo(DimensionSelector dimension, CGFloat multiplier = 1, CGFloat constant = 0);
ConstraintBuilder lessOrEqualValueTo(DimensionSelector dimension, CGFloat multiplier = 1, CGFloat constant = 0);

/// Ties the top, leading, bottom and trailing edges, in that order, to the reference view's.
ConstraintBuilders anchorToContainer();

// These apply builders to `view` and `reference`; from then on constraints decide the frame of `view`.
// The `v_constraint` forms leave the constraints inactive, and the others activate them.

std::shared_ptr<NSLayoutConstraint> v_constraint(UIView& reference, UIView& view, const ConstraintBuilder& builder,
                                                 UILayoutPriority priority = UILayoutPriorityDefaultHigh);
NSLayoutConstraints v_constraints(UIView& reference, UIView& view, const ConstraintBuilders& builders,
                                  UILayoutPriority priority = UILayoutPriorityDefaultHigh);
std::shared_ptr<NSLayoutConstraint> v_constraintSelf(UIView& view, const ConstraintBuilder& builder,
                                                     UILayoutPriority priority = UILayoutPriorityDefaultHigh);

std::shared_ptr<NSLayoutConstraint> v_anchor(UIView& reference, UIView& view, const ConstraintBuilder& builder,
                                             UILayoutPriority priority = UILayoutPriorityDefaultHigh);
/// A list of one must be spelt `ConstraintBuilders{builder}`: bare braces select the form above.
NSLayoutConstraints v_anchor(UIView& reference, UIView& view, const ConstraintBuilders& builders,
                             UILayoutPriority priority = UILayoutPriorityRequired);
std::shared_ptr<NSLayoutConstraint> v_anchorSelf(UIView& view, const ConstraintBuilder& builder,
                                                 UILayoutPriority priority = UILayoutPriorityDefaultHigh);

/// Adds the view to `reference` first.
NSLayoutConstraints v_addSubview(UIView& reference, const std::shared_ptr<UIView>& view,
                                 const ConstraintBuilders& builders,
                                 UILayoutPriority priority = UILayoutPriorityRequired);

} // namespace vosket
