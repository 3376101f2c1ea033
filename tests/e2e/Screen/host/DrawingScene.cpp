/*
 * Builds the screen on which the tests of drawing and links work: a card that can be dragged, two
 * images, a scroller and two buttons. Its actions print a line when they are done, and the tests
 * wait for that. The slide goes through an animation and then a timer that repeats until no more
 * frames are drawn.
 */
#include "platform/Dispatch/Timer.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/UIApplication.hpp"
#include "platform/UI/UIImageView.hpp"
#include "platform/UI/UIPanGestureRecognizer.hpp"
#include "platform/UI/UIScrollView.hpp"
#include "sdk/internal/CustomUI/UIKit/Card/VCardView.hpp"
#include "tests/e2e/Screen/host/Scenes.hpp"

#include <gtk/gtk.h>

namespace scenes::drawing {
namespace {

using namespace platform;

std::shared_ptr<UIView> makeCard() {
    auto view = make<vosket::VCardView>(card);
    view->setContentColorEnabled(true);
    view->setContentColor(blue);
    view->setIsBorderEnabled(true);
    view->setBorderWidth(6);
    view->setBorderColor(red);
    view->setIsShapeEnabled(true);
    view->setShapeRadius(40);
    view->setShapeCorners(UIRectCorner::topLeft | UIRectCorner::bottomRight);
    view->setIsShadowEnabled(true);
    view->setShadowColor(UIColor::black());
    view->setShadowOpacity(0.6F);
    view->setShadowRadius(4);
    view->setShadowOffset({0, 30});
    view->addGestureRecognizer(make<UIPanGestureRecognizer>([](UIPanGestureRecognizer& pan) {
        // The translation covers the whole way since the drag began, so it is added to the fixed
        // origin. Added to the current frame, it would count earlier movement again.
        pan.view()->setFrame({card.origin + pan.translation(), card.size});
        if (pan.state() == UIGestureRecognizer::State::ended) {
            print("dropped at " + NSStringFromCGPoint(pan.view()->frame().origin));
        }
    }));
    return view;
}

std::shared_ptr<UIView> makeImage(CGRect frame, UIImage::RenderingMode mode) {
    auto view = make<UIImageView>(frame);
    // Both images get the tint, but only the template is drawn in it. A missing image throws here.
    view->setImage(UIImage::named("half").value().withRenderingMode(mode));
    view->setTintColor(red);
    return view;
}

std::shared_ptr<UIView> makeScroller() {
    auto view = make<UIScrollView>(scroller);
    view->setBackgroundColor(green);
    view->setContentSize({300, 1000});
    // The red part begins 300 below the top, so the scroller shows its green background until it
    // is scrolled.
    const auto content = make<UIView>(CGRect{0, 300, 300, 700});
    content->setBackgroundColor(red);
    view->addSubview(content);
    return view;
}

std::int64_t frameCount() {
    // The list belongs to the caller but the windows in it do not, so only the list is freed.
    // There has to be at least one window, because the first is used unchecked.
    const std::unique_ptr<GList, decltype(&g_list_free)> windows(gtk_window_list_toplevels(), g_list_free);
    return gdk_frame_clock_get_frame_counter(gtk_widget_get_frame_clock(GTK_WIDGET(windows->data)));
}

/// Reports once the window's frame clock has stood still for a while.
void awaitRest() {
    // Static, so that the timer outlives this call.
    static Timer timer;
    // If the counter was 41 and is still 41 after 0.3 seconds, the window is at rest. At 42 the
    // wait starts again with the new count.
    timer = Timer(0.3, [before = frameCount()] { frameCount() == before ? print("at rest") : awaitRest(); });
}

void slide(UIView& view) {
    UIView::animate(
        {.duration = 0.3},
        [&] {
            view.setFrame({{40, 400}, card.size});
        },
        [](bool) { awaitRest(); });
}

void openLink(const std::string& link) {
    const URL url = URL::fromString(link).value();
    const std::string prospect = UIApplication::shared().canOpenURL(url) ? " has a handler" : " has no handler";
    // The result may arrive after this function has returned, so the callback holds copies of both
    // strings.
    UIApplication::shared().open(url,
                                 [=](bool success) { print(link + prospect + (success ? ": opened" : ": failed")); });
}

} // namespace

void build(UIView& screen) {
    const auto cardView = makeCard();
    screen.addSubview(makeImage(image, UIImage::RenderingMode::automatic));
    screen.addSubview(makeImage(tintedImage, UIImage::RenderingMode::alwaysTemplate));
    screen.addSubview(makeScroller());
    // Added after the images and the scroller, so the card stays in front of them when it moves.
    screen.addSubview(cardView);
    addButton(screen, button(Action::slide), [cardView] { slide(*cardView); });
    addButton(screen, button(Action::openLinks), [] {
        openLink("unhandled:thing");
        openLink("handled:thing?a=1");
    });
}

} // namespace scenes::drawing
