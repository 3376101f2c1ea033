#pragma once

#include "platform/Dispatch/Clock.hpp"
#include "platform/UI/UIGestureRecognizer.hpp"

namespace platform {

/// A touch that ends where it began. A control among the view's subviews keeps its own taps.
class PLATFORM_EXPORT UITapGestureRecognizer : public UIGestureRecognizer {
public:
    explicit UITapGestureRecognizer(std::function<void(UITapGestureRecognizer&)> action = {});

    int numberOfTapsRequired() const { return numberOfTapsRequired_; }
    void setNumberOfTapsRequired(int count) { numberOfTapsRequired_ = count; }

protected:
    bool recognizes(const UITouch& touch) override;
    void follow(const UITouch& touch) override;
    bool yieldsToControls() const override { return true; }

private:
    std::function<void(UITapGestureRecognizer&)> action_;
    int numberOfTapsRequired_ = 1;
    int taps_ = 0;
    TimeInterval lastTapTime_ = 0;
    CGPoint start_;
    bool hasStrayed_ = false;
};

} // namespace platform
