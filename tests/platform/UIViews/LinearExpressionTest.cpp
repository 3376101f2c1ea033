#include "platform/UI/detail/layout/LinearExpression.hpp"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace platform::layout {
namespace {

/// Adds and removes terms at random, past the length at which an expression starts to index its terms, and compares it
/// with a map after each step.
TEST(LinearExpression, KeepsItsTermsAsAMapWouldThroughAnyAdditionsAndRemovals) {
    for (const Variable variableCount : {8U, 64U, 1000U}) {
        std::mt19937 random(static_cast<unsigned>(variableCount));
        std::uniform_int_distribution<Variable> anyVariable(0, variableCount - 1);
        std::uniform_int_distribution<int> anyCoefficient(-2, 2);
        LinearExpression expression;
        std::map<Variable, double> expected;
        for (int step = 0; step < 20000; ++step) {
            const Variable variable = anyVariable(random);
            if (step % 7 == 0) {
                expression.remove(variable);
                expected.erase(variable);
            } else {
                const double coefficient = anyCoefficient(random);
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

} // namespace
} // namespace platform::layout
