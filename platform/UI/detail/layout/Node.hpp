#pragma once

#include "platform/UI/UIView.hpp"
#include "platform/UI/detail/layout/ActivationOrder.hpp"
#include "platform/UI/detail/layout/Quantity.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <ranges>

namespace platform::layout {

class Binding;

/// A binding that is known to a view, the axes along which it decides on the view's numbers, and whether the view holds
/// it. A view may be known to tens of thousands, so they share one word: a binding's address leaves its lowest bits
/// free.
class Reach {
public:
    Reach() = default;
    explicit Reach(Binding& binding) : word_(std::bit_cast<std::uintptr_t>(&binding)) {}

    Binding* binding() const { return std::bit_cast<Binding*>(word_ & ~flagBits); }
    bool decides(Axis axis) const { return (word_ & bitOf(axis)) != 0; }
    void setDecides(Axis axis) { word_ |= bitOf(axis); }
    bool isHeld() const { return (word_ & heldBit) != 0; }
    void setHeld() { word_ |= heldBit; }
    /// Whether the binding names the view or reaches through it. A holder that is neither only holds it.
    bool concernsView() const { return (word_ & heldBit) == 0 || (word_ & axisBits) != 0; }

    explicit operator bool() const { return word_ != 0; }

private:
    static constexpr std::uintptr_t axisBits = 3;
    static constexpr std::uintptr_t heldBit = 4;
    static constexpr std::uintptr_t flagBits = axisBits | heldBit;
    static std::uintptr_t bitOf(Axis axis) { return std::uintptr_t{1} << rawValue(axis); }

    std::uintptr_t word_ = 0;
};

/// A view's part in layout: its constraints, what is out of date, and the pass that brings it up to date. The view
/// keeps it inside itself, beside the frame: each phase of a pass over many views reads both again.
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

    /// Those of the constraints that name this view, or reach through it to one of its descendants, in the order of
    /// their activation, so that every pass meets them in the same order.
    auto bindings() const {
        return bindings_.values() | std::views::filter([](const Reach& reach) { return reach.concernsView(); });
    }
    /// With an axis, the binding decides on the view's numbers along it.
    void addBinding(Binding& binding, std::optional<Axis> axis);
    /// The view holds the binding: it lists it among its constraints.
    void addHeldBinding(Binding& binding);
    /// Forgets the binding, both as one that concerns the view and as one that it holds.
    void removeBinding(const Binding& binding);

    /// Where the view is among the members of the component that is gathered along each axis, as long as the stamp is
    /// that component's. A component is gathered whole before the next one begins, so one stamp serves both axes.
    struct Membership {
        static constexpr std::uint32_t none = UINT32_MAX;

        std::uint64_t component = 0;
        /// By axis; none along an axis on which the view is no member.
        std::array<std::uint32_t, 2> positions{none, none};
    };
    Membership& membership() { return membership_; }

    bool needsSolving(Axis axis) const { return (needsSolving_ & bitOf(axis)) != 0; }
    void setNeedsSolving(Axis axis);
    void setSolved(Axis axis) { needsSolving_ &= ~bitOf(axis); }

    /// A constraint that it holds decides on no view that constraints place, and is to be checked in the next pass.
    void setNeedsChecking();

    /// Gives the view the frame that the solver found.
    void place(const CGRect& frame);

    void frameDidChange(CGRect previous);
    void didJoinSuperview() { setDirty(); }
    void willLeaveSuperview();
    void viewWillBeDestroyed();

    void setNeedsLayout();
    void layoutIfNeeded();

private:
    static std::uint8_t bitOf(Axis axis) { return static_cast<std::uint8_t>(1U << rawValue(axis)); }

    void setDirty();
    Reach& reachOf(Binding& binding);
    void invalidateBindingsOf(const Quantity& quantity);
    void solveIfNeeded();
    void checkFixedConstraints();
    void layOutTree();
    void layOutView();

    // In the order in which a pass reads them: writing the frames back the view and the flags, right after the view's
    // frame, every phase the flags, and the gathering the flags and what follows them.
    UIView& view_;
    /// By axis, one bit each.
    std::uint8_t needsSolving_ = 0;
    bool isConstrained_ = false;
    bool needsLayout_ = true;
    bool needsChecking_ = false;
    /// This view or one of its descendants needs solving or layout.
    bool isDirty_ = true;
    bool isBeingPlaced_ = false;
    bool isLayingOutView_ = false;
    bool isLayingOutTree_ = false;
    Membership membership_;
    /// Those that concern the view and those that it holds, in one list.
    ActivationOrder<Reach> bindings_;
};

} // namespace platform::layout
