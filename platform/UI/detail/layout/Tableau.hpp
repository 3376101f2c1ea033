#pragma once

#include "platform/UI/detail/layout/LinearExpression.hpp"

#include <set>
#include <vector>

namespace platform::layout {

/// Sparse linear equations, each of the form `expression = 0`. An operation costs as much as the terms it touches.
class Tableau {
public:
    using Row = std::size_t;

    explicit Tableau(std::size_t variableCount) : columns_(variableCount) {}

    Variable addVariable();
    std::size_t variableCount() const { return columns_.size(); }

    Row addRow(LinearExpression expression);
    const LinearExpression& operator[](Row row) const { return rows_[row]; }
    /// In ascending order.
    const std::vector<Row>& rowsWith(Variable variable) const { return columns_[variable]; }

    /// target += factor × source
    void addMultiple(Row target, double factor, Row source);

    /// Scales the row until the variable's coefficient is −1, so that the rest of the row is the variable's value,
    /// and substitutes that value in all other rows.
    void pivot(Row row, Variable variable);

    /// Leaves the row empty.
    LinearExpression take(Row row);

    void fixAtZero(Variable variable);

private:
    void noteInColumn(Variable variable, Row row, bool isPresent);

    std::vector<LinearExpression> rows_;
    std::vector<std::vector<Row>> columns_;
};

} // namespace platform::layout
