/*
 * Places a themed inner button in a card and turns a tap on it into a request to present an
 * offering. The inner button is made before the card's set-up, and the shared theme is applied to
 * both whenever the view settings are. A tap checks the delegates, asks the host for an offering
 * according to where the button sits, adds the tap's location and passes the result to the
 * manager. If the location or the offering is missing, the tap ends there.
 */
#include "sdk/public/UI/VosketButton.hpp"

#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/UI/UIButton.hpp"
#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/CustomUI/UIKit/Card/CardAttributes.hpp"
#include "sdk/internal/Extensions/UIKit/Color.hpp"
#include "sdk/internal/Extensions/UIKit/Image.hpp"
#include "sdk/internal/Extensions/UIKit/LayoutConstraints.hpp"
#include "sdk/internal/Extensions/UIKit/UIEvent.hpp"
#include "sdk/internal/Extensions/UIKit/View.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/public/VosketSDK.hpp"

namespace vosket {

/// A button with a tint colour for each state.
class [[gnu::visibility("hidden")]] VosketButton::VPrivateButton final : public UIButton {
public:
    void setTintColorForState(std::optional<UIColor> color, UIControlState state) {
        if (color) {
            tintColors_[state] = *color;
        } else {
            // Without an entry of its own, the state falls back to the normal colour.
            tintColors_.erase(state);
        }
        // The changed state may be the current one, so the tint is brought up to date at once.
        updateTintColor();
    }

private:
    void stateDidChange() override {
        UIButton::stateDidChange();
        updateTintColor();
    }

    void updateTintColor() {
        // The state has to equal a key exactly. With entries for normal and highlighted, a
        // disabled button takes the normal colour; with no normal entry either, the tint stays as
        // it was.
        const auto entry = tintColors_.find(tintColors_.contains(state()) ? state() : UIControlState::normal);
        if (entry != tintColors_.end()) {
            setTintColor(entry->second);
        }
    }

    std::map<UIControlState, UIColor> tintColors_;
};

namespace {

// Both the registration in staticClass and the inner button's target use this constant, so the
// selector sent is the one registered.
constexpr const char* tapAction = "userDidClickSDKButtton:forEvent:";

constexpr const char* invalidDelegateMessage =
    "A class implemention the `VosketButtonDelegate` protocol must implemnt one of the following methods: "
    "`vosketButton:productOfferingForRaw:` or `vosketButton:productOfferingForItem:` or "
    "`vosketButton:productOfferingFor:` ";

// The alpha is replaced, not multiplied: colours at 1.0 and at 0.5 both come out at 0.3. No colour
// gives no highlighted colour.
std::optional<UIColor> highlighted(const std::optional<UIColor>& color) {
    return color ? std::optional(color->withAlphaComponent(0.3)) : std::nullopt;
}

/// An inactive attribute leaves the settings to the host.
void applyIfActive(CardAppearance& card, const auto& attribute) {
    if (attribute.active()) {
        applyAttribute(card, attribute);
    }
}

} // namespace

Class& VosketButton::staticClass() {
    // The flag that `validateWithDelegate:` takes is ignored; both values run the same check.
    static Class& cls = ClassBuilder<VosketButton, _VCardControl>()
                            .initializer<CGRect>("initWithFrame:")
                            .initializer<NSCoder>("initWithCoder:")
                            .property("delegate", &VosketButton::delegate, &VosketButton::setDelegate)
                            .method("intrinsicContentSize", &VosketButton::intrinsicContentSize)
                            .method("validateWithDelegate:", [](VosketButton& self, bool) { self.validate(); })
                            .method("validateGlobalDelegate", &VosketButton::validateGlobalDelegate)
                            .method(tapAction, &VosketButton::userDidClickSDKButtton)
                            .build();
    return cls;
}

VosketButton::~VosketButton() {
    logDeallocation(*this);
}

void VosketButton::init() {
    // The card's own set-up already styles the inner button.
    button_ = make<VPrivateButton>();
    _VCardControl::init();
    // A button from a nib gets the card's settings later, in awakeFromNib.
    if (!isFromNib()) {
        applyViewSettings();
    }
    handleDidSetButton();
}

void VosketButton::handleDidSetButton() {
    // Makes a repeated call harmless: the theme and the tap target are not applied a second time.
    if (hasSubview(*button_)) {
        return;
    }
    v_addSubview(*this, button_, anchorToContainer());
    // This is where a button from a nib gets its theme, as init skips applyViewSettings for it.
    applySharedTheme();
    button_->addTarget(strong(this), tapAction, UIControlEvents::touchUpInside);
}

void VosketButton::awakeFromNib() {
    _VCardControl::awakeFromNib();
    // Names the base version on purpose: the theme was already applied during init, so only the
    // card's part is left to do.
    _VCardControl::applyViewSettings();
}

CGSize VosketButton::intrinsicContentSize() const {
    return button_->intrinsicContentSize();
}

void VosketButton::applyViewSettings() {
    // The theme goes first because it writes the card's colour, border, shadow and corners, which
    // have to be in place when the card's own set-up runs.
    applySharedTheme();
    _VCardControl::applyViewSettings();
}

void VosketButton::applySharedTheme() {
    const auto theme = VosketSDK::shared().themeSettings();
    if (const auto buttonTheme = theme ? theme->buttonTemplate() : nullptr) {
        applySettings(*buttonTheme);
    }
}

void VosketButton::applySettings(const VButtonTheme& theme) {
    // Title, font and icon can all alter the size, so it is taken before any of them changes and
    // compared at the end.
    const CGSize oldSize = intrinsicContentSize();
    const auto titleColor = v_colorWithHex(theme.titleColor());
    const auto iconColor = v_colorWithHex(theme.iconColor());
    // Lets the card's content colour, set below, show through the inner button.
    button_->setBackgroundColor(UIColor::clear());
    button_->setTitle(theme.titleText());
    button_->titleLabel().setFont(theme.titleFont());
    button_->setTitleColor(titleColor);
    button_->setTitleColor(highlighted(titleColor), UIControlState::highlighted);
    button_->setTintColorForState(iconColor, UIControlState::normal);
    button_->setTintColorForState(highlighted(iconColor), UIControlState::highlighted);
    // The same template image serves both states, so a press changes only its tint. When no image
    // is found, the previous one stays.
    if (const auto icon = v_templateImageCalled(theme.iconImage())) {
        button_->setImage(icon);
        button_->setImage(icon, UIControlState::highlighted);
    }
    // A layout applies the theme again and so comes back here; invalidating without a real change
    // would keep asking for another layout.
    if (intrinsicContentSize() != oldSize) {
        invalidateIntrinsicContentSize();
    }

    setContentColorEnabled(true);
    setContentColor(UIColor::white());
    applyIfActive(*this, *theme.contentBorder());
    applyIfActive(*this, *theme.contentShadow());
    applyIfActive(*this, *theme.contentCorners());
}

void VosketButton::setDelegate(std::weak_ptr<VosketButtonDelegate> delegate) {
    delegate_ = std::move(delegate);
    // Checking at once reports a missing or unsuitable delegate when it is set, not only at the
    // first tap.
    validate();
}

void VosketButton::validate() const {
    const auto host = delegate();
    if (!host) {
        v_logger().error(invalidDelegateMessage, Tag::global());
    } else if (!std::dynamic_pointer_cast<VosketButtonRowDelegate>(host) &&
               !std::dynamic_pointer_cast<VosketButtonItemDelegate>(host) &&
               !std::dynamic_pointer_cast<VosketButtonPointDelegate>(host)) {
        v_logger().error(invalidDelegateMessage, Tag::general());
    }
}

void VosketButton::validateGlobalDelegate() const {
    if (!MobileSDKManager::shared().respondsTo("delegate")) {
        v_logger().error("The SDK's shared object has no `delegate`", Tag::global());
    }
}

void VosketButton::userDidClickSDKButtton(NSObject& /*sender*/, const UIEvent& event) {
    // A faded-out control must not react to taps.
    if (v_alphaHidden(*this)) {
        return;
    }
    validateGlobalDelegate();
    validate();
    const auto location = v_location(event, window().get());
    // Past the check below, the location is known to be present, since without one no offering is
    // asked for.
    const auto request = location ? offering(*location) : nullptr;
    if (!request) {
        return;
    }
    auto locatedRequest = make<VosketOfferingRequest>(*request, *location);
    // The delegate is locked anew, as the host may have let it go since the offering was made. It
    // is told before the manager presents anything.
    if (const auto host = delegate()) {
        host->willPresentMobileSDKContent();
    }
    MobileSDKManager::shared().presentVosket(std::move(locatedRequest));
}

// The first container found decides, with tables ahead of collections, and there is no falling
// back. In a table cell, a delegate that implements only the point interface yields null, although
// it could have answered for the tap's point.
std::shared_ptr<VosketOfferingRequest> VosketButton::offering(CGPoint click) {
    if (const auto row = v_indexPathInContainingTableView(*this)) {
        const auto host = std::dynamic_pointer_cast<VosketButtonRowDelegate>(delegate());
        return host ? host->productOfferingForRaw(*this, *row) : nullptr;
    }
    if (const auto item = v_indexPathInContainingCollectionView(*this)) {
        const auto host = std::dynamic_pointer_cast<VosketButtonItemDelegate>(delegate());
        return host ? host->productOfferingForItem(*this, *item) : nullptr;
    }
    const auto host = std::dynamic_pointer_cast<VosketButtonPointDelegate>(delegate());
    return host ? host->productOfferingFor(*this, click) : nullptr;
}

} // namespace vosket
