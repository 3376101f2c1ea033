#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/Systems/WebContent/UI/VDisplayView.hpp"

#include <gtest/gtest.h>

namespace vosket {
namespace {

class DisplayViewTest : public testing::Test {
protected:
    DisplayViewTest() { view->setWebContent(webView); }

    const std::shared_ptr<VDisplayView> view = make<VDisplayView>(CGRect{0, 0, 100, 200});
    const std::shared_ptr<VWebView> webView = make<VWebView>();
};

TEST_F(DisplayViewTest, OnlyTheWebViewTakesTouches) {
    view->layoutIfNeeded();
    EXPECT_EQ(view->hitTest({99, 199}, nullptr), webView);
    webView->setHidden(true);
    EXPECT_EQ(view->hitTest({99, 199}, nullptr), nullptr);
}

TEST_F(DisplayViewTest, ALengthDrivesItsConstraintAndTheVisibility) {
    const auto height = view->heightAnchor().equalTo(0);
    view->setDisplayConstraintHeight(height);
    const auto after = [&](std::optional<CGFloat> length) {
        view->setDisplayHeight(length);
        return std::tuple(height->constant(), height->isActive(), webView->isHidden());
    };
    view->setTranslatesAutoresizingMaskIntoConstraints(false);

    EXPECT_EQ(after(0), std::tuple(0, false, false)) << "The constant is the same, so nothing happens";
    EXPECT_EQ(after(120), std::tuple(120, true, false));
    EXPECT_EQ(after(std::nullopt), std::tuple(120, false, false));
    EXPECT_EQ(after(0), std::tuple(0, true, true));
}

TEST_F(DisplayViewTest, WithoutAConstraintALengthOnlyHidesAndShows) {
    view->setDisplayWidth(0);
    EXPECT_TRUE(webView->isHidden());
    view->setDisplayWidth(std::nullopt);
    EXPECT_TRUE(webView->isHidden());
    view->setDisplayWidth(50);
    EXPECT_FALSE(webView->isHidden());
}

} // namespace
} // namespace vosket
