#include "platform/UI/detail/layout/Simplex.hpp"

#include <algorithm>

namespace platform::layout {

void Simplex::makeBasic(Tableau::Row row, Variable variable) {
    tableau_.pivot(row, variable);
    if (const auto leaving = basicOfRow_.find(row); leaving != basicOfRow_.end()) {
        rowOfBasic_.erase(leaving->second);
    }
    basicOfRow_[row] = variable;
    rowOfBasic_[variable] = row;
}

void Simplex::minimiseSum(std::span<const Variable> variables) {
    const Tableau::Row objective = addObjective(variables);
    minimise(objective);
    for (const auto& [variable, cost] : tableau_.take(objective).terms) {
        tableau_.fixAtZero(variable);
    }
}

double Simplex::valueOf(Variable variable) const {
    const auto basic = rowOfBasic_.find(variable);
    return basic != rowOfBasic_.end() ? tableau_[basic->second].constant : 0;
}

Tableau::Row Simplex::addObjective(std::span<const Variable> variables) {
    LinearExpression sum;
    for (const Variable variable : variables) {
        sum.add(variable, 1);
    }
    const Tableau::Row objective = tableau_.addRow(std::move(sum));
    for (const Variable variable : variables) {
        if (const auto basic = rowOfBasic_.find(variable); basic != rowOfBasic_.end()) {
            tableau_.addMultiple(objective, 1, basic->second);
        }
    }
    return objective;
}

/// The lowest-numbered variable enters and leaves (Bland's rule), so the method cannot cycle. The limit on the pivots
/// is for numbers so extreme that rounding defeats that rule.
void Simplex::minimise(Tableau::Row objective) {
    std::set<Variable> candidates;
    const auto considerVariablesOf = [&](Tableau::Row row) {
        for (const auto& [variable, coefficient] : tableau_[row].terms) {
            if (tableau_[objective].coefficient(variable) < 0) {
                candidates.insert(variable);
            }
        }
    };
    considerVariablesOf(objective);
    for (std::size_t pivotsLeft = 50 * tableau_.variableCount(); !candidates.empty() && pivotsLeft > 0;) {
        const Variable entering = candidates.extract(candidates.begin()).value();
        const bool improves = tableau_[objective].coefficient(entering) < 0;
        if (const auto row = improves ? tightestRow(entering, objective) : std::nullopt) {
            makeBasic(*row, entering);
            considerVariablesOf(*row);
            --pivotsLeft;
        }
    }
}

/// The row whose basic variable is the first to reach zero as the entering variable grows.
std::optional<Tableau::Row> Simplex::tightestRow(Variable entering, Tableau::Row objective) const {
    std::optional<Tableau::Row> tightest;
    std::pair<double, Variable> best;
    for (const Tableau::Row row : tableau_.rowsWith(entering)) {
        const double coefficient = tableau_[row].coefficient(entering);
        if (row == objective || !(coefficient < 0)) {
            continue;
        }
        const std::pair limit(std::max(tableau_[row].constant, 0.0) / -coefficient, basicOfRow_.at(row));
        if (!tightest || limit < best) {
            tightest = row;
            best = limit;
        }
    }
    return tightest;
}

} // namespace platform::layout
