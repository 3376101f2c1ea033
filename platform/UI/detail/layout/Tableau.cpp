#include "platform/UI/detail/layout/Tableau.hpp"

#include <algorithm>
#include <utility>

namespace platform::layout {

Variable Tableau::addVariable() {
    columns_.emplace_back();
    return columns_.size() - 1;
}

Tableau::Row Tableau::addRow(LinearExpression expression) {
    const Row row = rows_.size();
    for (const auto& [variable, coefficient] : expression.terms) {
        columns_[variable].push_back(row);
    }
    rows_.push_back(std::move(expression));
    return row;
}

void Tableau::addMultiple(Row target, double factor, Row source) {
    rows_[target].constant += factor * rows_[source].constant;
    for (const auto& [variable, coefficient] : rows_[source].terms) {
        noteInColumn(variable, target, rows_[target].add(variable, factor * coefficient));
    }
}

void Tableau::pivot(Row row, Variable variable) {
    LinearExpression& expression = rows_[row];
    const double divisor = -expression.coefficient(variable);
    expression.constant /= divisor;
    for (auto& [other, coefficient] : expression.terms) {
        coefficient /= divisor;
    }
    for (const Row other : std::exchange(columns_[variable], {row})) {
        if (other != row) {
            addMultiple(other, rows_[other].coefficient(variable), row);
        }
    }
}

LinearExpression Tableau::take(Row row) {
    for (const auto& [variable, coefficient] : rows_[row].terms) {
        noteInColumn(variable, row, false);
    }
    return std::exchange(rows_[row], {});
}

void Tableau::fixAtZero(Variable variable) {
    for (const Row row : std::exchange(columns_[variable], {})) {
        rows_[row].remove(variable);
    }
}

void Tableau::noteInColumn(Variable variable, Row row, bool isPresent) {
    std::vector<Row>& column = columns_[variable];
    const auto position = std::ranges::lower_bound(column, row);
    const bool wasPresent = position != column.end() && *position == row;
    if (isPresent && !wasPresent) {
        column.insert(position, row);
    } else if (wasPresent && !isPresent) {
        column.erase(position);
    }
}

} // namespace platform::layout
