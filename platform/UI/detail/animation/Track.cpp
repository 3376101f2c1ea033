/*
 * Computes an animated number at a given time from a start value and a list of timed steps.
 * `valueAt` goes through the steps in order, and `progress` bends the passage through one of them
 * by the curve, for which `smooth` also looks at the neighbouring steps.
 */
#include "platform/UI/detail/animation/Track.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::animation {
namespace {

/// The cubic from 0 to 1 that leaves and arrives at the given speeds.
double hermite(double t, double startSpeed, double endSpeed) {
    // Speeds of 1 at both ends give the straight line t, and speeds of 0 a standing start and
    // stop.
    return t * t * (3 - 2 * t) + startSpeed * t * (1 - t) * (1 - t) - endSpeed * t * t * (1 - t);
}

} // namespace

void Track::addStep(Interval interval, double target) {
    std::erase_if(steps_, [&](const Step& step) { return step.interval == interval; });
    // A step with an equal begin stays ahead of the new one.
    const auto later =
        std::ranges::find_if(steps_, [&](const Step& step) { return step.interval.begin > interval.begin; });
    steps_.insert(later, {interval, target});
}

double Track::valueAt(TimeInterval time) const {
    double value = start_;
    for (std::size_t step = 0; step < steps_.size(); ++step) {
        const auto& [interval, target] = steps_[step];
        if (time >= interval.end) {
            // A step without length ends here as soon as it begins, so the division below never
            // meets a zero divisor.
            value = target;
        } else if (time > interval.begin) {
            value = std::lerp(value, target, progress(step, (time - interval.begin) / (interval.end - interval.begin)));
        }
    }
    return value;
}

double Track::progress(std::size_t step, double fraction) const {
    constexpr double quarterTurn = std::numbers::pi / 2;
    switch (curve_) {
    case Curve::easeIn:
        return 1 - std::cos(fraction * quarterTurn);
    case Curve::easeOut:
        return std::sin(fraction * quarterTurn);
    case Curve::easeInOut:
        return hermite(fraction, 0, 0);
    case Curve::smooth:
        return hermite(fraction, step > 0 ? speedAtJoint(step, step - 1) : 0,
                       step + 1 < steps_.size() ? speedAtJoint(step, step + 1) : 0);
    case Curve::linear:
        break;
    }
    return fraction;
}

double Track::slope(std::size_t step) const {
    const auto& [interval, target] = steps_[step];
    const double from = step > 0 ? steps_[step - 1].target : start_;
    return interval.end > interval.begin ? (target - from) / (interval.end - interval.begin) : 0;
}

/// In units of the step's own slope: the harmonic mean of both slopes, or zero at a pause or a turn.
double Track::speedAtJoint(std::size_t step, std::size_t neighbour) const {
    const auto [earlier, later] = std::minmax(step, neighbour);
    const bool pauses = steps_[later].interval.begin - steps_[earlier].interval.end > 1e-6;
    if (pauses || slope(step) * slope(neighbour) <= 0) {
        return 0;
    }
    // Slopes 1 and 3 have the harmonic mean 1.5: the first step gets 2 * 3 / 4 = 1.5 and the
    // second 2 * 1 / 4 = 0.5, which times its slope 3 is 1.5 again. The check above leaves two
    // slopes of one sign, so their sum is not zero.
    return 2 * slope(neighbour) / (slope(step) + slope(neighbour));
}

} // namespace platform::animation
