/*
 * Sends touches, drags and scrolls through the headless host and checks who reacts: a control, a
 * pan recognizer on the card around it, a responder further up, or a list. The control writes its
 * outcome to the log and the recognizer appends its states, so a test can tell which of the two
 * won a touch. Positions are window coordinates, and the fixture's layout decides what lies
 * beneath them.
 */
#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/UI/Stage.hpp"
#include "platform/UI/UICollectionView.hpp"
#include "platform/UI/UIControl.hpp"
#include "platform/UI/UIPanGestureRecognizer.hpp"
#include "platform/UI/UITableView.hpp"
#include "platform/UI/UITapGestureRecognizer.hpp"
#include "tests/support/HeadlessHost.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;
using Phase = UITouch::Phase;
using State = UIGestureRecognizer::State;

class Answering : public UIViewController {
public:
    // Registers act: under its name, so a control that knows only the string can find the method.
    // The static local builds the class once, on first use.
    static Class& staticClass() {
        static Class& cls = ClassBuilder<Answering, UIViewController>().method("act:", &Answering::act).build();
        return cls;
    }

    void act(NSObject& sender, const UIEvent& event) {
        locations.push_back(event.allTouches.at(0).locationIn(dynamic_cast<UIView*>(&sender)));
    }

    std::vector<CGPoint> locations;
};

/// A draggable card at (100, 100) with a control in its top left corner.
class Input : public testing::Test {
protected:
    // The control covers 100 to 150 on both axes of the window, so onControl is (10, 20) in its
    // own coordinates. The pan sits on the control's parent and therefore competes with it for the
    // same touch.
    Input() {
        host.launch(root);
        root->view()->addSubview(card);
        card->addSubview(control);
        card->addGestureRecognizer(pan);
        control->addAction(UIControlEvents::touchUpInside, [this] { log.emplace_back("inside"); });
        control->addAction(UIControlEvents::touchUpOutside, [this] { log.emplace_back("outside"); });
        control->addAction(UIControlEvents::touchCancel, [this] { log.emplace_back("cancel"); });
    }

    static constexpr CGPoint onControl{110, 120};

    support::HeadlessHost host;
    Log log;
    std::vector<State> states;
    std::shared_ptr<Answering> root = make<Answering>();
    std::shared_ptr<UIView> card = make<UIView>(CGRect{100, 100, 200, 200});
    std::shared_ptr<UIControl> control = make<UIControl>(CGRect{0, 0, 50, 50});
    std::shared_ptr<UIPanGestureRecognizer> pan = make<UIPanGestureRecognizer>(
        [this](UIPanGestureRecognizer& recognizer) { states.push_back(recognizer.state()); });
};

TEST_F(Input, ShakyPressTapsAndPanCancels) {
    // Three points of movement are too few for the pan, so the control still reports "inside". The
    // longer drag below starts the pan, which cancels the control, and the translation covers the
    // whole way from the first touch.
    host.drag(onControl, onControl + CGPoint{3, 3});
    EXPECT_THAT(states, IsEmpty());
    host.drag(onControl, onControl + CGPoint{30, -20});
    EXPECT_THAT(states, ElementsAre(State::began, State::changed, State::changed, State::ended));
    EXPECT_EQ(pan->translation(), (CGPoint{30, -20}));
    pan->setEnabled(false);
    // With the pan off, the control keeps the touch and sees it end at (250, 250), beyond its edge
    // at 150, hence "outside".
    host.drag(onControl, {250, 250});
    control->setEnabled(false);
    host.tap(onControl);
    EXPECT_THAT(log, ElementsAre("inside", "cancel", "outside"));
}

TEST_F(Input, ActionWithoutATargetGoesUpTheChainAndOneWithALostTargetGoesNowhere) {
    control->addTarget(nullptr, "act:", UIControlEvents::touchUpInside);
    // Nothing else owns this target, so it is gone once the statement ends. Its action must not
    // fall back to the responder chain, or root would record a second location.
    control->addTarget(make<Answering>(), "act:", UIControlEvents::touchUpInside);
    host.tap(onControl);
    EXPECT_THAT(root->locations, ElementsAre(CGPoint{10, 20}));
}

TEST_F(Input, InterruptedTouchIsCancelledOnceAndTheNextOneWorks) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"removed", [&] { card->removeFromSuperview(); }},
        {"hidden", [&] { card->setHidden(true); }},
        {"resized",
         [&] {
             // One point wider than before, so each run really changes the size.
             host.resize({host.window()->bounds().width() + 1, 500});
         }},
        {"unfocused", [&] { host.lifeCycle().deactivate(); }},
        {"touched again",
         [&] {
             host.touch(Phase::began, {5, 5});
         }},
        {"disabled",
         [&] {
             pan->setEnabled(false);
             pan->setEnabled(true);
             control->setEnabled(false);
             control->setEnabled(true);
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        // Staying on the control, the pan never begins and the interruption itself causes the one
        // "cancel". Moving to (200, 200) begins the pan, which has cancelled the control already,
        // so the interruption may only cancel the pan.
        for (const CGPoint reached : {onControl, CGPoint{200, 200}}) {
            SCOPED_TRACE(name);
            host.touch(Phase::began, onControl);
            host.touch(Phase::moved, reached);
            states.clear();
            interrupt();
            host.touch(Phase::moved, reached);
            host.touch(Phase::ended, reached);
            EXPECT_THAT(std::exchange(log, {}), ElementsAre("cancel"));
            EXPECT_EQ(states, reached == onControl ? std::vector<State>{} : std::vector{State::cancelled});
            EXPECT_FALSE(control->isHighlighted());

            root->view()->addSubview(card);
            card->setHidden(false);
            host.lifeCycle().activate();
            host.tap(onControl);
            EXPECT_THAT(std::exchange(log, {}), ElementsAre("inside"));
        }
    }
}

TEST_F(Input, ControlLetsGoWhenTheTouchedPartOfItIsRemoved) {
    // The part covers the control and is what the touch hits, so the control follows this touch
    // only through a view that then disappears.
    const auto part = make<UIView>(control->bounds());
    control->addSubview(part);
    host.touch(Phase::began, onControl);
    ASSERT_TRUE(control->isHighlighted());
    part->removeFromSuperview();
    host.touch(Phase::ended, onControl);
    EXPECT_FALSE(control->isHighlighted());
    EXPECT_THAT(log, ElementsAre("cancel"));
}

TEST_F(Input, DoubleTapNeedsTwoQuickTapsAndLeavesControlsAlone) {
    const auto tap = make<UITapGestureRecognizer>([&](UITapGestureRecognizer&) { log.emplace_back("double"); });
    tap->setNumberOfTapsRequired(2);
    card->addGestureRecognizer(tap);
    host.tap(onControl);
    host.tap(onControl);
    // The earlier taps landed on the control and do not count. This tap and the one a second later
    // are too far apart, but the later one opens a new pair, which the last tap completes.
    host.tap({200, 200});
    host.advance(1);
    host.tap({200, 200});
    EXPECT_THAT(log, ElementsAre("inside", "inside"));
    host.tap({200, 200});
    EXPECT_THAT(log, ElementsAre("inside", "inside", "double"));
}

TEST_F(Input, HigherWindowComesFirstUnlessItCannotBeSeen) {
    const auto overlay = make<UIWindow>(CGRect{100, 100, 50, 50});
    overlay->setWindowLevel(UIWindowLevelAlert);
    overlay->addSubview(control);
    // The control has moved to the overlay, which is still hidden, so the card beneath is hit. An
    // alpha of 0 has the same effect at the end, while making the other window key does not put it
    // above a higher level.
    EXPECT_EQ(Stage::main().hitTest(onControl), card);
    overlay->setHidden(false);
    host.window()->makeKeyAndVisible();
    host.tap(onControl);
    EXPECT_THAT(log, ElementsAre("inside"));
    overlay->setAlpha(0);
    EXPECT_EQ(Stage::main().hitTest(onControl), card);
}

TEST_F(Input, TableKeepsOnlyVisibleCellsAndTellsTapsFromDrags) {
    std::size_t rows = 100'000;
    const auto table = make<UITableView>(CGRect{0, 0, 300, 250});
    table->setRowHeight(100);
    table->setDataSource({
        .numberOfRows = [&] { return rows; },
        .cellForRow =
            [&](IndexPath path) {
                auto cell = make<UITableViewCell>();
                if (path.row == 1) {
                    cell->addSubview(control);
                }
                return cell;
            },
        .didSelectRow = [&](IndexPath path) { log.push_back("row " + std::to_string(path.row)); },
    });
    root->view()->addSubview(table);
    const auto firstRow = [&] { return table->indexPathForCell(*table->visibleCells().front())->row; };

    host.tap({10, 110});
    // Starts on the control in row 1, which covers 100 to 150, and scrolls by 140 - 20 = 120. The
    // control loses the touch. The next tap, at 200, then falls on 320 in the content, which is
    // row 3.
    host.drag({10, 140}, {10, 20});
    EXPECT_EQ(table->contentOffset(), (CGPoint{0, 120}));
    EXPECT_EQ(firstRow(), 1);
    host.tap({200, 200});
    EXPECT_THAT(log, ElementsAre("inside", "cancel", "row 3"));

    // Scrolling stops at 100,000 * 100 - 250 = 9,999,750 and ignores the sideways part. From there
    // the view shows rows 99,997 to 99,999, hence three cells.
    Stage::main().handleScroll({200, 200}, {40, 1e12});
    EXPECT_EQ(table->contentOffset(), (CGPoint{0, 9'999'750}));
    EXPECT_EQ(table->subviews().size(), 3);

    rows = 2;
    table->reloadData();
    EXPECT_EQ(table->visibleCells().size(), 2);
    EXPECT_EQ(table->indexPathForRowAt({10, 210}), std::nullopt);
    log.clear();
    host.drag({10, 105}, {10, 145});
    EXPECT_THAT(log, ElementsAre("inside")) << "a list that cannot scroll takes no drag";
}

TEST_F(Input, TableLeavesNoStrayCellWhenItsDataSourceAsksForLayout) {
    const auto table = make<UITableView>(CGRect{0, 0, 300, 250});
    root->view()->addSubview(table);
    table->setDataSource({
        .numberOfRows = [] { return 3; },
        .cellForRow =
            [&](IndexPath) {
                // Asks for layout while the table is still fetching this cell. A nested pass that
                // added cells of its own would leave more than three subviews.
                root->view()->layoutIfNeeded();
                return make<UITableViewCell>();
            },
    });
    EXPECT_EQ(table->subviews().size(), 3);
}

TEST_F(Input, CollectionFlowsItsItemsIntoTheWidth) {
    const auto collection = make<UICollectionView>(CGRect{0, 0, 230, 200});
    collection->setItemSize({100, 100});
    collection->setDataSource({
        .numberOfItems = [] { return 9; },
        .cellForItem = [](IndexPath) { return make<UICollectionViewCell>(); },
        .didSelectItem = [&](IndexPath path) { log.push_back(std::to_string(path.row)); },
    });
    root->view()->addSubview(collection);
    ASSERT_EQ(collection->visibleCells().size(), 4);
    // Two items fit into 230 and leave 30 points. Spread as three gaps of 10, they put the second
    // column at 10 + 100 + 10 = 120. A tap at 115 falls into the gap and selects nothing.
    EXPECT_EQ(collection->visibleCells().back()->frame(), CGRect(120, 120, 100, 100));
    host.tap({115, 150});
    host.tap({150, 150});
    EXPECT_THAT(log, ElementsAre("3"));

    // Three items now fill the width with no gap, so nine items take three rows of 100, two of
    // them visible.
    collection->setFrame({0, 0, 300, 200});
    host.settle();
    EXPECT_EQ(collection->visibleCells().size(), 6);
    EXPECT_EQ(collection->contentSize().height, 300);
}

} // namespace
} // namespace platform
