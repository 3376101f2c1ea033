/*
 * Switches layout constraints on and off by creating and destroying their binding. Activation
 * locks both views, finds the nearest node that contains them, and builds the binding there; a
 * constraint is active exactly while it has one. Changes to the constant or the priority
 * invalidate the binding, if there is one.
 */
#include "platform/UI/NSLayoutConstraint.hpp"

#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/detail/layout/Binding.hpp"
#include "platform/UI/detail/layout/Node.hpp"

namespace platform {
namespace {

using layout::Node;

// Climbs from the first view's own node, so the first view is itself the answer when it contains
// the second. Null means that the climb passed the root.
Node* commonAncestor(Node& first, const UIView& second) {
    Node* ancestor = &first;
    while (ancestor != nullptr && !second.isDescendantOf(ancestor->view())) {
        ancestor = ancestor->parent();
    }
    return ancestor;
}

/// True also when the view is gone by now.
bool namesAView(const NSLayoutConstraint::Item& item) {
    // An expired pointer still has its control block and so orders differently from an empty one,
    // which locking could not tell apart.
    return std::weak_ptr<UIView>().owner_before(item.view) || item.view.owner_before(std::weak_ptr<UIView>());
}

std::string describe(const NSLayoutConstraint::Item& item) {
    const auto view = item.view.lock();
    return (view ? view->description() : "(no view)") + "." +
           std::string(NSLayoutConstraint::attributeNames[static_cast<std::size_t>(item.attribute)]);
}

} // namespace

NSLayoutConstraint::NSLayoutConstraint(Item first, Relation relation, Item second, CGFloat multiplier, CGFloat constant)
    : multiplier_(multiplier), constant_(constant), relation_(relation), first_(std::move(first)),
      second_(std::move(second)) {}

// Defined here because the header merely declares the binding's type, and destroying the binding
// needs its full definition.
NSLayoutConstraint::~NSLayoutConstraint() = default;

void NSLayoutConstraint::activate(const NSLayoutConstraints& constraints) {
    for (const auto& constraint : constraints) {
        constraint->setActive(true);
    }
}

void NSLayoutConstraint::deactivate(const NSLayoutConstraints& constraints) {
    // A copy, for the list may be a view's own, which shrinks on the way.
    for (const auto& constraint : NSLayoutConstraints(constraints)) {
        constraint->setActive(false);
    }
}

void NSLayoutConstraint::setConstant(CGFloat constant) {
    // The exchange stores the new value first, then compares the old one, so setting an equal
    // constant costs no layout.
    if (std::exchange(constant_, constant) != constant && binding_) {
        binding_->invalidate();
    }
}

void NSLayoutConstraint::setPriority(UILayoutPriority priority) {
    // Clamps to 0 through 1000: 1200 becomes 1000, and a negative number or NaN fails the
    // comparison and becomes 0.
    priority = priority > 0 ? std::min(priority, UILayoutPriorityRequired) : 0;
    if (std::exchange(priority_, priority) != priority && binding_) {
        binding_->invalidate();
    }
}

bool NSLayoutConstraint::isActive() const {
    return static_cast<bool>(binding_);
}

void NSLayoutConstraint::setActive(bool active) {
    if (active && !binding_) {
        bind();
    } else if (!active && binding_) {
        // The binding keeps the constraint while it is active.
        const auto keptAlive = binding_->owner();
        // This may drop the last other reference to the constraint. The local one delays its
        // destruction until the binding is gone.
        binding_.reset();
    }
}

void NSLayoutConstraint::bind() {
    const auto first = first_.view.lock();
    const auto second = second_.view.lock();
    // A second view that has been destroyed leaves this null, so activation fails instead of
    // turning into a constraint on the constant alone.
    const auto other = namesAView(second_) ? second : first;
    Node* holder = first && other ? commonAncestor(Node::of(*first), *other) : nullptr;
    if (holder == nullptr) {
        NSLog("Cannot activate " + description() + ": its views have no common ancestor");
        return;
    }
    binding_.emplace(strong(this), *holder, Node::of(*first), second ? &Node::of(*second) : nullptr);
}

std::string NSLayoutConstraint::description() const {
    std::string text = describe(first_) + " " + std::string(relationNames[static_cast<std::size_t>(relation_)]) + " ";
    if (namesAView(second_)) {
        text += describe(second_) + " * " + NSStringFromCGFloat(multiplier_) + " + ";
    }
    return text + NSStringFromCGFloat(constant_) + " @" + NSStringFromCGFloat(priority_);
}

} // namespace platform
