#include "platform/UI/detail/layout/RadixSort.hpp"

#include <gmock/gmock.h>

#include <random>

namespace platform::layout {
namespace {

struct Keyed {
    std::uint64_t key;
    int order;

    bool operator==(const Keyed&) const = default;
};

/// Few values and many; keys close together, spread over all 64 bits, and repeated.
TEST(RadixSort, SortsByTheKeyAndLosesNoValue) {
    std::mt19937_64 random(11);
    struct Case {
        std::size_t count;
        std::uint64_t base;
        std::uint64_t spread;
    };
    for (const auto& [count, base, spread] :
         {Case{10, 0, 100}, Case{5000, 1'000'000, 12'000}, Case{5000, 0, ~std::uint64_t{0}}, Case{5000, 42, 40},
          Case{3000, ~std::uint64_t{0} - 70'000, 70'000}, Case{700, 9, 0}}) {
        std::vector<Keyed> values;
        for (std::size_t index = 0; index < count; ++index) {
            const std::uint64_t offset = spread == ~std::uint64_t{0} ? random() : random() % (spread + 1);
            values.push_back({base + offset, static_cast<int>(index)});
        }
        const std::vector<Keyed> original = values;
        radixSort(values, &Keyed::key);
        EXPECT_TRUE(std::ranges::is_sorted(values, {}, &Keyed::key))
            << count << " keys from " << base << " over " << spread;
        EXPECT_TRUE(std::ranges::is_permutation(values, original));
    }
}

} // namespace
} // namespace platform::layout
