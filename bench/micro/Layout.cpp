#include "platform/UI/UIView.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

constexpr CGFloat rowHeight = 44;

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

private:
    void addRow() {
        const auto& rows = container_->subviews();
        const NSLayoutYAxisAnchor above = rows.empty() ? container_->topAnchor() : rows.back()->bottomAnchor();
        const auto row = make<UIView>();
        row->setTranslatesAutoresizingMaskIntoConstraints(false);
        container_->addSubview(row);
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

void layOutRows(benchmark::State& state) {
    List list(state.range(0));
    for ([[maybe_unused]] const auto iteration : state) {
        if (!list.layOutAgain()) {
            state.SkipWithError("The rows are not where their constraints put them");
            break;
        }
    }
}

BENCHMARK(layOutRows)->Arg(100)->Arg(1000);

} // namespace
