#pragma once

#include "platform/UI/UIControl.hpp"
#include "platform/UI/UINavigationController.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/Presentation/Controller/VPresentationControllerProtocol.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VMaximizedContentView.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VMinimizedContentView.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationWeb/VPresentationWebViewController.hpp"
#include "sdk/public/VosketMobileSDK.hpp"
#include "tests/support/HeadlessHost.hpp"
#include "tests/support/ScriptedWebEngine.hpp"
#include "tests/support/ViewSearch.hpp"

#include <gmock/gmock.h>

namespace platform {

std::ostream& operator<<(std::ostream& stream, CGPoint point);
std::ostream& operator<<(std::ostream& stream, const CGRect& rect);

} // namespace platform

namespace vosket {

using State = VPresentationControllerProtocol::State;

/// The same but for rounding.
testing::Matcher<CGRect> isAt(CGRect expected);

/// A host's screen: one control that fills it, and the SDK's button on top.
class ShopScreen : public UIViewController, public VosketButtonPointDelegate {
public:
    static constexpr CGRect buttonFrame{250, 100, 100, 40};

    std::shared_ptr<UIControl> background;
    std::shared_ptr<VosketButton> button;
    int backgroundTaps = 0;

    void loadView() override;
    std::shared_ptr<VosketOfferingRequest> productOfferingFor(VosketButton& sender, CGPoint point) override;
};

/// The whole SDK in a headless host whose screen is 400 by 800 points. The test plays the page.
/// Whatever the platform logs, such as a conflict between constraints, fails the test.
class OverlayFixture : public testing::Test {
protected:
    // With the fixture's theme.
    static constexpr CGRect minimizedFrame{10, 700, 100, 60};
    static constexpr CGRect maximizedFrame{20, 50, 360, 700};

    OverlayFixture();
    ~OverlayFixture() override;

    /// Lays the JSON object's values over those of the same names in the parts of the current theme.
    static void editTheme(std::string_view json);

    // Each stage includes the ones above it.
    /// The overlay is built and its page is loading.
    void launch();
    /// The page's session has started, and the first display has completed without showing the card.
    void start();
    void startShowing(ContentMode mode);

    /// The page says so, and the main queue runs dry. No time passes.
    void pageSends(const std::string& event, Dictionary payload = {});
    /// What the page was asked since the last call, each without the check of the document's origin around it.
    std::vector<std::string> takeScripts();
    static std::string withoutOriginCheck(const std::string& script);
    /// The lines that the platform has logged since the last call.
    static std::vector<std::string> takePlatformLog();
    /// Whether a tap there gets to the host's screen.
    bool tapReachesHost(CGPoint point);
    /// No timer runs, and no frame is asked for as time goes by.
    testing::AssertionResult isAtRest();

    static VPresentationControllerProtocol& presentation();
    /// Null until it is built.
    static std::shared_ptr<UIWindow> overlay();
    static VPresentationWebViewController& root();
    static VPresentationFloatingContainerView& card();
    support::ScriptedPage& page() { return engine.page(); }

    support::HeadlessHost host;
    support::ScriptedWebEngine& engine = support::ScriptedWebEngine::install();
    std::shared_ptr<ShopScreen> shop = make<ShopScreen>();
    /// What the host's window shows; the shop, unless a test says otherwise before the launch.
    std::shared_ptr<UIViewController> hostRoot = shop;
};

} // namespace vosket
