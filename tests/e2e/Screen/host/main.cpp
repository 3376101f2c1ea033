/*
 * Starts the application with one of two scenes and prints the links and notifications that it
 * gets. `main` picks the build function by the first argument and gives it to a `SceneDelegate`,
 * which calls it on the root view once the scene connects. `addButton` is the helper with which a
 * scene puts its controls on that view.
 */
#include "platform/Dispatch/Timer.hpp"
#include "platform/Foundation/NSNotificationCenter.hpp"
#include "platform/Gtk/UIApplicationMain.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/UIControl.hpp"
#include "platform/UI/UIViewController.hpp"
#include "platform/UI/UIWindow.hpp"
#include "tests/e2e/Screen/host/Scenes.hpp"

using namespace platform;

void scenes::addButton(UIView& screen, CGPoint center, std::function<void()> action) {
    // The frame is centred on the point: for {40, 800} it starts at {10, 780}. Buttons are 60 wide
    // and 70 apart, which leaves a gap of 10.
    const auto control = make<UIControl>(CGRect{center.x - 30, center.y - 20, 60, 40});
    control->setBackgroundColor(UIColor::black());
    control->addAction(UIControlEvents::touchUpInside, std::move(action));
    screen.addSubview(control);
}

namespace {

class SceneDelegate final : public UISceneDelegate {
public:
    explicit SceneDelegate(std::function<void(UIView&)> build) : build_(std::move(build)) {}

    // Prints the links of the launch before any view exists, and fills the root view before the
    // window shows it.
    void sceneWillConnect(const std::shared_ptr<UIWindowScene>& scene, const UISceneSession&,
                          const UIScene::ConnectionOptions& options) override {
        for (const NSUserActivity& activity : options.userActivities) {
            print("launched with web link " + activity.webpageURL->absoluteString());
        }
        for (const UIOpenURLContext& context : options.urlContexts) {
            print("launched with link " + context.url.absoluteString());
        }
        const auto root = make<UIViewController>();
        root->view()->setBackgroundColor(scenes::white);
        build_(*root->view());
        // Kept in a member, because the window is needed after this call returns.
        window_ = make<UIWindow>(scene);
        window_->setRootViewController(root);
        window_->makeKeyAndVisible();
    }

    void sceneOpenURLContexts(UIScene&, const std::vector<UIOpenURLContext>& contexts) override {
        // Prints the first link only; `at` throws if the list is empty.
        print("received link " + contexts.at(0).url.absoluteString());
    }

private:
    std::function<void(UIView&)> build_;
    std::shared_ptr<UIWindow> window_;
};

} // namespace

/// Usage: ScreenHost drawing|widgets [links]
int main(int argc, char** argv) {
    // Declared out here because the observer captures it by reference and the timer must outlast
    // the observer's call to fire 0.1 seconds later.
    Timer lateWork;
    NSNotificationCenter::defaultCenter()->addObserver(std::nullopt, nullptr, [&](const Notification& notification) {
        print(notification.name);
        if (notification.name == UISceneDidEnterBackgroundNotification) {
            lateWork = Timer(0.1, [] { print("worked in the background"); });
        }
    });
    // Anything but "widgets", or no argument at all, selects the drawing scene.
    const bool showsWidgets = argc > 1 && std::string_view(argv[1]) == "widgets";
    const auto build = showsWidgets ? scenes::widgets::build : scenes::drawing::build;
    return UIApplicationMain(argc, argv, {.scene = std::make_shared<SceneDelegate>(build)});
}
