#include "platform/UI/detail/layout/Solver.hpp"

#include "platform/Runtime/FunctionRef.hpp"
#include "platform/UI/detail/layout/ShortestFirst.hpp"
#include "platform/UI/detail/layout/Simplex.hpp"

#include <cmath>
#include <map>
#include <numeric>
#include <ranges>
#include <variant>

namespace platform::layout {
namespace {

using Relation = NSLayoutConstraint::Relation;
using Row = Tableau::Row;

bool isRequired(const LinearConstraint& constraint) {
    return constraint.priority >= UILayoutPriorityRequired;
}

/// One attempt at a solution.
///
/// A required equality is a row as it stands. Any other constraint becomes `expression = excess − shortfall`, with two
/// new variables that may not be negative; those of them that violate it are its errors. The caller's variables are
/// substituted away, first by the required equalities, which in most layouts leaves the simplex nothing to do.
class Solver {
public:
    Solver(std::size_t variableCount, std::span<const LinearConstraint> constraints,
           FunctionRef<bool(std::size_t)> isLeftOut)
        : Solver(variableCount, constraints.size()) {
        static const LinearConstraint none;
        for (std::size_t position = 0; position < constraints.size(); ++position) {
            const LinearConstraint& constraint = isLeftOut(position) ? none : constraints[position];
            add(tableau_.addRow(constraint.expression), constraint);
        }
    }

    /// Takes the terms of each constraint as it is made, which saves a copy of each, and keeps them in the memory they
    /// came from.
    Solver(std::size_t variableCount, std::size_t constraintCount, NodePool& memory,
           FunctionRef<LinearConstraint(std::size_t)> make)
        : Solver(variableCount, constraintCount) {
        takenFrom_ = &memory;
        for (std::size_t position = 0; position < constraintCount; ++position) {
            LinearConstraint constraint = make(position);
            add(tableau_.addRow(std::move(constraint.expression)), constraint);
        }
    }

    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    ~Solver() {
        if (takenFrom_ != nullptr) {
            takenFrom_->stopReusing();
        }
    }

    /// Answers the constraints that cannot be satisfied along with the rest.
    std::set<Row> satisfyRequired() {
        substituteWith(Kind::exact);
        substituteWith(Kind::elastic);
        for (Row row = 0; row < entries_.size(); ++row) {
            if (const Entry& entry = entries_[row]; entry.kind == Kind::elastic) {
                simplex_.adopt(row, entry.difference());
            }
        }
        simplex_.minimiseSum(requiredErrors_);
        std::set<Row> violated;
        for (Row row = 0; row < entries_.size(); ++row) {
            if (isViolated(row)) {
                violated.insert(row);
            }
        }
        return violated;
    }

    void satisfyOptional() {
        for (const auto& [priority, errors] : optionalErrors_) {
            simplex_.minimiseSum(errors);
        }
    }

    std::vector<double> values() const {
        std::vector<double> values(unknownCount_);
        for (const auto& [unknown, row] : std::views::reverse(definitions_)) {
            const LinearExpression& expression = tableau_[row];
            double value = expression.constant;
            for (const auto& [variable, coefficient] : expression.terms()) {
                value += coefficient * (variable < unknownCount_ ? values[variable] : simplex_.valueOf(variable));
            }
            values[unknown] = value;
        }
        return values;
    }

private:
    enum class Kind : std::uint8_t { exact, elastic, substituted };

    /// What is known of the row at the same position. There is one for each constraint, so it keeps its variables in 32
    /// bits, as the simplex does, and of its difference only the excess, which the shortfall follows.
    class Entry {
    public:
        Entry() = default;
        Entry(Simplex::Difference difference, std::optional<Variable> requiredError)
            : kind(Kind::elastic), requiredError_(!requiredError                        ? Error::none
                                                  : *requiredError == difference.excess ? Error::excess
                                                                                        : Error::shortfall),
              excess_(static_cast<std::uint32_t>(difference.excess)) {}

        Kind kind = Kind::exact;

        Simplex::Difference difference() const { return {excess_, excess_ + Variable{1}}; }
        /// For a required inequality, the half of its difference that violates it.
        std::optional<Variable> requiredError() const {
            if (requiredError_ == Error::none) {
                return std::nullopt;
            }
            return requiredError_ == Error::excess ? excess_ : excess_ + Variable{1};
        }

    private:
        enum class Error : std::uint8_t { none, excess, shortfall };

        // Beside `kind`, which keeps an entry in 8 bytes.
        Error requiredError_ = Error::none;
        std::uint32_t excess_ = 0;
    };
    static_assert(sizeof(Entry) == 8);

    /// The unknown is what the row, set aside, adds up to.
    struct Definition {
        std::uint32_t unknown;
        Row row;
    };

    // A constraint is a row, and may add two variables.
    Solver(std::size_t variableCount, std::size_t constraintCount)
        : unknownCount_(variableCount), tableau_(variableCount, constraintCount, variableCount + 2 * constraintCount),
          simplex_(tableau_) {
        simplex_.reserve(constraintCount, variableCount + 2 * constraintCount);
        entries_.reserve(constraintCount);
        definitions_.reserve(variableCount);
    }

    /// Notes what kind of row the constraint's expression became.
    void add(Row row, const LinearConstraint& constraint) {
        const bool isRequired = layout::isRequired(constraint);
        Entry& entry = entries_.emplace_back();
        if (!isRequired || constraint.relation != Relation::equal) {
            const Simplex::Difference difference = simplex_.addDifference();
            const auto [excess, shortfall] = difference;
            tableau_.addTerm(row, excess, -1);
            tableau_.addTerm(row, shortfall, 1);
            auto& errors = isRequired ? requiredErrors_ : optionalErrors_[constraint.priority];
            if (constraint.relation != Relation::greaterThanOrEqual) {
                errors.push_back(static_cast<Simplex::StoredVariable>(excess));
            }
            if (constraint.relation != Relation::lessThanOrEqual) {
                errors.push_back(static_cast<Simplex::StoredVariable>(shortfall));
            }
            entry = Entry(difference, isRequired ? std::optional(errors.back()) : std::nullopt);
        }
    }

    /// Spends the rows of a kind on defining the caller's variables. Taking the shortest row first, and its rarest
    /// variable, keeps the rows short: a chain of n views costs n steps, where the order given could cost n².
    void substituteWith(Kind kind) {
        ShortestFirst shortestFirst;
        const auto offer = [&](Row row) {
            if (entries_[row].kind == kind) {
                shortestFirst.push(tableau_[row].size(), row);
            }
        };
        for (Row row = 0; row < entries_.size(); ++row) {
            offer(row);
        }
        std::vector<Row> changed;
        while (const auto candidate = shortestFirst.pop()) {
            const auto [length, row] = *candidate;
            const bool isCurrent = entries_[row].kind == kind && length == tableau_[row].size();
            if (const auto unknown = isCurrent ? rarestUnknown(row) : std::nullopt) {
                const std::span<const Row> rows = tableau_.rowsWith(*unknown);
                changed.assign(rows.begin(), rows.end());
                define(*unknown, row);
                std::ranges::for_each(changed, offer);
            }
        }
    }

    /// Of those that are as rare, the first.
    std::optional<Variable> rarestUnknown(Row row) const {
        std::optional<Variable> rarest;
        const auto rarity = [this](Variable variable) {
            return std::pair(tableau_.rowsWith(variable).size(), variable);
        };
        for (const auto& [variable, coefficient] : tableau_[row].terms()) {
            if (variable < unknownCount_ && (!rarest || rarity(variable) < rarity(*rarest))) {
                rarest = variable;
            }
        }
        return rarest;
    }

    void define(Variable unknown, Row row) {
        tableau_.pivot(row, unknown);
        LinearExpression& expression = tableau_.setAside(row);
        expression.remove(unknown);
        expression.sortByVariable();
        definitions_.push_back({static_cast<std::uint32_t>(unknown), row});
        entries_[row].kind = Kind::substituted;
    }

    bool isViolated(Row row) const {
        const Entry& entry = entries_[row];
        if (entry.kind == Kind::exact) {
            return std::abs(tableau_[row].constant) > tolerance;
        }
        const std::optional<Variable> error = entry.requiredError();
        return error && simplex_.valueOf(*error) > tolerance;
    }

    /// Where the terms that were taken live, which nobody wants once the solver ends.
    NodePool* takenFrom_ = nullptr;
    std::size_t unknownCount_;
    Tableau tableau_;
    Simplex simplex_;
    std::vector<Entry> entries_;
    /// A definition uses only unknowns that were defined after it, or never.
    std::vector<Definition> definitions_;
    std::vector<Simplex::StoredVariable> requiredErrors_;
    std::map<UILayoutPriority, std::vector<Simplex::StoredVariable>, std::greater<>> optionalErrors_;
};

/// The first required constraint that cannot hold along with the required ones before it, less those dropped, where
/// all before `low` can. Whether the ones up to a position can hold changes only once along the list, from yes to no,
/// so halving the range finds it; the others stay in, for they never make the required ones fail.
std::size_t firstDisagreeing(std::size_t variableCount, std::span<const LinearConstraint> constraints,
                             const std::set<std::size_t>& dropped, std::size_t low) {
    std::size_t high = constraints.size() - 1;
    while (low < high) {
        const std::size_t middle = std::midpoint(low, high);
        Solver trial(variableCount, constraints, [&](std::size_t position) {
            return dropped.contains(position) || (position > middle && isRequired(constraints[position]));
        });
        if (const std::set<Row> violated = trial.satisfyRequired(); violated.empty()) {
            low = middle + 1;
        } else {
            // All that the trial satisfied can hold together.
            high = middle;
            low = std::max<std::size_t>(low, *violated.begin());
        }
    }
    return high;
}

/// Each required constraint is kept if it can hold along with those kept before it, which the first try with all of
/// them found to fail. So only as many are dropped as the conflicts need, the later ones.
Solution dropConflicts(std::size_t variableCount, std::span<const LinearConstraint> constraints,
                       std::set<Row> violated) {
    std::set<std::size_t> dropped;
    for (std::size_t agreeing = 0;;) {
        const std::size_t culprit =
            firstDisagreeing(variableCount, constraints, dropped, std::max<std::size_t>(agreeing, *violated.begin()));
        dropped.insert(culprit);
        agreeing = culprit + 1;
        Solver solver(variableCount, constraints, [&](std::size_t position) { return dropped.contains(position); });
        violated = solver.satisfyRequired();
        if (violated.empty()) {
            solver.satisfyOptional();
            return {solver.values(), std::move(dropped)};
        }
    }
}

/// The solution, when the try can keep all required constraints; or else those it violates.
std::variant<Solution, std::set<Row>> tryAll(Solver&& solver) {
    std::set<Row> violated = solver.satisfyRequired();
    if (!violated.empty()) {
        return violated;
    }
    solver.satisfyOptional();
    return Solution{solver.values(), {}};
}

} // namespace

/// A layout without conflicts is solved once.
Solution solve(std::size_t variableCount, std::span<const LinearConstraint> constraints) {
    auto tried = tryAll(Solver(variableCount, constraints, [](std::size_t) { return false; }));
    if (Solution* solution = std::get_if<Solution>(&tried)) {
        return std::move(*solution);
    }
    return dropConflicts(variableCount, constraints, std::get<std::set<Row>>(std::move(tried)));
}

/// The first try is over before the others begin, which need all the constraints at once.
Solution solve(std::size_t variableCount, std::size_t constraintCount, NodePool& memory,
               FunctionRef<LinearConstraint(std::size_t)> make) {
    auto tried = tryAll(Solver(variableCount, constraintCount, memory, make));
    if (Solution* solution = std::get_if<Solution>(&tried)) {
        return std::move(*solution);
    }
    std::vector<LinearConstraint> constraints;
    constraints.reserve(constraintCount);
    for (std::size_t position = 0; position < constraintCount; ++position) {
        constraints.push_back(make(position));
    }
    return dropConflicts(variableCount, constraints, std::get<std::set<Row>>(std::move(tried)));
}

} // namespace platform::layout
