#pragma once

#include "platform/UI/UIView.hpp"
#include "platform/UI/detail/layout/Quantity.hpp"

#include <array>
#include <map>
#include <set>

namespace platform::layout {

class Binding;

/// Bindings in the order of their activation, so that every pass meets them in the same order.
struct ActivatedEarlier {
    bool operator()(const Binding* first, const Binding* second) const;
};
using Bindings = std::set<Binding*, ActivatedEarlier>;

/// A view's part in layout: its constraints, what is out of date, and the pass that brings it up to date.
class Node {
public:
    explicit Node(UIView& view) : view_(view) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static Node& of(UIView& view) { return *view.layout_; }
    UIView& view() const { return view_; }
    Node* parent() const;

    /// Whether constraints decide the frame. The frame of any other view is a constant to the solver.
    bool isConstrained() const { return isConstrained_; }
    void setConstrained(bool isConstrained);

    /// In the order of their activation.
    NSLayoutConstraints heldConstraints() const;
    bool holds(const NSLayoutConstraint& constraint) const;
    void hold(const Binding& binding, std::shared_ptr<NSLayoutConstraint> constraint);
    void release(const Binding& binding);

    /// Those of the constraints that name this view, or reach through it to one of its descendants.
    const Bindings& bindings() const { return bindings_; }
    void addBinding(Binding& binding) { bindings_.insert(&binding); }
    void removeBinding(Binding& binding) { bindings_.erase(&binding); }

    bool needsSolving(Axis axis) const { return needsSolving_[rawValue(axis)]; }
    void setNeedsSolving(Axis axis);
    void setSolved(Axis axis) { needsSolving_[rawValue(axis)] = false; }

    /// Gives the view the frame that the solver found.
    void place(const CGRect& frame);

    void frameDidChange(CGRect previous);
    void didJoinSuperview() { setDirty(); }
    void willLeaveSuperview();
    void viewWillBeDestroyed();

    void setNeedsLayout();
    void layoutIfNeeded();

private:
    void setDirty();
    void invalidateBindingsOf(const Quantity& quantity);
    void solveIfNeeded();
    void layOutTree();
    void layOutView();

    UIView& view_;
    /// By the serial of their bindings.
    std::map<std::uint64_t, std::shared_ptr<NSLayoutConstraint>> held_;
    Bindings bindings_;
    std::array<bool, 2> needsSolving_{};
    bool isConstrained_ = false;
    bool needsLayout_ = true;
    /// This view or one of its descendants needs solving or layout.
    bool isDirty_ = true;
    bool isBeingPlaced_ = false;
    bool isLayingOutView_ = false;
    bool isLayingOutTree_ = false;
};

} // namespace platform::layout
