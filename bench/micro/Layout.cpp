#include "ColdCaches.hpp"
#include "platform/UI/UIView.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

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

/// A tree whose rows of constraints are made but not yet active.
struct Rows {
    std::shared_ptr<UIView> root;
    std::vector<NSLayoutConstraints> constraints;
};

/// A constrained panel that spans the top of the root.
std::shared_ptr<UIView> addPanel(UIView& root) {
    const auto panel = addConstrained(root);
    NSLayoutConstraint::activate({panel->leadingAnchor().equalTo(root.leadingAnchor()),
                                  panel->trailingAnchor().equalTo(root.trailingAnchor()),
                                  panel->topAnchor().equalTo(root.topAnchor())});
    return panel;
}

/// A new cell of a grid, ten a row, beside the one before it, below the one above it and as wide; its constraints,
/// inactive.
NSLayoutConstraints addCell(UIView& panel) {
    const auto& cells = panel.subviews();
    const std::size_t index = cells.size();
    UIView* left = index % gridColumns == 0 ? nullptr : cells.back().get();
    UIView* above = index < gridColumns ? nullptr : cells[index - gridColumns].get();
    const auto cell = addConstrained(panel);
    return {left != nullptr ? cell->leadingAnchor().equalTo(left->trailingAnchor())
                            : cell->leadingAnchor().equalTo(panel.leadingAnchor()),
            above != nullptr ? cell->topAnchor().equalTo(above->bottomAnchor())
                             : cell->topAnchor().equalTo(panel.topAnchor()),
            above != nullptr ? cell->widthAnchor().equalTo(above->widthAnchor())
                             : cell->widthAnchor().constraint(equal, panel.widthAnchor(), 1.0 / gridColumns, 0),
            cell->heightAnchor().equalTo(cellHeight)};
}

/// Cells in a constrained panel, so that each axis is one system.
std::shared_ptr<UIView> makeGrid(std::int64_t cellCount) {
    auto root = make<UIView>(CGRect{0, 0, 390, 844});
    const auto panel = addPanel(*root);
    for (std::int64_t index = 0; index < cellCount; ++index) {
        NSLayoutConstraint::activate(addCell(*panel));
    }
    panel->bottomAnchor().equalTo(panel->subviews().back()->bottomAnchor())->setActive(true);
    return root;
}

Rows gridRows(std::int64_t cellCount) {
    Rows rows{make<UIView>(CGRect{0, 0, 390, 844}), {}};
    const auto panel = addPanel(*rows.root);
    for (std::int64_t index = 0; index < cellCount; ++index) {
        rows.constraints.push_back(addCell(*panel));
    }
    return rows;
}

/// A new view beside the one before it that wants more room than it gets, at a priority from 251 to 260, down to a
/// minimum; its constraints, inactive.
NSLayoutConstraints addSqueezed(UIView& root) {
    const auto& views = root.subviews();
    const NSLayoutXAxisAnchor left = views.empty() ? root.leadingAnchor() : views.back()->trailingAnchor();
    const auto index = views.size();
    const auto view = addConstrained(root);
    const auto wish = view->widthAnchor().equalTo(100);
    wish->setPriority(static_cast<UILayoutPriority>(251 + index % 10));
    return {view->leadingAnchor().equalTo(left), wish, view->widthAnchor().constraint(greaterThanOrEqual, 10),
            view->topAnchor().equalTo(root.topAnchor()), view->heightAnchor().equalTo(cellHeight)};
}

/// Views side by side in a root too narrow for what they want; the weaker give way.
std::shared_ptr<UIView> makeSqueeze(std::int64_t viewCount) {
    auto root = make<UIView>(CGRect{0, 0, 40 * static_cast<CGFloat>(viewCount), 844});
    for (std::int64_t index = 0; index < viewCount; ++index) {
        NSLayoutConstraint::activate(addSqueezed(*root));
    }
    NSLayoutConstraint::activate({root->subviews().back()->trailingAnchor().equalTo(root->trailingAnchor())});
    return root;
}

Rows squeezeRows(std::int64_t viewCount) {
    Rows rows{make<UIView>(CGRect{0, 0, 40 * static_cast<CGFloat>(viewCount), 844}), {}};
    for (std::int64_t index = 0; index < viewCount; ++index) {
        rows.constraints.push_back(addSqueezed(*rows.root));
    }
    return rows;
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

/// The heap in use, small blocks and those that malloc maps by themselves.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

/// What activating the rows adds to the heap, in bytes a row, as the counter "bytesPerRow".
template <Rows (*make)(std::int64_t)>
void activate(benchmark::State& state) {
    double bytesPerRow = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        state.PauseTiming();
        Rows rows = make(state.range(0));
        const std::size_t before = heapInUse();
        state.ResumeTiming();
        for (const NSLayoutConstraints& row : rows.constraints) {
            NSLayoutConstraint::activate(row);
        }
        state.PauseTiming();
        bytesPerRow = static_cast<double>(heapInUse() - before) / static_cast<double>(state.range(0));
        rows = {};
        state.ResumeTiming();
    }
    state.counters["bytesPerRow"] = bytesPerRow;
}

void activateGrid(benchmark::State& state) {
    activate<gridRows>(state);
}

void activateSqueeze(benchmark::State& state) {
    activate<squeezeRows>(state);
}

BENCHMARK(layOutRows)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(solveGrid)->RangeMultiplier(10)->Range(100, 100000);
BENCHMARK(solveSqueeze)->RangeMultiplier(10)->Range(100, 100000);
BENCHMARK(removeRows)->RangeMultiplier(10)->Range(100, 100000);
BENCHMARK(activateGrid)->Arg(10000);
BENCHMARK(activateSqueeze)->Arg(10000);

} // namespace
