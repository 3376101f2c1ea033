#include "platform/Runtime/Class.hpp"
#include "platform/UI/UIButton.hpp"
#include "platform/UI/UICollectionView.hpp"
#include "platform/UI/UITableView.hpp"
#include "sdk/internal/Extensions/Foundation/NotificationCenter.hpp"
#include "tests/sdk/Presentation/OverlayFixture.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/TemporaryFolder.hpp"
#include "tests/support/Waiting.hpp"

#include <thread>

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Delegate : public VosketButtonRowDelegate, public VosketButtonItemDelegate, public VosketButtonPointDelegate {
public:
    using Request = std::shared_ptr<VosketOfferingRequest>;

    Request request = make<VosketOfferingRequest>(Dictionary{{"name", "Chair"}}, Dictionary{});
    std::vector<std::string> calls;

    Request productOfferingForRaw(VosketButton&, IndexPath row) override {
        return answer("row " + std::to_string(row.row));
    }
    Request productOfferingForItem(VosketButton&, IndexPath item) override {
        return answer("item " + std::to_string(item.row));
    }
    Request productOfferingFor(VosketButton&, CGPoint point) override { return answer(NSStringFromCGPoint(point)); }
    void willPresentMobileSDKContent() override { calls.emplace_back("will present"); }

private:
    Request answer(std::string call) {
        calls.push_back(std::move(call));
        return request;
    }
};

class HostButton : public OverlayFixture {
protected:
    template <class Cell>
    static auto cellsWithButtons(const std::shared_ptr<VosketButtonDelegate>& buttonDelegate) {
        return [buttonDelegate](IndexPath) {
            auto cell = make<Cell>();
            cell->addSubview(VosketSDK::generateVosketButton({0, 0, 40, 40}, buttonDelegate));
            return cell;
        };
    }

    static bool isVisible(const UIView& view) { return view.alpha() == 1 && !view.isHidden(); }
    static void post(NotificationName name) { v_post(*NSNotificationCenter::defaultCenter(), std::move(name)); }

    std::shared_ptr<Delegate> delegate = std::make_shared<Delegate>();
};

TEST_F(HostButton, AppearsWithTheFirstDisplayHoweverSoonThatFollowsTheLaunch) {
    const auto early = make<VosketButton>(CGRect{0, 0, 80, 40});
    MobileSDKManager::shared().activate("key");
    host.launch(shop);
    EXPECT_EQ(shop->button->alpha(), 0);
    EXPECT_TRUE(tapReachesHost(support::screenCenter(*shop->button)));

    pageSends("vosketInitiated");
    ASSERT_TRUE(support::waitUntil([&] {
        host.advance(1e-4);
        return MobileSDKManager::shared().publicUIActive();
    }));
    host.settle();

    EXPECT_TRUE(isVisible(*early));
    EXPECT_TRUE(isVisible(*shop->button));
    EXPECT_TRUE(isVisible(*make<VosketButton>()));
}

TEST_F(HostButton, FollowsTheHostedNoticesFromAnyThreadButNotTheScreens) {
    start();
    const VosketButton& button = *shop->button;
    post(VosketNotifications::mobileSDKHideInternalContentNotification());
    host.settle();
    EXPECT_TRUE(isVisible(button));

    std::jthread poster([] { post(VosketNotifications::mobileSDKHideHostedContentNotification()); });
    ASSERT_TRUE(support::waitUntil([&] { return button.alpha() == 0; }));
    host.advance(0.29);
    EXPECT_FALSE(button.isHidden());
    host.advance(0.01);
    EXPECT_TRUE(button.isHidden());

    post(VosketNotifications::mobileSDKShowInternalContentNotification());
    host.settle();
    EXPECT_TRUE(button.isHidden());
    post(VosketNotifications::mobileSDKShowHostedContentNotification());
    host.settle();
    EXPECT_TRUE(isVisible(button));
}

TEST_F(HostButton, IsReleasedAlsoInTheMiddleOfAFade) {
    auto button = VosketSDK::generateVosketButton({}, delegate);
    const std::weak_ptr released = button;
    post(VosketNotifications::mobileSDKShowHostedContentNotification());
    button.reset();
    EXPECT_TRUE(released.expired());
    post(VosketNotifications::mobileSDKHideHostedContentNotification());
    host.settle();
}

TEST_F(HostButton, ATapSendsACopyOfTheOfferingWithItsLocationUnlessThereIsNone) {
    startShowing(ContentMode::minimized);
    shop->button->setDelegate(delegate);

    host.tap(CGPoint{260, 110});
    EXPECT_THAT(delegate->calls, ElementsAre("{260, 110}", "will present"));
    EXPECT_THAT(takeScripts(), ElementsAre(AllOf(HasSubstr("Chair"), HasSubstr("{260, 110}"))));
    EXPECT_FALSE(delegate->request->touchLocation());

    *delegate = {};
    delegate->request = nullptr;
    host.tap(CGPoint{260, 110});
    EXPECT_THAT(delegate->calls, ElementsAre("{260, 110}"));
    EXPECT_THAT(takeScripts(), IsEmpty());
}

TEST_F(HostButton, InACellOnlyTheMethodForThatPlaceIsAsked) {
    startShowing(ContentMode::minimized);
    const auto table = make<UITableView>(CGRect{0, 200, 200, 200});
    table->setRowHeight(50);
    table->setDataSource({[] { return 3U; }, cellsWithButtons<UITableViewCell>(delegate), {}});
    const auto collection = make<UICollectionView>(CGRect{200, 200, 200, 200});
    collection->setItemSize({100, 100});
    collection->setDataSource({[] { return 3U; }, cellsWithButtons<UICollectionViewCell>(delegate), {}});
    shop->view()->addSubview(table);
    shop->view()->addSubview(collection);
    host.settle();

    const auto inRow = support::findView<VosketButton>(*table->visibleCells().at(2));
    host.tap(*inRow);
    host.tap(*support::findView<VosketButton>(*collection->visibleCells().at(1)));
    EXPECT_THAT(delegate->calls, ElementsAre("row 2", "will present", "item 1", "will present"));
    EXPECT_EQ(takeScripts().size(), 2U);

    inRow->setDelegate(shop);
    host.tap(*inRow);
    EXPECT_THAT(takeScripts(), IsEmpty());
}

TEST_F(HostButton, ADelegateThatIsMissingOrOffersNothingIsLoggedWhenSetAndAtEachTap) {
    start();
    const support::LogCapture log;
    const auto complaint = HasSubstr("must implemnt one of the following methods");
    auto useless = std::make_shared<VosketButtonDelegate>();

    shop->button->setDelegate(useless);
    host.tap(*shop->button);
    EXPECT_THAT(log.messages(VLogger::Level::error, Tag::general()), ElementsAre(complaint, complaint));
    useless.reset();
    host.tap(*shop->button);
    EXPECT_THAT(log.messages(VLogger::Level::error, Tag::global()), ElementsAre(complaint));
    EXPECT_EQ(overlay()->alpha(), 0);
}

TEST_F(HostButton, TakesTheThemeAtEachLayoutAndLeavesInactivePartsToTheHost) {
    start();
    VosketButton& button = *shop->button;
    const auto inner = support::findView<UIButton>(button);
    const CGFloat oldWidth = button.intrinsicContentSize().width;
    editTheme(R"({"buttonTemplate": {"titleText": "A much longer title", "titleColor": "#FF0000",
                                     "iconColor": "#00FF00", "contentBorder": null}})");
    button.setContentColor(UIColor::black());
    button.setBorderWidth(4);
    button.setNeedsLayout();
    host.settle();

    EXPECT_EQ(inner->titleLabel().text(), "A much longer title");
    EXPECT_GT(button.intrinsicContentSize().width, oldWidth);
    EXPECT_EQ(button.layer().backgroundColor(), UIColor::white());
    EXPECT_EQ(button.layer().borderWidth(), 4);
    EXPECT_TRUE(isAtRest());

    for (const auto& [phase, alpha] : {std::pair(UITouch::Phase::began, 0.3), {UITouch::Phase::cancelled, 1.0}}) {
        host.touch(phase, support::screenCenter(button));
        EXPECT_EQ(inner->titleLabel().textColor(), UIColor::rgb(0xFF0000).withAlphaComponent(alpha));
        EXPECT_EQ(inner->imageView().tintColor(), UIColor::rgb(0x00FF00).withAlphaComponent(alpha));
    }
}

TEST_F(HostButton, WorksFromANib) {
    startShowing(ContentMode::minimized);
    const support::TemporaryFolder folder;
    folder.write("Row.nib", R"({"views": [{"class": "VosketButton"}]})");
    const auto views = UINib("Row", NSBundle(folder.path())).instantiate(nullptr);
    const auto button = std::dynamic_pointer_cast<VosketButton>(views.at(0));
    button->setFrame({100, 300, 100, 40});
    button->setDelegate(delegate);
    shop->view()->addSubview(button);

    host.tap(*button);
    EXPECT_THAT(takeScripts(), ElementsAre(HasSubstr("Chair")));
    EXPECT_EQ(button->layer().backgroundColor(), UIColor::white());
}

TEST_F(HostButton, TheCardControlDrawsItsSettingsAtLayoutAndKeepsThemUntilCleared) {
    const auto control = make<_VCardControl>(CGRect{0, 0, 80, 40});
    const auto content = make<UIView>();
    control->addSubview(content);
    EXPECT_TRUE(control->hasSubview(*content));

    control->setIsShapeEnabled(true);
    control->setShapeRadius(12);
    control->setIsBorderEnabled(true);
    send<void(CGFloat)>(*control, "setBorderWidth:", 2.0);
    EXPECT_EQ(control->layer().borderWidth(), 0);

    control->setShouldClipTopRight(true);
    EXPECT_EQ(control->layer().shadowPath(), (UIBezierPath{{0, 0, 80, 40}, UIRectCorner::topRight, 12}));
    EXPECT_EQ(content->superview()->layer().cornerRadius(), 12);
    EXPECT_TRUE(content->superview()->clipsToBounds());

    control->setIsBorderEnabled(false);
    control->applyViewSettings();
    EXPECT_EQ(control->layer().borderWidth(), 2);
    control->clearViewSettings();
    control->applyViewSettings();
    EXPECT_EQ(control->layer().borderWidth(), 0);
    EXPECT_EQ(control->layer().cornerRadius(), 12);
}

} // namespace
} // namespace vosket
