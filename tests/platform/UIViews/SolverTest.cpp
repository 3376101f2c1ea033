#include "platform/UI/detail/layout/Solver.hpp"

#include <gmock/gmock.h>

#include <random>

namespace platform::layout {
namespace {

using enum NSLayoutConstraint::Relation;
using Relation = NSLayoutConstraint::Relation;
using Constraints = std::vector<LinearConstraint>;

/// a·x + b·y (≤, =, ≥) c
LinearConstraint row(double a, double b, Relation relation, double c, UILayoutPriority priority = 1000) {
    LinearConstraint constraint{LinearExpression(-c), relation, priority};
    constraint.expression.add(0, a);
    constraint.expression.add(1, b);
    return constraint;
}

TEST(Solver, SolvesWorkedCases) {
    struct Case {
        const char* name;
        Constraints constraints;
        std::vector<double> values;
        std::set<std::size_t> dropped;
    };
    const std::vector<Case> cases{
        {"two equations", {row(1, 1, equal, 10), row(2, -1, equal, 2)}, {4, 6}},
        {"negative values", {row(1, 0, equal, -5), row(3, -1, equal, 0)}, {-5, -15}},
        {"a redundant equation", {row(1, 1, equal, 10), row(2, 2, equal, 20), row(1, 0, equal, 1)}, {1, 9}},
        {"a wish stops at a bound", {row(1, 0, lessThanOrEqual, 80), row(1, 0, equal, 100, 999)}, {80, 0}},
        {"a slack bound is idle", {row(1, 0, greaterThanOrEqual, 80), row(1, 0, equal, 100, 1)}, {100, 0}},
        {"the weaker wish yields",
         {row(1, 1, equal, 100), row(1, 0, equal, 70, 250), row(0, 1, equal, 70, 251)},
         {30, 70}},
        {"weak wishes do not add up",
         {row(1, 0, equal, 9, 499), row(1, 0, equal, 9, 499), row(1000, 0, equal, 9000, 499), row(1, 0, equal, 1, 500)},
         {1, 0}},
        {"an unmet wish still pulls",
         {row(1, 2, lessThanOrEqual, 14), row(3, -1, greaterThanOrEqual, 0), row(1, -1, lessThanOrEqual, 2),
          row(3, 4, equal, 1000, 500)},
         {6, 4}},
        {"conflicting equations", {row(1, 0, equal, 1), row(1, 0, equal, 2), row(0, 1, equal, 3)}, {1, 3}, {1}},
        {"a conflict through a sum",
         {row(1, 0, equal, 0), row(1, 1, equal, 300), row(0, 1, equal, 100)},
         {0, 300},
         {2}},
        {"a bound against an equation", {row(1, 0, equal, 1), row(1, 0, greaterThanOrEqual, 2)}, {1, 0}, {1}},
        {"conflicting bounds keep one",
         {row(1, 0, lessThanOrEqual, 100), row(1, 0, greaterThanOrEqual, 200), row(1, 0, equal, 150, 1)},
         {100, 0},
         {1}},
    };
    for (const Case& worked : cases) {
        const Solution solution = solve(2, worked.constraints);
        EXPECT_THAT(solution.values, testing::Pointwise(testing::DoubleNear(1e-9), worked.values)) << worked.name;
        EXPECT_EQ(solution.dropped, worked.dropped) << worked.name;
    }
}

using Point = std::array<double, 2>;

/// The total error of each priority, strongest first, rounded so that equally good points compare equal.
std::vector<long> errorsAt(Point point, const Constraints& constraints, const std::set<std::size_t>& dropped) {
    std::map<UILayoutPriority, double, std::greater<>> sums{{UILayoutPriorityRequired, 0}};
    for (std::size_t position = 0; position < constraints.size(); ++position) {
        const auto& [expression, relation, priority] = constraints[position];
        const double value =
            expression.constant + expression.coefficient(0) * point[0] + expression.coefficient(1) * point[1];
        const bool holds = dropped.contains(position) || (relation == lessThanOrEqual && value < 0) ||
                           (relation == greaterThanOrEqual && value > 0);
        sums[priority] += holds ? 0 : std::abs(value);
    }
    std::vector<long> errors;
    errors.reserve(sums.size());
    for (const auto& [priority, sum] : sums) {
        errors.push_back(std::lround(sum * 1e4));
    }
    return errors;
}

/// Where the constraints' lines cross: a best point is always among these.
std::vector<Point> crossings(const Constraints& constraints) {
    std::vector<Point> points;
    for (const auto& [p, pRelation, pPriority] : constraints) {
        for (const auto& [q, qRelation, qPriority] : constraints) {
            if (const double determinant = p.coefficient(0) * q.coefficient(1) - p.coefficient(1) * q.coefficient(0);
                determinant > 0) {
                points.push_back({(p.coefficient(1) * q.constant - q.coefficient(1) * p.constant) / determinant,
                                  (q.coefficient(0) * p.constant - p.coefficient(0) * q.constant) / determinant});
            }
        }
    }
    return points;
}

/// Some point on each line: a set of constraints that can hold has a crossing or, when all are parallel, any such
/// point.
std::vector<Point> candidates(const Constraints& constraints) {
    std::vector<Point> points = crossings(constraints);
    points.push_back({0, 0});
    for (const auto& [expression, relation, priority] : constraints) {
        const double a = expression.coefficient(0);
        const double b = expression.coefficient(1);
        if (const double norm = a * a + b * b; norm > 0) {
            points.push_back({-a * expression.constant / norm, -b * expression.constant / norm});
        }
    }
    return points;
}

/// Whether no point satisfies the required constraints at these positions.
bool conflict(const Constraints& constraints, const std::set<std::size_t>& positions) {
    std::set<std::size_t> others;
    for (std::size_t position = 0; position < constraints.size(); ++position) {
        if (!positions.contains(position)) {
            others.insert(position);
        }
    }
    return std::ranges::all_of(candidates(constraints),
                               [&](const Point& point) { return errorsAt(point, constraints, others).front() > 0; });
}

TEST(Solver, IsNeverBeatenByAnExhaustiveSearch) {
    std::mt19937 random(1);
    const auto between = [&](int least, int most) { return std::uniform_int_distribution(least, most)(random); };
    for (int trial = 0; trial < 1000; ++trial) {
        Constraints constraints;
        for (int count = between(2, 9); count > 0; --count) {
            constraints.push_back(row(between(-3, 3), between(-3, 3), static_cast<Relation>(between(0, 2)),
                                      between(-9, 9), static_cast<UILayoutPriority>(250 * between(1, 4))));
        }
        const Solution solution = solve(2, constraints);
        const auto errors = errorsAt({solution.values[0], solution.values[1]}, constraints, solution.dropped);
        ASSERT_EQ(errors.front(), 0) << "trial " << trial;
        for (const Point& point : crossings(constraints)) {
            ASSERT_LE(errors, errorsAt(point, constraints, solution.dropped)) << "trial " << trial;
        }
        // Each dropped constraint conflicts with the required ones before it that are kept.
        std::set<std::size_t> kept;
        for (std::size_t position = 0; position < constraints.size(); ++position) {
            if (solution.dropped.contains(position)) {
                kept.insert(position);
                ASSERT_TRUE(conflict(constraints, kept)) << "trial " << trial << ", dropped " << position;
                kept.erase(position);
            } else if (constraints[position].priority == UILayoutPriorityRequired) {
                kept.insert(position);
            }
        }
    }
}

} // namespace
} // namespace platform::layout
