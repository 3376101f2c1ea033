#pragma once

#include "platform/UI/detail/layout/Tableau.hpp"

#include <optional>
#include <span>

namespace platform::layout {

/// The simplex method, on rows whose variables may not be negative. Each such row has one basic variable, which no
/// other row has and whose value is the row's constant. All other variables are zero.
class Simplex {
public:
    explicit Simplex(Tableau& tableau) : tableau_(tableau) {}

    void makeBasic(Tableau::Row row, Variable variable);

    /// Makes the sum of the variables as small as it can be, and keeps it so: a later call only chooses among the
    /// solutions that are best for this one.
    void minimiseSum(std::span<const Variable> variables);

    double valueOf(Variable variable) const;

private:
    Tableau::Row addObjective(std::span<const Variable> variables);
    void minimise(Tableau::Row objective);
    std::optional<Tableau::Row> tightestRow(Variable entering, Tableau::Row objective) const;

    Tableau& tableau_;
    std::map<Tableau::Row, Variable> basicOfRow_;
    std::map<Variable, Tableau::Row> rowOfBasic_;
};

} // namespace platform::layout
