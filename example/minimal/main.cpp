/*
 * A complete program with one white screen and one save button, the least that is needed to show
 * the SDK at work. The application calls the scene, the scene puts the screen in a window and then
 * hands itself to the SDK, and the button asks the screen for its offering.
 */
#include <VosketMobileSDK.hpp>
#include <platform/Gtk/UIApplicationMain.hpp>
#include <platform/UI/UIViewController.hpp>
#include <platform/UI/UIWindow.hpp>

using namespace platform;
using namespace vosket;

class HomeScreen : public UIViewController, public VosketButtonPointDelegate {
    void viewDidLoad() override {
        view()->setBackgroundColor(UIColor::white());
        // Placed by a plain frame, at 20, 20 and 100 by 36 in size, so no constraints are needed.
        view()->addSubview(VosketSDK::generateVosketButton({20, 20, 100, 36}, weak(this)));
    }

    // Private here, but still reachable, since the call goes through the base class's virtual
    // function.
    std::shared_ptr<VosketOfferingRequest> productOfferingFor(VosketButton&, CGPoint) override {
        return make<VosketOfferingRequest>(Dictionary{{"id", "lamp"}, {"name", "Desk lamp"}}, Dictionary{});
    }
};

class Scene : public UISceneDelegate {
    void sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession& session,
                          const UIScene::ConnectionOptions& options) override {
        window_ = make<UIWindow>(scene);
        window_->setRootViewController(make<HomeScreen>());
        window_->makeKeyAndVisible();
        VosketSDK::sceneWillConnect(*scene, session, options);
    }

    // Holds on to the window after the connecting call has returned.
    std::shared_ptr<UIWindow> window_;
};

int main(int argc, char** argv) {
    return UIApplicationMain(argc, argv, {.scene = std::make_shared<Scene>()});
}
