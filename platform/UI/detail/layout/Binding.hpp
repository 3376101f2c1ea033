#pragma once

#include "platform/UI/NSLayoutConstraint.hpp"
#include "platform/UI/detail/layout/Quantity.hpp"

#include <cstdint>
#include <optional>

namespace platform::layout {

/// What a constraint means for its views while it is active. It is known to every view on the way from its two items
/// to its holder, and ends before any of them leaves the holder or is destroyed.
class Binding {
public:
    struct Term {
        Quantity quantity;
        double coefficient = 0;
    };

    /// `second` may be null; `holder` is the views' nearest common ancestor.
    Binding(NSLayoutConstraint& constraint, Node& holder, Node& first, Node* second);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    ~Binding();

    NSLayoutConstraint& constraint() const { return constraint_; }
    Node& holder() const { return holder_; }

    /// Their sum stands in the constraint's relation to its constant.
    const std::vector<Term>& terms() const { return terms_; }

    /// Greater for a constraint that was activated later.
    std::uint64_t serial() const { return serial_; }

    /// Has the views that it decides on solved again.
    void invalidate();

    /// Logs why the constraint is ignored, the first time only.
    void reportIgnored(std::string_view reason);

private:
    void addItem(Node& node, NSLayoutConstraint::Attribute attribute, double factor);
    /// Makes it known to the view, and, with an axis, makes it decide on the view along that axis.
    void join(Node& node, std::optional<Axis> axis = std::nullopt);

    NSLayoutConstraint& constraint_;
    Node& holder_;
    std::uint64_t serial_;
    std::vector<Term> terms_;
    /// What it decides on. That is more than its terms name: an edge tied to itself has none, and yet concerns its
    /// view.
    std::vector<std::pair<Node*, Axis>> reach_;
    std::vector<Node*> nodes_;
    bool isReported_ = false;
};

} // namespace platform::layout
