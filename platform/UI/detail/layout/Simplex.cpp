#include "platform/UI/detail/layout/Simplex.hpp"

#include <algorithm>
#include <functional>
#include <queue>
#include <vector>

namespace platform::layout {
namespace {

/// Variables that may enter, each once, the lowest first.
class Candidates {
public:
    explicit Candidates(std::size_t variableCount) : isListed_(variableCount) {}

    bool empty() const { return lowestFirst_.empty(); }

    void add(Variable variable) {
        if (!isListed_[variable]) {
            isListed_[variable] = true;
            lowestFirst_.push(variable);
        }
    }

    Variable takeLowest() {
        const Variable lowest = lowestFirst_.top();
        lowestFirst_.pop();
        isListed_[lowest] = false;
        return lowest;
    }

private:
    std::priority_queue<Variable, std::vector<Variable>, std::greater<>> lowestFirst_;
    /// By variable.
    std::vector<bool> isListed_;
};

} // namespace

void Simplex::reserve(std::size_t rowCount, std::size_t variableCount) {
    columns_.reserve(variableCount);
    basicOf_.reserve(rowCount);
}

Simplex::Difference Simplex::addDifference() {
    const Difference difference{tableau_.addVariable(), tableau_.addVariable()};
    columns_.resize(tableau_.variableCount());
    if (!firstDifference_) {
        firstDifference_ = difference.excess;
    }
    return difference;
}

void Simplex::adopt(Row row, Difference difference) {
    basicOf_.resize(std::max<std::size_t>(basicOf_.size(), row + 1));
    makeBasic(row, tableau_[row].constant >= 0 ? difference.excess : difference.shortfall);
}

void Simplex::minimiseSum(std::span<const StoredVariable> variables) {
    setObjective(variables);
    minimise();
    tableau_.fixObjectiveAtZero();
}

double Simplex::valueOf(Variable variable) const {
    const auto row = columns_[variable].basicIn();
    return row ? tableau_[*row].constant : 0;
}

Variable Simplex::twinOf(Variable variable) const {
    if (!firstDifference_ || variable < *firstDifference_) {
        return 0;
    }
    return ((variable - *firstDifference_) ^ 1U) + *firstDifference_;
}

void Simplex::makeBasic(Row row, Variable variable) {
    tableau_.pivot(row, variable);
    columns_[variable].setBasicIn(row);
    basicOf_[row] = static_cast<StoredVariable>(variable);
}

void Simplex::setObjective(std::span<const StoredVariable> variables) {
    for (const Variable variable : variables) {
        tableau_.addToObjective(variable, 1);
    }
    for (const Variable variable : variables) {
        if (const auto row = columns_[variable].basicIn()) {
            tableau_.addToObjective(1, *row);
        }
    }
}

/// The lowest-numbered variable enters and, in a step that gains nothing, leaves (Bland's rule), so the method cannot
/// cycle. The limit on the steps is for numbers so extreme that rounding defeats that rule.
void Simplex::minimise() {
    const DenseExpression& objective = tableau_.objective();
    Candidates candidates(tableau_.variableCount());
    const auto considerVariablesOf = [&](const auto& expression) {
        for (const auto& [variable, coefficient] : expression.terms()) {
            if (objective.coefficient(variable) < 0) {
                candidates.add(variable);
            }
        }
    };
    considerVariablesOf(objective);
    for (std::size_t stepsLeft = 50 * tableau_.variableCount(); !candidates.empty() && stepsLeft > 0;) {
        const Variable entering = candidates.takeLowest();
        if (objective.coefficient(entering) >= 0) {
            continue;
        }
        const std::vector<Limit> limits = limitsToReach(entering);
        for (const Limit& limit : limits) {
            columns_[limit.basic].setBasicIn(std::nullopt);
            makeBasic(limit.row, &limit == &limits.back() ? entering : twinOf(limit.basic));
            considerVariablesOf(tableau_[limit.row]);
        }
        --stepsLeft;
    }
}

/// Nearest first.
std::vector<Simplex::Limit> Simplex::limitsOf(Variable entering) const {
    std::vector<Limit> limits;
    for (const Row row : tableau_.rowsWith(entering)) {
        if (const double coefficient = tableau_[row].coefficient(entering); coefficient < 0) {
            limits.push_back({std::max(0.0, tableau_[row].constant / -coefficient), basicOf_[row], row});
        }
    }
    std::ranges::sort(limits);
    return limits;
}

/// The entering variable stops at the last of these. It passes the others, where the twin of the basic variable takes
/// over, for as long as the objective still falls. That changes one row each, whereas a stop changes all that have the
/// variable: a container finds the widest of a thousand rows in one step.
std::vector<Simplex::Limit> Simplex::limitsToReach(Variable entering) const {
    const DenseExpression& objective = tableau_.objective();
    std::vector<Limit> limits = limitsOf(entering);
    double slope = objective.coefficient(entering);
    const auto stop = std::ranges::find_if(limits, [&](const Limit& limit) {
        const Variable twin = twinOf(limit.basic);
        const bool isTwinFixed = tableau_[limit.row].coefficient(twin) == 0;
        slope -= objective.coefficient(twin) * tableau_[limit.row].coefficient(entering);
        return isTwinFixed || slope > -epsilon;
    });
    if (stop != limits.end()) {
        limits.erase((stop->value > epsilon ? stop : limits.begin()) + 1, limits.end());
    }
    return limits;
}

} // namespace platform::layout
