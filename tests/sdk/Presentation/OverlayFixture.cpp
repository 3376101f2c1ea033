/*
 * Runs the SDK inside a headless host and gives the presentation tests their shared steps, lookups
 * and matchers. The constructor starts capturing stderr, sizes the screen and sets the theme;
 * launch, start and startShowing then build on each other, so a test calls only the furthest one
 * it needs. Another hostRoot has to be set before that call. The destructor expects the captured
 * log to be empty, so a test that provokes log lines has to take them out first.
 */
#include "tests/sdk/Presentation/OverlayFixture.hpp"

#include "platform/Dispatch/RunLoop.hpp"
#include "platform/Foundation/JSON.hpp"
#include "platform/UI/Stage.hpp"
#include "platform/UI/UIWindow.hpp"
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/InitProvider/MobileSDKInitProvider.hpp"
#include "tests/support/Waiting.hpp"

#include <cmath>
#include <sstream>

namespace platform {

std::ostream& operator<<(std::ostream& stream, CGPoint point) {
    return stream << NSStringFromCGPoint(point);
}

std::ostream& operator<<(std::ostream& stream, const CGRect& rect) {
    return stream << rect.origin << ' ' << rect.size.width << " by " << rect.size.height;
}

} // namespace platform

namespace vosket {
namespace {

MATCHER_P(isNear, expected, "") {
    const CGPoint shift = arg.origin - expected.origin;
    // A NaN makes the comparison false, so a frame with one matches nothing. Nor does an infinite
    // frame match itself, since infinity minus infinity is NaN.
    return std::hypot(shift.x, shift.y) < 1e-6 &&
           std::hypot(arg.size.width - expected.size.width, arg.size.height - expected.size.height) < 1e-6;
}

} // namespace

testing::Matcher<CGRect> isAt(CGRect expected) {
    // The fixed parameter type lets tests write a frame as a braced list, which the matcher
    // template could not deduce.
    return isNear(expected);
}

void ShopScreen::loadView() {
    background = make<UIControl>();
    background->addAction(UIControlEvents::touchUpInside, [this] { ++backgroundTaps; });
    button = VosketSDK::generateVosketButton(buttonFrame, weak(this));
    background->addSubview(button);
    setView(background);
}

std::shared_ptr<VosketOfferingRequest> ShopScreen::productOfferingFor(VosketButton& /*sender*/, CGPoint /*point*/) {
    return make<VosketOfferingRequest>(Dictionary{{"name", "Lamp"}}, Dictionary{});
}

OverlayFixture::OverlayFixture() {
    testing::internal::CaptureStderr();
    host.resize({400, 800});
    autoRunFrameworkInitializetion();
    // On 400 by 800 points, 0.25 * 400 by 0.075 * 800 is a card of 100 by 60 whose top lies at 800
    // - 40 - 60 = 700, and 0.9 * 400 by 0.875 * 800 is one of 360 by 700, centred at 20, 50.
    editTheme(R"({
        "minimizedScreen": {
            "contentProportions": {"width": 0.25, "height": 0.075},
            "contentPadding": {"top": 50, "left": 10, "bottom": 40, "right": 10},
            "shouldAutoComputeSafeArea": true, "shouldSnapToSource": true, "shouldSnapToAnchor": false
        },
        "maximizedScreen": {"contentProportions": {"width": 0.9, "height": 0.875}}
    })");
}

OverlayFixture::~OverlayFixture() {
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

void OverlayFixture::editTheme(std::string_view json) {
    auto& manager = MobileSDKManager::shared();
    Dictionary theme = *dynamic_cast<const VSDKSettings&>(*manager.themeSettings()).encode().asDictionary();
    const Value edits = parseJSON(json).value();
    for (const auto& [name, values] : *edits.asDictionary()) {
        Dictionary part = *values.asDictionary();
        // Merging adds only the names that the part lacks, so the edited values win. This goes one
        // level deep: an object such as contentProportions is replaced whole, and an edit of its
        // width has to repeat its height.
        part.merge(Dictionary(*theme.at(name).asDictionary()));
        theme[name] = std::move(part);
    }
    const Value document(std::move(theme));
    manager.setThemeSettings(VSDKSettings::decode(Decoder(document)));
}

void OverlayFixture::launch() {
    MobileSDKManager::shared().activate("key");
    host.launch(hostRoot);
    host.settle();
}

void OverlayFixture::start() {
    launch();
    page().postEvent("vosketInitiated");
    EXPECT_TRUE(support::waitUntil([this] {
        host.settle();
        return MobileSDKManager::shared().publicUIActive();
    }));
    host.settle();
}

void OverlayFixture::startShowing(ContentMode mode) {
    start();
    pageSends("presentUI", {{"mode", description(mode)}});
    host.settle();
}

void OverlayFixture::pageSends(const std::string& event, Dictionary payload) {
    page().postEvent(event, std::move(payload));
    support::drainMainQueue();
}

std::vector<std::string> OverlayFixture::takeScripts() {
    support::drainMainQueue();
    auto scripts = std::exchange(page().scripts, {});
    for (std::string& script : scripts) {
        script = withoutOriginCheck(script);
    }
    return scripts;
}

std::string OverlayFixture::withoutOriginCheck(const std::string& script) {
    constexpr std::string_view check = "if (location.origin === ";
    constexpr std::string_view open = ") { ";
    constexpr std::string_view close = " }";
    const auto start = script.find(open);
    if (!script.starts_with(check) || start == std::string::npos || !script.ends_with(close)) {
        return script;
    }
    // What is left lies between the first ") { " and the final " }". In "if (location.origin ===
    // 'a') { f(); }", which has 37 characters, start is 27, so 37 - 27 - 4 - 2 = 4 characters from
    // 31 on remain: "f();".
    return script.substr(start + open.size(), script.size() - start - open.size() - close.size());
}

std::vector<std::string> OverlayFixture::takePlatformLog() {
    std::istringstream log(testing::internal::GetCapturedStderr());
    // Reading the capture ends it. Without a new one, later lines would go unchecked and the
    // destructor would have nothing to read.
    testing::internal::CaptureStderr();
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool OverlayFixture::tapReachesHost(CGPoint point) {
    const int before = shop->backgroundTaps;
    host.tap(point);
    return shop->backgroundTaps != before;
}

testing::AssertionResult OverlayFixture::isAtRest() {
    if (RunLoop::nextTimerDeadline() || UIView::isAnyAnimationRunning()) {
        return testing::AssertionFailure() << "a timer or an animation runs";
    }
    // Counted before the update, so that a frame drawn by the update itself is a failure too.
    const int frames = host.desktop().frames;
    Stage::main().update();
    host.advance(10);
    return testing::AssertionResult(host.desktop().frames == frames) << host.desktop().frames - frames << " frames";
}

VPresentationControllerProtocol& OverlayFixture::presentation() {
    return *MobileSDKManager::shared().presentation();
}

std::shared_ptr<UIWindow> OverlayFixture::overlay() {
    const auto windows = Stage::main().windows();
    const auto found =
        std::ranges::find_if(windows, [](const auto& window) { return isVosketFrameworkWindow(*window); });
    return found != windows.end() ? *found : nullptr;
}

VPresentationWebViewController& OverlayFixture::root() {
    // Dereferences the overlay, so this and card() need launch() to have run.
    return dynamic_cast<VPresentationWebViewController&>(*overlay()->rootViewController());
}

VPresentationFloatingContainerView& OverlayFixture::card() {
    return *root().floatingContainerView();
}

} // namespace vosket
