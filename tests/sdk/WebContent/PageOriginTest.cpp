#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VosketContentController.hpp"
#include "sdk/internal/VSessionConfiguration.hpp"
#include "tests/support/FrameworkCopy.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/RecordingContentDelegate.hpp"
#include "tests/support/ScriptedWebEngine.hpp"
#include "tests/support/URLs.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using Level = VLogger::Level;
using namespace testing;

using support::url;

/// A content controller whose page has loaded the content, from "https://shop.test:8443".
class PageOriginTest : public Test {
protected:
    PageOriginTest() {
        support::FrameworkCopy::ofThisProcess().setContent("shop.test:8443", "/page");
        controller =
            make<VosketContentController>(make<VSessionConfiguration>("key", "en_GB", VSDKSettings::fallback()));
        controller->setDelegate(delegate);
        controller->display(*make<UIView>(CGRect{0, 0, 300, 500}));
        log.clear();
    }

    support::ScriptedPage& page() const { return engine.page(); }

    std::vector<std::string> warnings() const { return log.messages(Level::warning, Tag::network()); }

    support::ScriptedWebEngine& engine = support::ScriptedWebEngine::install();
    support::LogCapture log;
    const std::shared_ptr<support::RecordingContentDelegate> delegate =
        std::make_shared<support::RecordingContentDelegate>();
    std::shared_ptr<VosketContentController> controller;
};

TEST_F(PageOriginTest, OnlyTheContentsOriginIsHeard) {
    page().postEvent("leave");
    EXPECT_THAT(delegate->calls, ElementsAre("DidTriggerLeave"));
    EXPECT_THAT(warnings(), IsEmpty());

    for (const char* origin : {"https://shop.test:8444", "https://shop.test", "http://shop.test:8443",
                               "https://evil.shop.test:8443", "https://shop.test:8443.evil", "null", ""}) {
        page().documentOrigin = origin;
        log.clear();
        page().postEvent("leave");
        page().post("handler_logging", "from elsewhere");
        page().respond({url("https://shop.test:8443/page"), URLResponse::HTTP{200, {}}, /*isForMainFrame=*/true});
        EXPECT_THAT(delegate->calls, ElementsAre("DidTriggerLeave")) << origin;
        EXPECT_THAT(log.messages(Level::debug, Tag::webconsole()), IsEmpty()) << origin;
        EXPECT_THAT(warnings(), ElementsAre(HasSubstr(std::string("document of ") + origin))) << origin;
    }
}

TEST_F(PageOriginTest, OneWarningForEachForeignDocument) {
    page().documentOrigin = "https://elsewhere.test";
    const auto postSome = [&] {
        for (int i = 0; i < 3; ++i) {
            page().postEvent("minimize");
        }
    };
    postSome();
    EXPECT_THAT(page().respond({url("https://elsewhere.test/frame"), URLResponse::HTTP{200, {}}, false}),
                Optional(WKNavigationResponsePolicy::allow));
    postSome();
    EXPECT_THAT(warnings(), SizeIs(1)) << "A subframe's document changes nothing";

    page().respond({url("https://elsewhere.test/next"), URLResponse::HTTP{200, {}}, true});
    postSome();
    EXPECT_THAT(warnings(), SizeIs(2));
    EXPECT_THAT(delegate->calls, IsEmpty());
}

TEST_F(PageOriginTest, AMainFrameErrorStatusIsShownAndReported) {
    const auto respond = [&](int status, bool isForMainFrame) {
        return page().respond({url("https://user:secret@shop.test:8443/page?api_key=secret#part"),
                               URLResponse::HTTP{status, {}}, isForMainFrame});
    };
    EXPECT_EQ(respond(500, true), WKNavigationResponsePolicy::allow);
    EXPECT_EQ(respond(404, true), WKNavigationResponsePolicy::allow);
    EXPECT_EQ(respond(503, false), WKNavigationResponsePolicy::allow);
    EXPECT_EQ(respond(399, true), WKNavigationResponsePolicy::allow);
    EXPECT_THAT(warnings(), ElementsAre("The page's server answered with the error status 500 for "
                                        "https://shop.test:8443/page",
                                        "The page's server answered with the error status 404 for "
                                        "https://shop.test:8443/page"));
}

} // namespace
} // namespace vosket
