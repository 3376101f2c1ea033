#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "platform/Runtime/OptionalInPlace.hpp"
#include "platform/UI/Geometry.hpp"

#include <array>
#include <vector>

namespace platform {

class UIView;

namespace layout {
class Binding;
class Node;
} // namespace layout

using UILayoutPriority = float;
inline constexpr UILayoutPriority UILayoutPriorityRequired = 1000;
inline constexpr UILayoutPriority UILayoutPriorityDefaultHigh = 750;
inline constexpr UILayoutPriority UILayoutPriorityDefaultLow = 250;

/// first.attribute (≤, =, ≥) second.attribute × multiplier + constant. Made through a view's anchors.
///
/// While it is active, the nearest common ancestor of its views holds it; taking one of them out of that ancestor
/// deactivates it. It holds its views weakly. Of required constraints that conflict, one is logged and ignored.
/// Main thread only.
class PLATFORM_EXPORT NSLayoutConstraint : public NSObject {
public:
    enum class Attribute { leading, trailing, centerX, top, bottom, centerY, width, height };
    enum class Relation { lessThanOrEqual, equal, greaterThanOrEqual };

    // In the order of the enumerations; as nibs and log lines spell them.
    static constexpr std::array<std::string_view, 8> attributeNames{"leading", "trailing", "centerX", "top",
                                                                    "bottom",  "centerY",  "width",   "height"};
    static constexpr std::array<std::string_view, 3> relationNames{"<=", "==", ">="};

    struct Item {
        std::weak_ptr<UIView> view;
        Attribute attribute = Attribute::width;
    };

    /// Without a second view, the first item is related to the constant alone.
    NSLayoutConstraint(Item first, Relation relation, Item second, CGFloat multiplier, CGFloat constant);
    ~NSLayoutConstraint() override;

    static void activate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);
    static void deactivate(const std::vector<std::shared_ptr<NSLayoutConstraint>>& constraints);

    const Item& first() const { return first_; }
    const Item& second() const { return second_; }
    Relation relation() const { return relation_; }
    CGFloat multiplier() const { return multiplier_; }

    CGFloat constant() const { return constant_; }
    void setConstant(CGFloat constant);

    UILayoutPriority priority() const { return priority_; }
    void setPriority(UILayoutPriority priority);

    bool isActive() const;
    /// Between views without a common ancestor, it logs and stays inactive.
    void setActive(bool active);

    std::string description() const override;

private:
    friend class layout::Node;

    void bind();

    // The numbers and the binding come first and together, since a layout pass reads them of many constraints.
    CGFloat multiplier_;
    CGFloat constant_;
    UILayoutPriority priority_ = UILayoutPriorityRequired;
    Relation relation_;
    /// None while inactive.
    OptionalInPlace<layout::Binding, 56, 8> binding_;
    Item first_;
    Item second_;
};

using NSLayoutConstraints = std::vector<std::shared_ptr<NSLayoutConstraint>>;

} // namespace platform
