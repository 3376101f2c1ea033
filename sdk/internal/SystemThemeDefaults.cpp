// The built-in theme: what holds when there is no theme file, and for each part that a theme file leaves out.

#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/FrameworkBundle.hpp"

namespace vosket {
namespace {

// Shared by the title and the icon of both the button and the minimized card, so a change here
// recolours all four.
constexpr const char* accentColor = "#704ADBFF";

/// The SDK does not bring this font: it is there only when the host provides it.
UIFont builtInFont(CGFloat size) {
    // The size holds for the named font alone. Without that font, builtInFont(10) and
    // builtInFont(12) both give the system font at 16.
    return UIFont::named("Sora-ExtraBold", size).value_or(UIFont::systemFont(16));
}

} // namespace

std::shared_ptr<const VSDKTheme> VSDKSettings::fallback() {
    // Each part comes from its own type's fallback, so a default is changed there and not here.
    return make<VSDKSettings>(Parts{
        .buttonTemplate = VButtonSettings::fallback(),
        .minimizedScreen = VScreenSettings::fallbackMinimized(),
        .maximizedScreen = VScreenSettings::fallbackMaximized(),
        .snackbarView = VSnackbarSettings::fallback(),
        .addItemAnimation = VAddItemAnimationSettings::fallback(),
    });
}

std::shared_ptr<const VButtonSettings> VButtonSettings::fallback() {
    // The designators have to follow the order in which Values declares its members, or this does
    // not compile. Border, shadow and corners are objects made with false, not left out.
    return make<VButtonSettings>(Values{
        .titleText = frameworkBundle().localizedString("sdk_button_name"),
        .titleColor = accentColor,
        .iconImage = "sdk/plan_icon",
        .iconColor = accentColor,
        .contentBorder = make<VBorder>(false),
        .contentShadow = make<VShadow>(false),
        .contentCorners = make<VClipCorner>(false),
        .titleFont = builtInFont(12),
    });
}

std::shared_ptr<const VScreenSettings> VScreenSettings::fallbackMinimized() {
    // The pointer is const but the object is not, so the top right corner can still be switched
    // off before the settings take the object.
    const auto corners = make<VClipCorner>(true, 16);
    corners->setShouldClipTopRight(false);
    // The proportions are a size divided by a 375 by 812 area: 66 / 375 = 0.176 and 66 / 812 is
    // about 0.081, which is a 66 by 66 square in an area of just that size.
    return make<VScreenSettings>(Values{
        .titleText = frameworkBundle().localizedString("sdk_name_minimized"),
        .titleColor = accentColor,
        .iconImage = "minimized_state_icon",
        .iconColor = accentColor,
        .actionImage = "minimized_action_icon",
        .shouldAutoComputeSafeArea = true,
        .contentProportions = {66.0 / 375, 66.0 / 812},
        .contentPadding = {.top = 25, .left = 16, .bottom = 25, .right = 16},
        .contentBorder = make<VBorder>(false),
        .contentShadow = make<VShadow>(true, 0.7F, CGSize{0, 7}, 10, UIColor::black().withAlphaComponent(0.5)),
        .contentCorners = corners,
        .shouldSnapToSource = true,
        .supportedAnchors = {VAnchor::bottomLeft, VAnchor::bottomRight},
        .titleFont = builtInFont(11),
    });
}

std::shared_ptr<const VScreenSettings> VScreenSettings::fallbackMaximized() {
    // Here 348 / 375 = 0.928 and 683 / 812 is about 0.841. Members that are not named, such as the
    // icon and the padding that the minimized card sets, keep the defaults of Values.
    return make<VScreenSettings>(Values{
        .titleText = frameworkBundle().localizedString("sdk_name_maximized"),
        .titleColor = "#000000FF",
        .actionImage = "maximized_action_icon",
        .contentProportions = {348.0 / 375, 683.0 / 812},
        .contentBorder = make<VBorder>(false),
        .contentShadow = make<VShadow>(false),
        .contentCorners = make<VClipCorner>(true, 24),
        .supportedAnchors = {VAnchor::centerCenter},
        .titleFont = builtInFont(11),
    });
}

std::shared_ptr<const VSnackbarSettings> VSnackbarSettings::fallback() {
    // The title and the icon share one colour, which has to stay readable on the background set
    // here.
    return make<VSnackbarSettings>(Values{
        .titleText = frameworkBundle().localizedString("sdk_offering_exists"),
        .titleColor = "#FFFFFFFF",
        .iconImage = "snackbar_alert",
        .iconColor = "#FFFFFFFF",
        .backgroundColor = "#FF3335FF",
        .titleFont = builtInFont(10),
    });
}

std::shared_ptr<const VAddItemAnimationSettings> VAddItemAnimationSettings::fallback() {
    return make<VAddItemAnimationSettings>(Values{.iconImage = "shape_heart", .iconColor = "#FF2600FF"});
}

} // namespace vosket
