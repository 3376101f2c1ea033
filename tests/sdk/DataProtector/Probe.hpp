#pragma once

#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"

#include <gtest/gtest.h>

#include <source_location>
#include <vector>

namespace vosket::probe {

/// Guards nothing, and notes the side of every hold.
struct RecordingLock {
    void v_read(FunctionRef<void()> block) { record(LockSide::read, block); }
    void v_write_sync(FunctionRef<void()> block) { record(LockSide::write, block); }
    void v_withCriticalSection(FunctionRef<void()> block) { record(LockSide::criticalSection, block); }

    void record(LockSide side, FunctionRef<void()> block) {
        holds.push_back(side);
        block();
    }

    std::vector<LockSide> holds;
};

/// A box for one operation. When it goes, it checks that the operation was one hold on the given side, and what it
/// left.
template <class Ward>
class Probe {
public:
    Probe(LockSide side, const Ward& before, const Ward& after, std::source_location row)
        : side_(side), box_(before, lock_), after_(after), row_(row) {}

    ~Probe() {
        const testing::ScopedTrace trace(row_.file_name(), static_cast<int>(row_.line()), "this case");
        EXPECT_EQ(lock_->holds, std::vector{side_});
        if constexpr (std::equality_comparable<Ward>) {
            EXPECT_EQ(box_.access(), after_);
        }
    }

    VDataProtector<Ward>& operator*() { return box_; }
    VDataProtector<Ward>* operator->() { return &box_; }

private:
    LockSide side_;
    std::shared_ptr<RecordingLock> lock_ = std::make_shared<RecordingLock>();
    VDataProtector<Ward> box_;
    Ward after_;
    std::source_location row_;
};

template <class Ward>
Probe<Ward> reads(const Ward& ward, std::source_location row = std::source_location::current()) {
    return {LockSide::read, ward, ward, row};
}

template <class Ward>
Probe<Ward> entersCriticalSection(const Ward& ward, std::source_location row = std::source_location::current()) {
    return {LockSide::criticalSection, ward, ward, row};
}

/// The write side, with the ward left as it was.
template <class Ward>
Probe<Ward> excludes(const Ward& ward, std::source_location row = std::source_location::current()) {
    return {LockSide::write, ward, ward, row};
}

template <class Ward>
Probe<Ward> writes(const Ward& before, const std::type_identity_t<Ward>& after,
                   std::source_location row = std::source_location::current()) {
    return {LockSide::write, before, after, row};
}

} // namespace vosket::probe
