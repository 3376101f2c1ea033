/*
 * Works out where a card's centre belongs in a window and moves the card there. Start frame, snap
 * targets and distances are derived through the same anchor arithmetic, so a card that snaps to an
 * anchor lands exactly where a first placement on it would. Snapping picks the nearest anchor, may
 * hand the new centre to the logic controller to remember, and ends in the animated move that the
 * controller also calls directly. Nothing is stored here between calls.
 */
#include "sdk/internal/Systems/Presentation/Logic/VPresentationHelper.hpp"

#include "sdk/internal/Extensions/UIKit/Geometry.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Systems/Presentation/Logic/VPresentationLogicController.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vosket {

VPresentationHelper::~VPresentationHelper() {
    logDeallocation(*this);
}

CGPoint VPresentationHelper::location(VAnchor anchor, CGSize size, const UIWindow& window, const UIEdgeInsets& insets) {
    v_logger().verbose(Tag::ui_presentationlogic());
    if (anchor == VAnchor::none) {
        return {};
    }
    const CGRect frame = window.frame();
    // These are centres, not edges: in a window 400 wide at x 0, with side insets of 10 and a card
    // 100 wide, the columns are 60, 200 and 340.
    const std::array columns{frame.minX() + insets.left + midWidth(size), frame.midX(),
                             frame.maxX() - insets.right - midWidth(size)};
    const std::array rows{frame.minY() + insets.top + midHeight(size), frame.midY(),
                          frame.maxY() - insets.bottom - midHeight(size)};
    // The anchors' bits run through the grid row by row.
    const std::size_t cell = std::countr_zero(static_cast<unsigned>(anchor));
    // An anchor on bit 5 gives column 5 % 3 = 2 and row 5 / 3 = 1, the right end of the middle
    // row. Bits above 8 have no cell, and at() throws for them.
    return {columns.at(cell % columns.size()), rows.at(cell / columns.size())};
}

CGRect VPresentationHelper::targetFrame(DisplayStyle style, const VPresentationContainerProtocol& container,
                                        const UIWindow& window, const UIEdgeInsets& insets) {
    v_logger().verbose(Tag::ui_presentationlogic());
    if (style == DisplayStyle::fullScreen) {
        return window.bounds();
    }
    const VAnchor anchor = container.initialPosition();
    const CGSize size = container.contentSize();
    return v_rectWithCenter(location(anchor, size, window, insets), size);
}

std::map<VAnchor, CGFloat> VPresentationHelper::distances(const std::vector<VAnchor>& anchors, CGPoint point,
                                                          CGSize size, const UIWindow& window,
                                                          const UIEdgeInsets& insets) {
    v_logger().verbose(Tag::ui_presentationlogic());
    std::map<VAnchor, CGFloat> result;
    for (const VAnchor anchor : anchors) {
        const CGPoint offset = location(anchor, size, window, insets) - point;
        // The straight-line distance: an offset of 30 by 40 counts as 50. An anchor listed twice
        // keeps its first entry, which has the same value.
        result.emplace(anchor, std::hypot(offset.x, offset.y));
    }
    return result;
}

void VPresentationHelper::snapDisplayTo(const Container& container, CGPoint point, UIWindow& window,
                                        const UIEdgeInsets& insets,
                                        VPresentationLogicController& presentationController, TimeInterval duration) {
    v_logger().verbose(Tag::ui_presentationlogic());
    // The check for an empty list also guards the search below, whose result is dereferenced
    // without a test.
    if (!container->shouldSnapToAnchor() || container->supportedAnchors().empty()) {
        return;
    }
    const CGSize size = container->contentSize();
    const auto candidates = distances(container->supportedAnchors(), point, size, window, insets);
    // The map is ordered by anchor, so of two equally near anchors the one with the lower value
    // wins.
    const auto nearest = std::ranges::min_element(candidates, {}, [](const auto& entry) { return entry.second; });
    const CGPoint center = location(nearest->first, size, window, insets);
    if (container->shouldSnapToSource()) {
        // Replaces the drop point that the pan handler has just stored, so that a later return to
        // the source goes to the anchor.
        presentationController.setContentCenter(center);
    }
    animate(duration, container, v_rectWithCenter(center, size), window);
}

void VPresentationHelper::animate(TimeInterval duration, const Container& container, CGRect frame, UIWindow& window,
                                  std::function<void()> completion) {
    v_logger().verbose(Tag::ui_presentationlogic());
    const auto card = container->contentView();
    // Leaving before willChange means that the container hears nothing of a move that is not made.
    if (!card || frame.isEmpty() || !frame.isFinite()) {
        return;
    }
    container->willChange(frame);
    // The first block runs during this call and may capture by reference. The completion runs
    // later, so it owns what it needs and holds the container weakly, so as not to keep it alive.
    UIView::animate(
        {.duration = duration},
        [&] {
            card->setFrame(frame);
            container->applyContentColor();
            container->applyContentBorder();
            container->applyContentShadow();
            container->clipContentCorners();
            // A card that keeps its size would not otherwise draw its new style.
            card->setNeedsLayout();
            window.setNeedsLayout();
            // Forces the layout inside the block, so that it is animated with the frame and not
            // done in a later pass.
            window.layoutIfNeeded();
        },
        [weakContainer = std::weak_ptr(container), frame, completion = std::move(completion)](bool) {
            // The finished flag is ignored: an interrupted animation also reports didChange and
            // then runs the completion.
            if (const auto moved = weakContainer.lock()) {
                moved->didChange(frame);
                if (completion) {
                    completion();
                }
            }
        });
}

} // namespace vosket
