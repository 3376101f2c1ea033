#include "platform/UI/detail/layout/Node.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/ScopeExit.hpp"
#include "platform/UI/UIViewController.hpp"
#include "platform/UI/detail/layout/Binding.hpp"
#include "platform/UI/detail/layout/Component.hpp"
#include "platform/UI/detail/layout/InlineList.hpp"

namespace platform::layout {
namespace {

/// Laying out one view can undo another's layout. Views that keep doing so to each other must not hang the process.
constexpr int maximumRounds = 32;

constexpr std::array axes{Axis::horizontal, Axis::vertical};

auto raiseFlag(bool& flag) {
    flag = true;
    return ScopeExit([&flag] { flag = false; });
}

} // namespace

Node* Node::parent() const {
    return view_.superview_ != nullptr ? &of(*view_.superview_) : nullptr;
}

void Node::setConstrained(bool isConstrained) {
    if (std::exchange(isConstrained_, isConstrained) == isConstrained) {
        return;
    }
    for (const Axis axis : axes) {
        setSolved(axis);
        setNeedsSolving(axis);
    }
    for (const Reach& reach : bindings()) {
        reach.binding()->invalidate();
    }
}

NSLayoutConstraints Node::heldConstraints() const {
    NSLayoutConstraints constraints;
    for (const Reach& reach : bindings_.values()) {
        if (reach.isHeld()) {
            constraints.push_back(reach.binding()->owner());
        }
    }
    return constraints;
}

bool Node::holds(const NSLayoutConstraint& constraint) const {
    return constraint.binding_ && &constraint.binding_->holder() == this;
}

void Node::addBinding(Binding& binding, std::optional<Axis> axis) {
    Reach& reach = reachOf(binding);
    if (axis) {
        reach.setDecides(*axis);
    }
}

void Node::addHeldBinding(Binding& binding) {
    reachOf(binding).setHeld();
}

Reach& Node::reachOf(Binding& binding) {
    Reach* reach = bindings_.find(binding.serial());
    if (reach == nullptr) {
        bindings_.insert(binding.serial(), Reach(binding));
        reach = bindings_.find(binding.serial());
    }
    return *reach;
}

void Node::removeBinding(const Binding& binding) {
    bindings_.take(binding.serial());
}

void Node::setNeedsSolving(Axis axis) {
    if (isConstrained_ && !needsSolving(axis)) {
        needsSolving_ |= bitOf(axis);
        setDirty();
    }
}

void Node::setNeedsChecking() {
    if (!std::exchange(needsChecking_, true)) {
        setDirty();
    }
}

void Node::place(const CGRect& frame) {
    if (frame == view_.frame()) {
        return;
    }
    const auto placing = raiseFlag(isBeingPlaced_);
    view_.setFrame(frame);
    if (Node* superview = parent()) {
        superview->setNeedsLayout();
    }
}

void Node::frameDidChange(CGRect previous) {
    CGRect frame = view_.frame();
    if (frame.size != previous.size) {
        needsLayout_ = true;
        setDirty();
    }
    // Asking the view costs a visit to it, which is not needed while its height is to be solved anyway.
    if (frame.size.width != previous.size.width && isConstrained_ && !needsSolving(Axis::vertical) &&
        view_.intrinsicHeightFollowsWidth()) {
        setNeedsSolving(Axis::vertical);
    }
    if (isBeingPlaced_) {
        return;
    }
    for (const Axis axis : axes) {
        for (const auto kind : {Quantity::Kind::origin, Quantity::Kind::extent}) {
            if (const Quantity quantity{this, axis, kind}; quantity.in(frame) != quantity.in(previous)) {
                invalidateBindingsOf(quantity);
            }
        }
    }
}

void Node::invalidateBindingsOf(const Quantity& quantity) {
    setNeedsSolving(quantity.axis);
    for (const Reach& reach : bindings()) {
        if (reach.binding()->hasTerm(quantity)) {
            reach.binding()->invalidate();
        }
    }
}

void Node::willLeaveSuperview() {
    // A copy, for the list shrinks on the way.
    InlineList<NSLayoutConstraint*, 8> heldAbove;
    for (const Reach& reach : bindings()) {
        if (&reach.binding()->holder() != this) {
            heldAbove.push_back(&reach.binding()->constraint());
        }
    }
    for (NSLayoutConstraint* constraint : heldAbove) {
        constraint->setActive(false);
    }
}

void Node::viewWillBeDestroyed() {
    const NSLayoutConstraints held = heldConstraints();
    bindings_.clear();
    for (const auto& constraint : held) {
        constraint->setActive(false);
    }
}

/// A view that asks for layout in the course of its own has just got it.
void Node::setNeedsLayout() {
    if (!isLayingOutView_ && !std::exchange(needsLayout_, true)) {
        setDirty();
    }
}

/// The superviews of a dirty view are dirty too, so the way up ends at the first that is. The view itself may be dirty
/// from before it joined its superview.
void Node::setDirty() {
    isDirty_ = true;
    for (Node* node = parent(); node != nullptr && !std::exchange(node->isDirty_, true); node = node->parent()) {
    }
    view_.setNeedsDisplay();
}

/// It starts from the top of the tree; within a pass, from the highest view that the pass is not inside of.
void Node::layoutIfNeeded() {
    if (isLayingOutTree_) {
        return;
    }
    Node* top = this;
    while (top->parent() != nullptr && !top->parent()->isLayingOutTree_) {
        top = top->parent();
    }
    const auto keptAlive = strong(&top->view_);
    for (int round = 0; round < maximumRounds && top->isDirty_; ++round) {
        top->layOutTree();
    }
    if (top->isDirty_) {
        NSLog("The layout of " + top->view_.description() + " does not come to rest");
    }
}

void Node::solveIfNeeded() {
    for (const Axis axis : axes) {
        Component::solveIfNeeded(*this, axis);
    }
}

/// After the views below have been placed, since they are what such a constraint measures.
void Node::checkFixedConstraints() {
    if (!std::exchange(needsChecking_, false)) {
        return;
    }
    for (const Reach& reach : bindings_.values()) {
        if (reach.isHeld()) {
            reach.binding()->checkFixed();
        }
    }
}

/// Constraints are solved on the way down, so that they meet the frames that `layoutSubviews` gave further up.
void Node::layOutTree() {
    if (!isDirty_ || isLayingOutTree_) {
        return;
    }
    const auto layingOut = raiseFlag(isLayingOutTree_);
    solveIfNeeded();
    for (const auto& subview : view_.subviews()) {
        of(*subview).solveIfNeeded();
    }
    const bool neededLayout = needsLayout_;
    if (neededLayout) {
        layOutView();
    }
    for (const auto& subview : std::vector(view_.subviews())) {
        of(*subview).layOutTree();
    }
    checkFixedConstraints();
    isDirty_ = needsLayout_ || needsChecking_ || needsSolving(Axis::horizontal) || needsSolving(Axis::vertical) ||
               std::ranges::any_of(view_.subviews(), [](const auto& subview) { return of(*subview).isDirty_; });
    if (const auto controller = neededLayout ? view_.controller_.lock() : nullptr) {
        controller->viewDidLayoutSubviews();
    }
}

void Node::layOutView() {
    const auto layingOut = raiseFlag(isLayingOutView_);
    needsLayout_ = false;
    view_.layoutSubviews();
}

} // namespace platform::layout
