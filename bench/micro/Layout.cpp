#include "ColdCaches.hpp"
#include "platform/UI/UIView.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;
using enum NSLayoutConstraint::Relation;

constexpr CGFloat rowHeight = 44;

std::shared_ptr<UIView> addConstrained(UIView& container) {
    const auto view = make<UIView>();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    container.addSubview(view);
    return view;
}

/// Rows that span their container, each below the one before, so that all of them hang together.
class List {
public:
    explicit List(std::int64_t rowCount) {
        for (std::int64_t index = 0; index < rowCount; ++index) {
            addRow();
        }
        container_->layoutIfNeeded();
    }

    /// Moves and resizes every row, and answers whether the last one went where it should.
    bool layOutAgain() {
        margin_ = margin_ == 0 ? 8 : 0;
        firstRowTop_->setConstant(margin_);
        container_->setFrame({0, 0, 390 - margin_, 844});
        container_->layoutIfNeeded();
        const auto& rows = container_->subviews();
        const CGFloat top = margin_ + rowHeight * static_cast<CGFloat>(rows.size() - 1);
        return rows.back()->frame() == CGRect{0, top, container_->frame().width(), rowHeight};
    }

    /// Takes the rows out from the last, and answers whether the container has kept no constraint.
    bool removeRows() {
        while (!container_->subviews().empty()) {
            container_->subviews().back()->removeFromSuperview();
        }
        return container_->constraints().empty();
    }

private:
    void addRow() {
        const auto& rows = container_->subviews();
        const NSLayoutYAxisAnchor above = rows.empty() ? container_->topAnchor() : rows.back()->bottomAnchor();
        const auto row = addConstrained(*container_);
        const auto top = row->topAnchor().equalTo(above);
        NSLayoutConstraint::activate({top, row->heightAnchor().equalTo(rowHeight),
                                      row->leadingAnchor().equalTo(container_->leadingAnchor()),
                                      row->trailingAnchor().equalTo(container_->trailingAnchor())});
        if (!firstRowTop_) {
            firstRowTop_ = top;
        }
    }

    std::shared_ptr<UIView> container_ = make<UIView>(CGRect{0, 0, 390, 844});
    std::shared_ptr<NSLayoutConstraint> firstRowTop_;
    CGFloat margin_ = 0;
};

constexpr int gridColumns = 10;
constexpr CGFloat cellHeight = 20;

/// Cells ten a row in a constrained panel, each beside the one before it, below the one above it and as wide, so that
/// each axis is one system.
std::shared_ptr<UIView> makeGrid(std::int64_t cellCount) {
    auto root = make<UIView>(CGRect{0, 0, 390, 844});
    const auto panel = addConstrained(*root);
    NSLayoutConstraint::activate({panel->leadingAnchor().equalTo(root->leadingAnchor()),
                                  panel->trailingAnchor().equalTo(root->trailingAnchor()),
                                  panel->topAnchor().equalTo(root->topAnchor())});
    std::vector<std::shared_ptr<UIView>> cells;
    for (std::int64_t index = 0; index < cellCount; ++index) {
        const auto cell = addConstrained(*panel);
        const bool startsRow = index % gridColumns == 0;
        const bool isInFirstRow = index < gridColumns;
        UIView* left = startsRow ? nullptr : cells.back().get();
        UIView* above = isInFirstRow ? nullptr : cells[index - gridColumns].get();
        NSLayoutConstraint::activate(
            {left != nullptr ? cell->leadingAnchor().equalTo(left->trailingAnchor())
                             : cell->leadingAnchor().equalTo(panel->leadingAnchor()),
             above != nullptr ? cell->topAnchor().equalTo(above->bottomAnchor())
                              : cell->topAnchor().equalTo(panel->topAnchor()),
             above != nullptr ? cell->widthAnchor().equalTo(above->widthAnchor())
                              : cell->widthAnchor().constraint(equal, panel->widthAnchor(), 1.0 / gridColumns, 0)});
        cell->heightAnchor().equalTo(cellHeight)->setActive(true);
        cells.push_back(cell);
    }
    panel->bottomAnchor().equalTo(cells.back()->bottomAnchor())->setActive(true);
    return root;
}

/// Views side by side that want more room than their panel has, at priorities from 251 to 260; the weaker give way,
/// down to a minimum.
std::shared_ptr<UIView> makeSqueeze(std::int64_t viewCount) {
    auto root = make<UIView>(CGRect{0, 0, 40 * static_cast<CGFloat>(viewCount), 844});
    NSLayoutXAxisAnchor left = root->leadingAnchor();
    for (std::int64_t index = 0; index < viewCount; ++index) {
        const auto view = addConstrained(*root);
        const auto wish = view->widthAnchor().equalTo(100);
        wish->setPriority(static_cast<UILayoutPriority>(251 + index % 10));
        NSLayoutConstraint::activate(
            {view->leadingAnchor().equalTo(left), wish, view->widthAnchor().constraint(greaterThanOrEqual, 10),
             view->topAnchor().equalTo(root->topAnchor()), view->heightAnchor().equalTo(cellHeight)});
        left = view->trailingAnchor();
    }
    NSLayoutConstraint::activate({root->subviews().back()->trailingAnchor().equalTo(root->trailingAnchor())});
    return root;
}

// Each measured pass starts with cold caches. A system of 1,000 views stays in the cache that its building or the pass
// before filled, and one of 10,000 does not, so that comparing warm passes with cold ones would measure the cache.

void layOutRows(benchmark::State& state) {
    List list(state.range(0));
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        bench::evictCaches();
        state.ResumeTiming();
        if (!list.layOutAgain()) {
            state.SkipWithError("The rows are not where their constraints put them");
            break;
        }
    }
}

/// The first layout of a tree that `make` builds, without the building.
template <std::shared_ptr<UIView> (*make)(std::int64_t)>
void solveFirst(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        auto root = make(state.range(0));
        bench::evictCaches();
        state.ResumeTiming();
        root->layoutIfNeeded();
        state.PauseTiming();
        const UIView* last = root.get();
        while (!last->subviews().empty()) {
            last = last->subviews().back().get();
        }
        const bool isLaidOut = last->frame().height() == cellHeight;
        root.reset();
        state.ResumeTiming();
        if (!isLaidOut) {
            state.SkipWithError("The last view has not been laid out");
            break;
        }
    }
}

void removeRows(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        List list(state.range(0));
        bench::evictCaches();
        state.ResumeTiming();
        if (!list.removeRows()) {
            state.SkipWithError("The container still holds constraints");
            break;
        }
    }
}

void solveGrid(benchmark::State& state) {
    solveFirst<makeGrid>(state);
}

void solveSqueeze(benchmark::State& state) {
    solveFirst<makeSqueeze>(state);
}

BENCHMARK(layOutRows)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(solveGrid)->RangeMultiplier(10)->Range(100, 100000);
BENCHMARK(solveSqueeze)->RangeMultiplier(10)->Range(100, 100000);
BENCHMARK(removeRows)->RangeMultiplier(10)->Range(100, 100000);

} // namespace
