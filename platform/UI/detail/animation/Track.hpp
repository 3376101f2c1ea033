#pragma once

#include "platform/UI/Animation.hpp"

#include <vector>

namespace platform::animation {

/// A stretch of time by `Clock::current()`.
struct Interval {
    TimeInterval begin = 0;
    TimeInterval end = 0;

    bool operator==(const Interval&) const = default;
};

/// `smooth` joins steps that follow each other without a kink, and never overshoots one.
enum class Curve { linear, easeIn, easeOut, easeInOut, smooth };

/// How one number moves over time: from a first value, step by step. It stands still between steps.
class Track {
public:
    Track(double start, Curve curve) : start_(start), curve_(curve) {}

    /// It replaces a step of the same interval.
    void addStep(Interval interval, double target);

    double valueAt(TimeInterval time) const;

private:
    struct Step {
        Interval interval;
        double target = 0;
    };

    double progress(std::size_t step, double fraction) const;
    double slope(std::size_t step) const;
    double speedAtJoint(std::size_t step, std::size_t neighbour) const;

    double start_;
    Curve curve_;
    /// In the order in which they begin.
    std::vector<Step> steps_;
};

} // namespace platform::animation
