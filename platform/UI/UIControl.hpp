#pragma once

#include "platform/UI/UIView.hpp"

namespace platform {

/// The empty set is `normal`.
enum class UIControlState : std::uint32_t { normal = 0, highlighted = 1, disabled = 2, selected = 4 };

enum class UIControlEvents : std::uint32_t {
    touchDown = 1,
    touchUpInside = 64,
    touchUpOutside = 128,
    touchCancel = 256
};

template <>
inline constexpr bool isOptionSet<UIControlState> = true;
template <>
inline constexpr bool isOptionSet<UIControlEvents> = true;

/// A view that follows a touch and sends actions.
class PLATFORM_EXPORT UIControl : public UIView {
public:
    /// The signature of a method that is sent as an action.
    using Action = void(NSObject& sender, const UIEvent& event);

    explicit UIControl(CGRect frame = {});
    explicit UIControl(const NSCoder& coder);
    static Class& staticClass();

    /// The target is held weakly. Without one, the action goes to the first responder up the chain that answers it.
    void addTarget(const std::shared_ptr<NSObject>& target, Selector action, UIControlEvents events);
    void addAction(UIControlEvents events, std::function<void()> handler);
    void sendActions(UIControlEvents events, const UIEvent& event = {});

    UIControlState state() const;
    bool isHighlighted() const;
    virtual void setHighlighted(bool highlighted);
    bool isSelected() const;
    virtual void setSelected(bool selected);
    bool isEnabled() const;
    virtual void setEnabled(bool enabled);

    void handleTouch(const UITouch& touch) override;

protected:
    virtual void stateDidChange() {}

private:
    struct Binding {
        UIControlEvents events;
        std::function<void(UIControl&, const UIEvent&)> perform;
    };

    void setStateFlag(UIControlState flag, bool isSet);
    void endTracking(UIControlEvents outcome, const UIEvent& event);

    std::vector<Binding> bindings_;
    UIControlState state_ = UIControlState::normal;
    bool isTracking_ = false;
};

} // namespace platform
