#include "platform/UI/UIScreen.hpp"
#include "tests/sdk/Presentation/OverlayFixture.hpp"
#include "tests/support/Waiting.hpp"

namespace vosket {
namespace {

/// A host without a scene manifest, which makes its window key when it has launched.
class HostWithoutScenes : public UIApplicationDelegate {
public:
    explicit HostWithoutScenes(std::shared_ptr<UIViewController> root) : root_(std::move(root)) {}

    void applicationDidFinishLaunching() override {
        window_ = make<UIWindow>(UIScreen::main().bounds());
        window_->setRootViewController(root_);
        window_->makeKeyAndVisible();
    }

private:
    std::shared_ptr<UIViewController> root_;
    std::shared_ptr<UIWindow> window_;
};

using ScenelessHost = OverlayFixture;

TEST_F(ScenelessHost, ThePageIsNotAskedToSaveWhenTheSceneDeactivatesOrGoesToTheBackground) {
    MobileSDKManager::shared().activate("key");
    host.launchWith({.application = std::make_shared<HostWithoutScenes>(hostRoot)});
    host.settle();
    page().postEvent("vosketInitiated");
    ASSERT_TRUE(support::waitUntil([this] {
        host.settle();
        return MobileSDKManager::shared().publicUIActive();
    }));
    takeScripts();

    host.lifeCycle().deactivate();
    host.lifeCycle().enterBackground();
    EXPECT_THAT(takeScripts(), testing::IsEmpty());
}

} // namespace
} // namespace vosket
