/*
 * Plays visits to the shop with clicks at fixed points, and checks them by pixels and by lines in
 * the log. The steps of the long visit hand the window on to each other: each relies on the
 * screen, the saved list and the place of the card that the one before left, so their order
 * matters. The other tests cover a link at launch and the text handed to other programs.
 */
#include "tests/e2e/Journey/ShopTest.hpp"

namespace journey {
namespace {

class Journey : public ShopTest {
protected:
    // The small face after a drag of 200 to the right and 100 up from its first place at {52,
    // 705}.
    static constexpr Sight draggedCard = card::small.at({252, 605});

    void saveTwoProductsAndOneAgain() {
        saveLamp();
        // The first save opens the card, and the small face has to be back before the list is
        // clicked again.
        minimize();

        display.click(shop::saveMug);
        read("Offered Dune Mug: adding");
        display.click(shop::saveMug);
        read("Offered Dune Mug: duplicate");
    }

    void buyTheLamp() {
        goTo("ProductViewController", shop::lampRow);
        see(shop::lampScreen);
        see(draggedCard);

        goTo("CheckoutViewController", shop::mainButton);
        // The same point shows paper here and indigo before and after, so the card is hidden
        // during the checkout and returns to where it was dragged.
        see({paper, draggedCard.point});
        display.click(shop::mainButton);
        read("Ordered 1 × Heron Desk Lamp · $93.90");

        see(shop::keepShopping);
        goTo("ProductListViewController", shop::keepShopping.point);
        see(draggedCard);
    }

    void followALinkToTheMug() {
        // The new process only hands its link on and ends. What follows is read from the first
        // shop, since startShop leaves the process member as it is.
        EXPECT_EQ(startShop({"https://shop.example/?vosket_invitation=7&from=%3Cb%3EAda"}).waitForExit(), 0);
        read(R"(Invited {"from":"<b>Ada","vosket_invitation":"7"})");
        see(card::large);
        // Two notices push the first row from y 209 down to 355. The mug is in that row because
        // the newest product leads the list.
        see({mugBackdrop, page::firstRowBelowNotices});

        goTo("ProductViewController", page::firstRowBelowNotices);
        see(shop::mugScreen);
        see(draggedCard);
    }

    void turnTheOpenCard() {
        display.click(draggedCard.point);
        see(card::large);
        display.resizeWindow({844, 390});
        see(card::largeInLandscape);
    }

    void leave() {
        display.click(card::small.point);
        see(card::large);
        display.click(page::leave);
        read("Left");
        see(shop::list);
        goTo("ProductViewController", shop::lampRow);
        // The card showed on this screen before, so paper at its place means that it is gone.
        see({paper, card::small.point});
    }
};

TEST_F(Journey, FromTheFirstLaunchToLeaving) {
    startSessionBus();
    openShopWith("");
    saveTwoProductsAndOneAgain();
    display.drag(card::small.point, draggedCard.point);
    see(draggedCard);
    buyTheLamp();
    followALinkToTheMug();
    turnTheOpenCard();

    // The page saves at each change. Without that file, only its answer to the closing window can bring the list back.
    ASSERT_TRUE(std::filesystem::remove(savedFile()));
    closeShop();
    // Only after the shop has closed, as the engine may write until its processes end. The list
    // can then come from the saved file alone.
    deleteWebData();

    openShopWith("Dune Mug, Heron Desk Lamp");
    see(card::small);
    leave();
    closeShop();

    // Leaving removes the card but not the list, so both products are still named at the next
    // start.
    openShopWith("Dune Mug, Heron Desk Lamp");
    goTo("ProductViewController", shop::lampRow);
    see({paper, card::small.point});
}

TEST_F(Journey, ALinkAtLaunchOpensTheCard) {
    // Set by hand, because startShop only returns the process and read listens to this member.
    process = &startShop({"shop://open?vosket_invitation=1&from=Ada"});
    read(R"(Invited {"from":"Ada","vosket_invitation":"1"})");
    see({UIColor::rgb(0xEEF2FF), page::firstRow});
}

TEST_F(Journey, SharedTextReachesTheDesktopsHandlersWhole) {
    const support::TemporaryFolder data;
    data.write("applications/echo.desktop", "[Desktop Entry]\nType=Application\nName=Echo\nExec=echo Writing %u\n");
    data.write("applications/mimeapps.list",
               "[Default Applications]\n"
               "x-scheme-handler/mailto=echo.desktop\nx-scheme-handler/tg=echo.desktop\n");
    data.write("com.vosket.shop/Documents/VosketMobileSDK/VosketUserData.json",
               R"({"list": "{\"offerings\": [{\"name\": \"Salt&to=Pepper+Oil\", \"price\": 5}]}"})");
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    openShopWith("Salt&to=Pepper+Oil");

    goTo("ProductViewController", shop::lampRow);
    display.click(shop::saveProduct);
    read("Offered Heron Desk Lamp: new-session");
    see(card::large);
    display.click(card::large.point);
    see(page::routes);
    display.click(page::telegramRoute);
    read("Writing tg://msg?text=Heron%20Desk%20Lamp,%20$89.00%0ASalt%26to=Pepper%2BOil,%20$5.00%0Ahttps");

    // Waits until the menu has gone, or the next click could still land in it.
    see({UIColor::white(), page::routes.point});
    display.click(card::large.point);
    see(page::routes);
    display.click(page::emailRoute);
    // Mail also encodes "=", "," and "$" and breaks lines with %0D%0A, where the Telegram link
    // keeps those characters and uses %0A.
    read("Writing mailto:?subject=My%20list&body=Heron%20Desk%20Lamp%2C%20%2489.00%0D%0ASalt%26to%3DPepper%2BOil%2C");
    closeShop();
}

} // namespace
} // namespace journey
