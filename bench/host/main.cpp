// A host with one empty screen, which reports its clicks, so that all it costs beyond the bare program is the SDK's
// doing.

#include "bench/probe/Probe.hpp"
#include "platform/Foundation/NSNotificationCenter.hpp"
#include "platform/Gtk/UIApplicationMain.hpp"
#include "platform/UI/UIControl.hpp"
#include "platform/UI/UIScreen.hpp"
#include "platform/UI/UIViewController.hpp"
#include "platform/UI/UIWindow.hpp"
#include "platform/UI/UIWindowScene.hpp"
#include "platform/Web/TrustedCertificates.hpp"
#include "platform/Web/WKWebView.hpp"
#include "tests/support/ViewSearch.hpp"

#include <VosketMobileSDK.hpp>

namespace {

using namespace platform;
using namespace vosket;

class Host final : public UISceneDelegate, public VosketSDKDelegate {
public:
    void sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession& /*session*/,
                          const UIScene::ConnectionOptions& /*options*/) override {
        const auto screen = make<UIViewController>();
        screen->view()->setBackgroundColor(UIColor::white());
        const auto surface = make<UIControl>();
        surface->setFrame(UIScreen::main().bounds());
        // What a host shows in answer to a press, where the benchmark looks for nothing else.
        const auto mark = make<UIView>(CGRect{0, 0, 4, 4});
        surface->addSubview(mark);
        surface->addAction(UIControlEvents::touchDown, [this, mark] {
            mark->setBackgroundColor(mark->backgroundColor() == UIColor::black() ? UIColor::white() : UIColor::black());
            probe_.hostWasClicked();
        });
        screen->view()->addSubview(surface);
        window_ = make<UIWindow>(scene);
        window_->setRootViewController(screen);
        window_->makeKeyAndVisible();
        NSNotificationCenter::defaultCenter()->addObserver(
            VosketNotifications::mobileSDKContentReadyNotification(), nullptr,
            [this, scene](const Notification&) { contentIsReady(*scene); });
    }

    void mobileSDKDidTriggerNavigationFor(const std::shared_ptr<VosketOfferingResponse>& /*offering*/) override {
        probe_.offeringWasClicked();
    }

private:
    /// The SDK sends no script of a host's choosing, so the probe goes to its web view, as the SDK itself does.
    void contentIsReady(const UIWindowScene& scene) {
        for (const auto& window : scene.windows()) {
            if (auto webView = support::findView<WKWebView>(*window)) {
                webView_ = std::move(webView);
                probe_.pageDidStart();
            }
        }
    }

    std::shared_ptr<UIWindow> window_;
    std::shared_ptr<WKWebView> webView_;
    bench::Probe probe_{[this](const std::string& script) { webView_->evaluateJavaScript(script); }};
};

} // namespace

int main(int argc, char** argv) {
    const auto host = std::make_shared<Host>();
    trustCertificate(bench::Probe::certificate(), "localhost");
    VosketSDK::setDelegate(host);
    return UIApplicationMain(argc, argv, {.scene = host});
}
