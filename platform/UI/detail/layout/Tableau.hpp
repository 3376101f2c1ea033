#pragma once

#include "platform/UI/detail/layout/DenseExpression.hpp"
#include "platform/UI/detail/layout/InlineList.hpp"
#include "platform/UI/detail/layout/LinearExpression.hpp"
#include "platform/UI/detail/layout/NodePool.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace platform::layout {

/// Sparse linear equations, each of the form `expression = 0`. An operation costs as much as the terms it touches.
/// Its terms live in memory of its own, which keeps those of a large system close together and is given back at once.
class Tableau {
public:
    /// A tableau has far fewer rows than four billion, and a column with a narrower number keeps more of them inside.
    using Row = std::uint32_t;

    /// With room for as many rows and variables in all, so that the tableau's lists are not moved as it grows.
    Tableau(std::size_t variableCount, std::size_t rowCapacity, std::size_t variableCapacity);
    Tableau(const Tableau&) = delete;
    Tableau& operator=(const Tableau&) = delete;
    ~Tableau() { memory_.stopReusing(); }

    Variable addVariable();
    std::size_t variableCount() const { return columns_.size(); }

    Row addRow(const LinearExpression& expression);
    /// Keeps the expression's terms where they are, in the memory that they came from.
    Row addRow(LinearExpression&& expression);
    /// A row that was set aside reads as it was left.
    const LinearExpression& operator[](Row row) const { return rows_[row]; }
    /// In ascending order.
    std::span<const Row> rowsWith(Variable variable) const { return columns_[variable].values(); }

    /// row += coefficient × variable
    void addTerm(Row row, Variable variable, double coefficient);

    /// target += factor × source
    void addMultiple(Row target, double factor, Row source);

    /// Scales the row until the variable's coefficient is −1, so that the rest of the row is the variable's value,
    /// and substitutes that value in all other rows.
    void pivot(Row row, Variable variable);

    /// Takes the row out of the system: no column lists it any more and no operation changes it, so that it can be
    /// read where it is, and changed only by the caller, for as long as the tableau lives.
    LinearExpression& setAside(Row row);

    /// The sum that is being minimised. Pivots substitute in it as in the rows, but no column lists it: it has most of
    /// the variables, and lasts for one priority only.
    const DenseExpression& objective() const { return objective_; }
    /// objective += coefficient × variable
    void addToObjective(Variable variable, double coefficient) { objective_.add(variable, coefficient); }
    /// objective += factor × source
    void addToObjective(double factor, Row source);
    /// Fixes each variable of the objective at zero, in the order of the variables, and leaves it empty.
    void fixObjectiveAtZero() {
        objective_.take([this](const Term& term) { fixAtZero(term.variable); });
    }

private:
    void fixAtZero(Variable variable);
    void noteInColumn(Variable variable, Row row, bool isPresent);

    /// The rows that have the variable. Most variables are in a few rows, which it keeps inside itself, so that reading
    /// one costs no further miss.
    using Column = InlineList<Row, 4>;

    NodePool memory_;
    std::vector<LinearExpression> rows_;
    std::vector<Column> columns_;
    DenseExpression objective_;
};

} // namespace platform::layout
