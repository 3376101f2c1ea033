/*
 * Checks the sum of terms and a constant that the layout solver works with, by doing the same to
 * it and to a plain map or to its own copies. The first test runs long random sequences of
 * additions and removals. The second copies and moves expressions within one node pool and between
 * two, then changes the results and the original alike. Terms have no promised order, so they are
 * sorted by variable before whole lists are compared.
 */
#include "platform/UI/detail/layout/LinearExpression.hpp"

#include "platform/UI/detail/layout/NodePool.hpp"

#include <gmock/gmock.h>

#include <array>
#include <map>
#include <random>
#include <utility>

namespace platform::layout {
namespace {

/// Adds and removes terms at random, past the length at which an expression starts to index its terms, and compares it
/// with a map after each step.
TEST(LinearExpression, KeepsItsTermsAsAMapWouldThroughAnyAdditionsAndRemovals) {
    // With 8 variables terms often meet and cancel; with 1000 the expression grows long.
    for (const Variable variableCount : {8U, 64U, 1000U}) {
        std::mt19937 random(static_cast<unsigned>(variableCount));
        std::uniform_int_distribution<Variable> anyVariable(0, variableCount - 1);
        // Small whole numbers add up exactly in a double, so a sum that should cancel is exactly
        // 0.
        std::uniform_int_distribution<int> anyCoefficient(-2, 2);
        LinearExpression expression;
        std::map<Variable, double> expected;
        for (int step = 0; step < 20000; ++step) {
            const Variable variable = anyVariable(random);
            if (step % 7 == 0) {
                // The variable may have no term at this point, and removing it must then change
                // nothing, as with the map.
                expression.remove(variable);
                expected.erase(variable);
            } else {
                const double coefficient = anyCoefficient(random);
                // The result tells whether the variable has a term afterwards: adding -2 to a
                // coefficient of 2 gives false, and so does adding 0 to an absent variable.
                const bool isPresent = expression.add(variable, coefficient);
                if ((expected[variable] += coefficient) == 0) {
                    expected.erase(variable);
                }
                ASSERT_EQ(isPresent, expected.contains(variable)) << "step " << step;
            }
            ASSERT_EQ(expression.size(), expected.size()) << "step " << step;
            if (step % 97 == 0) {
                for (Variable any = 0; any < variableCount; ++any) {
                    const auto term = expected.find(any);
                    ASSERT_EQ(expression.coefficient(any), term != expected.end() ? term->second : 0)
                        << "step " << step;
                }
            }
        }
        expression.sortByVariable();
        std::vector<std::pair<Variable, double>> terms;
        for (const auto& [variable, coefficient] : expression.terms()) {
            terms.emplace_back(variable, coefficient);
        }
        EXPECT_EQ(terms, (std::vector<std::pair<Variable, double>>(expected.begin(), expected.end())));
    }
}

// Takes a copy, so that sorting leaves the order of the caller's terms alone.
std::vector<std::pair<Variable, double>> sortedTerms(LinearExpression expression) {
    expression.sortByVariable();
    std::vector<std::pair<Variable, double>> terms;
    for (const auto& [variable, coefficient] : expression.terms()) {
        terms.emplace_back(variable, coefficient);
    }
    return terms;
}

/// A copy or a move, into the same memory or other memory, has the same terms as the original, and goes on changing
/// like it: short expressions and those long enough to be indexed.
TEST(LinearExpression, ACopyOrAMoveKeepsTheTermsAndChangesLikeTheOriginal) {
    for (const Variable length : {3U, 100U}) {
        // The pools are declared before the expressions, so they are destroyed after the
        // expressions that use them.
        NodePool first;
        NodePool second;
        LinearExpression original(1, &first);
        for (Variable variable = 0; variable < length; ++variable) {
            original.add(3 * variable, static_cast<double>(variable) + 1);
        }
        LinearExpression copied(original, &second);
        LinearExpression assigned(2, &second);
        // The assignment has to replace this term and the constant 2, not add to them.
        assigned.add(1, 1);
        assigned = original;
        LinearExpression source(original, &first);
        LinearExpression moved(std::move(source));
        LinearExpression movedInSameMemory(0, &first);
        movedInSameMemory = LinearExpression(original, &first);
        LinearExpression movedAcross(0, &second);
        movedAcross = LinearExpression(original, &first);
        const std::array all{&original, &copied, &assigned, &moved, &movedInSameMemory, &movedAcross};
        for (LinearExpression* expression : all) {
            EXPECT_EQ(expression->constant, 1) << length;
            EXPECT_EQ(expression->coefficient(3 * (length - 1)), length) << length;
            // For a length of 3 the terms 1, 2 and 3 belong to variables 0, 3 and 6. Variable 9
            // gains 7, variable 0 is removed and variable 3 cancels, which leaves two terms, one
            // fewer than the length.
            expression->add(3 * length, 7);
            expression->remove(0);
            expression->add(3, -2);
        }
        const auto expected = sortedTerms(original);
        EXPECT_EQ(expected.size(), length - 1);
        EXPECT_EQ(original.coefficient(3 * length), 7);
        for (const LinearExpression* expression : all) {
            EXPECT_EQ(sortedTerms(*expression), expected) << length;
            EXPECT_EQ(expression->coefficient(3), 0) << length;
        }
    }
}

} // namespace
} // namespace platform::layout
