#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"

namespace vosket {
namespace {

using Relation = NSLayoutConstraint::Relation;

ConstraintBuilder relateToConstant(DimensionSelector own, Relation relation, CGFloat constant) {
    return [=](UIView& constrained, UIView&) { return (constrained.*own)().constraint(relation, constant); };
}

ConstraintBuilder relateDimensions(DimensionSelector own, Relation relation, DimensionSelector other,
                                   CGFloat multiplier, CGFloat constant) {
    return [=](UIView& constrained, UIView& reference) {
        return (constrained.*own)().constraint(relation, (reference.*other)(), multiplier, constant);
    };
}

} // namespace

ConstraintBuilder equalValue(DimensionSelector own, CGFloat constant) {
    return relateToConstant(own, Relation::equal, constant);
}

ConstraintBuilder greaterOrEqualValue(DimensionSelector own, CGFloat constant) {
    return relateToConstant(own, Relation::greaterThanOrEqual, constant);
}

ConstraintBuilder lessOrEqualValue(DimensionSelector own, CGFloat constant) {
    return relateToConstant(own, Relation::lessThanOrEqual, constant);
}

ConstraintBuilder equalValue(DimensionSelector own, DimensionSelector other, CGFloat multiplier, CGFloat constant) {
    return relateDimensions(own, Relation::equal, other, multiplier, constant);
}

ConstraintBuilder greaterOrEqualValue(DimensionSelector own, DimensionSelector other, CGFloat multiplier,
                                      CGFloat constant) {
    return relateDimensions(own, Relation::greaterThanOrEqual, other, multiplier, constant);
}

ConstraintBuilder lessOrEqualValue(DimensionSelector own, DimensionSelector other, CGFloat multiplier,
                                   CGFloat constant) {
    return relateDimensions(own, Relation::lessThanOrEqual, other, multiplier, constant);
}

ConstraintBuilder equalValueTo(DimensionSelector dimension, CGFloat multiplier, CGFloat constant) {
    return equalValue(dimension, dimension, multiplier, constant);
}

ConstraintBuilder greaterOrEqualValueTo(DimensionSelector dimension, CGFloat multiplier, CGFloat constant) {
    return greaterOrEqualValue(dimension, dimension, multiplier, constant);
}

ConstraintBuilder lessOrEqualValueTo(DimensionSelector dimension, CGFloat multiplier, CGFloat constant) {
    return lessOrEqualValue(dimension, dimension, multiplier, constant);
}

ConstraintBuilders anchorToContainer() {
    return {equal(&UIView::topAnchor, &UIView::topAnchor), equal(&UIView::leadingAnchor, &UIView::leadingAnchor),
            equal(&UIView::bottomAnchor, &UIView::bottomAnchor),
            equal(&UIView::trailingAnchor, &UIView::trailingAnchor)};
}

std::shared_ptr<NSLayoutConstraint> v_constraint(UIView& reference, UIView& view, const ConstraintBuilder& builder,
                                                 UILayoutPriority priority) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    auto constraint = builder(view, reference);
    constraint->setPriority(priority);
    return constraint;
}

NSLayoutConstraints v_constraints(UIView& reference, UIView& view, const ConstraintBuilders& builders,
                                  UILayoutPriority priority) {
    NSLayoutConstraints constraints;
    constraints.reserve(builders.size());
    for (const ConstraintBuilder& builder : builders) {
        constraints.push_back(v_constraint(reference, view, builder, priority));
    }
    return constraints;
}

std::shared_ptr<NSLayoutConstraint> v_constraintSelf(UIView& view, const ConstraintBuilder& builder,
                                                     UILayoutPriority priority) {
    return v_constraint(view, view, builder, priority);
}

std::shared_ptr<NSLayoutConstraint> v_anchor(UIView& reference, UIView& view, const ConstraintBuilder& builder,
                                             UILayoutPriority priority) {
    auto constraint = v_constraint(reference, view, builder, priority);
    constraint->setActive(true);
    return constraint;
}

NSLayoutConstraints v_anchor(UIView& reference, UIView& view, const ConstraintBuilders& builders,
                             UILayoutPriority priority) {
    auto constraints = v_constraints(reference, view, builders, priority);
    NSLayoutConstraint::activate(constraints);
    return constraints;
}

std::shared_ptr<NSLayoutConstraint> v_anchorSelf(UIView& view, const ConstraintBuilder& builder,
                                                 UILayoutPriority priority) {
    return v_anchor(view, view, builder, priority);
}

NSLayoutConstraints v_addSubview(UIView& reference, const std::shared_ptr<UIView>& view,
                                 const ConstraintBuilders& builders, UILayoutPriority priority) {
    reference.addSubview(view);
    return v_anchor(reference, *view, builders, priority);
}

} // namespace vosket
