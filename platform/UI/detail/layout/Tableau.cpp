/*
 * Keeps each equation as a row of terms, and for each variable a column of the rows that have it,
 * so that a pivot visits just the rows it changes. A change to a row's terms must reach the
 * columns too, mostly through `noteInColumn`: a row missing from a column would be left out of
 * later pivots. The objective is in no column, so `pivot` substitutes in it separately.
 */
#include "platform/UI/detail/layout/Tableau.hpp"

#include <algorithm>
#include <utility>

namespace platform::layout {

Tableau::Tableau(std::size_t variableCount, std::size_t rowCapacity, std::size_t variableCapacity) {
    rows_.reserve(rowCapacity);
    columns_.reserve(std::max(variableCount, variableCapacity));
    columns_.resize(variableCount);
}

Variable Tableau::addVariable() {
    columns_.emplace_back();
    return columns_.size() - 1;
}

Tableau::Row Tableau::addRow(const LinearExpression& expression) {
    return addRow(LinearExpression(expression, &memory_));
}

// The new row has the highest number so far, so appending it keeps each column ascending, as the
// search in `noteInColumn` needs.
Tableau::Row Tableau::addRow(LinearExpression&& expression) {
    const auto row = static_cast<Row>(rows_.size());
    for (const auto& [variable, coefficient] : expression.terms()) {
        columns_[variable].push_back(row);
    }
    rows_.push_back(std::move(expression));
    return row;
}

void Tableau::addTerm(Row row, Variable variable, double coefficient) {
    noteInColumn(variable, row, rows_[row].add(variable, coefficient));
}

void Tableau::addMultiple(Row target, double factor, Row source) {
    rows_[target].constant += factor * rows_[source].constant;
    for (const auto& [variable, coefficient] : rows_[source].terms()) {
        noteInColumn(variable, target, rows_[target].add(variable, factor * coefficient));
    }
}

// The coefficient must not be zero. For x in 2x + 4y − 6 = 0, dividing by −2 gives −x − 2y + 3 =
// 0; a row with 5x then gets five times that, and its x cancels.
void Tableau::pivot(Row row, Variable variable) {
    LinearExpression& expression = rows_[row];
    expression.divideBy(-expression.coefficient(variable));
    // Taken out first, since `addMultiple` edits columns while the loop reads this one.
    const Column others = std::exchange(columns_[variable], {});
    columns_[variable].push_back(row);
    for (const Row other : others) {
        if (other != row) {
            addMultiple(other, rows_[other].coefficient(variable), row);
        }
    }
    if (const double coefficient = objective_.coefficient(variable); coefficient != 0) {
        addToObjective(coefficient, row);
    }
}

LinearExpression& Tableau::setAside(Row row) {
    for (const auto& [variable, coefficient] : rows_[row].terms()) {
        noteInColumn(variable, row, false);
    }
    return rows_[row];
}

void Tableau::fixAtZero(Variable variable) {
    for (const Row row : columns_[variable]) {
        rows_[row].remove(variable);
    }
    columns_[variable].clear();
}

// The source's constant is left out: it shifts the sum, but not where it is least.
void Tableau::addToObjective(double factor, Row source) {
    for (const auto& [variable, coefficient] : rows_[source].terms()) {
        objective_.add(variable, factor * coefficient);
    }
}

void Tableau::noteInColumn(Variable variable, Row row, bool isPresent) {
    Column& column = columns_[variable];
    const std::span<const Row> rows = column.values();
    const auto position = static_cast<std::size_t>(std::ranges::lower_bound(rows, row) - rows.begin());
    const bool wasPresent = position != rows.size() && rows[position] == row;
    if (isPresent && !wasPresent) {
        column.insert(position, row);
    } else if (wasPresent && !isPresent) {
        column.erase(position);
    }
}

} // namespace platform::layout
