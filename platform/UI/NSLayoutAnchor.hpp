/*
 * Builds constraints from typed anchors. The kind is a template parameter, so relating a
 * horizontal edge to a vertical one does not compile, and the forms with a multiplier or a lone
 * constant exist for dimensions alone.
 */
#pragma once

#include "platform/UI/NSLayoutConstraint.hpp"

namespace platform {

enum class NSLayoutAnchorKind { xAxis, yAxis, dimension };

/// An edge, a centre or an extent of a view. Only anchors of one kind can be related; the constraints are inactive.
template <NSLayoutAnchorKind kind>
struct NSLayoutAnchor {
    using Constraint = std::shared_ptr<NSLayoutConstraint>;
    using Relation = NSLayoutConstraint::Relation;
    static constexpr bool isDimension = kind == NSLayoutAnchorKind::dimension;

    NSLayoutConstraint::Item item;

    Constraint constraint(Relation relation, const NSLayoutAnchor& other, CGFloat constant = 0) const {
        return make<NSLayoutConstraint>(item, relation, other.item, 1, constant);
    }

    // The multiplier comes before the constant: a width related as equal to a height with 2 and 10
    // means width == height * 2 + 10.
    Constraint constraint(Relation relation, const NSLayoutAnchor& other, CGFloat multiplier,
                          CGFloat constant) const requires isDimension {
        return make<NSLayoutConstraint>(item, relation, other.item, multiplier, constant);
    }

    Constraint constraint(Relation relation, CGFloat constant) const requires isDimension {
        // The empty item names no view, which makes the constant stand alone; the multiplier of 1
        // then has no effect.
        return make<NSLayoutConstraint>(item, relation, NSLayoutConstraint::Item{}, 1, constant);
    }

    Constraint equalTo(const NSLayoutAnchor& other, CGFloat constant = 0) const {
        return constraint(Relation::equal, other, constant);
    }

    Constraint equalTo(CGFloat constant) const requires isDimension { return constraint(Relation::equal, constant); }
};

using NSLayoutXAxisAnchor = NSLayoutAnchor<NSLayoutAnchorKind::xAxis>;
using NSLayoutYAxisAnchor = NSLayoutAnchor<NSLayoutAnchorKind::yAxis>;
using NSLayoutDimension = NSLayoutAnchor<NSLayoutAnchorKind::dimension>;

} // namespace platform
