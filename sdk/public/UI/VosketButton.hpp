#pragma once

#include "sdk/public/Theme/VButtonTheme.hpp"
#include "sdk/public/UI/VCardControl.hpp"
#include "sdk/public/UI/VosketButtonDelegate.hpp"

namespace vosket {

/// The button with which the user adds one of the host's offerings to the content. It takes its look from the theme,
/// and appears when the content is ready. Make it with `VosketSDK::generateVosketButton`, `platform::make` or a nib.
/// Main thread only.
class VOSKET_EXPORT VosketButton : public _VCardControl {
public:
    using _VCardControl::_VCardControl;
    ~VosketButton() override;
    static platform::Class& staticClass();

    /// Null when none is set, or the host has let it go: the button holds it weakly.
    std::shared_ptr<VosketButtonDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VosketButtonDelegate> delegate);

    /// Logs an error unless there is a delegate that can supply an offering.
    void validate() const;

    /// Styles the button until its next layout, which applies the SDK's theme again.
    void applySettings(const VButtonTheme& theme);

    void applyViewSettings() override;
    void awakeFromNib() override;
    platform::CGSize intrinsicContentSize() const override;

protected:
    void init() override;

private:
    class VPrivateButton;

    void handleDidSetButton();
    /// The button part of the theme in use, when there is one.
    void applySharedTheme();
    void validateGlobalDelegate() const;
    void userDidClickSDKButtton(NSObject& sender, const platform::UIEvent& event);
    std::shared_ptr<VosketOfferingRequest> offering(platform::CGPoint click);

    std::weak_ptr<VosketButtonDelegate> delegate_;
    std::shared_ptr<VPrivateButton> button_;
};

} // namespace vosket
