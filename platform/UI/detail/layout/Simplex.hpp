#pragma once

#include "platform/UI/detail/layout/Tableau.hpp"

#include <cstdint>
#include <optional>
#include <span>

namespace platform::layout {

/// The simplex method, on rows whose variables may not be negative. Each such row has one basic variable, which no
/// other row has and whose value is the row's constant. All other variables are zero.
class Simplex {
public:
    /// A variable as the lists of a system keep it, which has far fewer than four billion.
    using StoredVariable = std::uint32_t;

    /// Two variables that only ever appear as `excess − shortfall`, which can thus take any value.
    struct Difference {
        Variable excess = 0;
        Variable shortfall = 0;
    };

    explicit Simplex(Tableau& tableau) : tableau_(tableau) {}

    /// Makes room for as many rows and variables in all; the tableau makes its own.
    void reserve(std::size_t rowCount, std::size_t variableCount);

    /// The shortfall is the variable right after the excess.
    Difference addDifference();

    /// Takes charge of a row of the form `expression = excess − shortfall`. No other row may have these two.
    void adopt(Tableau::Row row, Difference difference);

    /// Makes the sum of the variables as small as it can be, and keeps it so: a later call only chooses among the
    /// solutions that are best for this one.
    void minimiseSum(std::span<const StoredVariable> variables);

    double valueOf(Variable variable) const;

private:
    using Row = Tableau::Row;

    /// There is one for each variable, so it keeps its row in 32 bits, as the tableau does.
    class Column {
    public:
        std::optional<Row> basicIn() const { return basicIn_ != notBasic ? std::optional(basicIn_) : std::nullopt; }
        void setBasicIn(std::optional<Row> row) { basicIn_ = row.value_or(notBasic); }

    private:
        static constexpr Row notBasic = UINT32_MAX;

        Row basicIn_ = notBasic;
    };

    /// The value of an entering variable at which a row's basic variable reaches zero.
    struct Limit {
        double value;
        Variable basic;
        Row row;

        auto operator<=>(const Limit&) const = default;
    };

    /// The other half of the variable's difference; variable 0 for one in none.
    Variable twinOf(Variable variable) const;
    void makeBasic(Row row, Variable variable);
    void setObjective(std::span<const StoredVariable> variables);
    void minimise();
    std::vector<Limit> limitsOf(Variable entering) const;
    std::vector<Limit> limitsToReach(Variable entering) const;

    Tableau& tableau_;
    /// The excess of the first difference. Each variable after it is in a difference, the shortfall right after the
    /// excess, for only differences add variables to the tableau.
    std::optional<Variable> firstDifference_;
    /// By variable.
    std::vector<Column> columns_;
    /// By row.
    std::vector<StoredVariable> basicOf_;
};

} // namespace platform::layout
