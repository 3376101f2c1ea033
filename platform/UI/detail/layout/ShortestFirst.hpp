#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform::layout {

/// Rows by their length, shortest first and, of those as long, the lowest first. A length is a small number, so each
/// has a list of its own: the rows that come in order, as they mostly do, are appended to it, and only the others are
/// kept in a heap. That makes a row cost a few steps, where one heap of them all would cost log n.
class ShortestFirst {
public:
    /// A system has far fewer rows than four billion, and a narrower number keeps the lists short.
    using Row = std::uint32_t;

    void push(std::size_t length, Row row) {
        if (length >= lists_.size()) {
            lists_.resize(length + 1);
        }
        lists_[length].push(row);
        shortest_ = std::min(shortest_, length);
    }

    /// The length and the row, or none when all are taken.
    std::optional<std::pair<std::size_t, Row>> pop() {
        for (; shortest_ < lists_.size(); ++shortest_) {
            if (auto row = lists_[shortest_].pop()) {
                return std::pair(shortest_, *row);
            }
        }
        return std::nullopt;
    }

private:
    class List {
    public:
        void push(Row row) {
            if (next_ == inOrder_.size() || row > inOrder_.back()) {
                inOrder_.push_back(row);
            } else {
                others_.push_back(row);
                std::ranges::push_heap(others_, std::greater<>());
            }
        }

        std::optional<Row> pop() {
            const bool hasInOrder = next_ < inOrder_.size();
            if (!others_.empty() && (!hasInOrder || others_.front() < inOrder_[next_])) {
                std::ranges::pop_heap(others_, std::greater<>());
                const Row row = others_.back();
                others_.pop_back();
                return row;
            }
            return hasInOrder ? std::optional(inOrder_[next_++]) : std::nullopt;
        }

    private:
        /// Ascending from `next_`.
        std::vector<Row> inOrder_;
        std::size_t next_ = 0;
        /// A heap, the lowest on top.
        std::vector<Row> others_;
    };

    /// By length.
    std::vector<List> lists_;
    /// No list before it has a row.
    std::size_t shortest_ = 0;
};

} // namespace platform::layout
