#pragma once

#include "platform/Foundation/NSNotificationCenter.hpp"
#include "platform/UI/UIControl.hpp"
#include "platform/UI/UINib.hpp"
#include "sdk/public/Export.hpp"

namespace vosket {

/// A control that is visible only while the SDK's public interface is active; it fades in and out by itself.
/// Main thread only.
class VOSKET_EXPORT _VControl : public platform::UIControl {
public:
    using UIControl::UIControl;
    ~_VControl() override;
    static platform::Class& staticClass();

    /// The most derived class's name.
    virtual std::string nameNib() const;
    /// The nib of that name in the SDK's own bundle.
    platform::UINib classNib() const;

    // What the control does on the SDK's notifications.
    virtual void hideHostedContent();
    virtual void showHostedContent();
    virtual void refreshContent();

protected:
    void init() override;

private:
    void connectObservers();
    void fadeHostedContent(bool visible);

    std::vector<platform::NSNotificationCenter::Token> observations_;
};

} // namespace vosket
