#pragma once

#include "platform/UI/UIGestureRecognizer.hpp"

namespace platform {

/// Begins when a touch has moved a few points.
class PLATFORM_EXPORT UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    /// The action is called at each step: began, changed, and then ended or cancelled.
    explicit UIPanGestureRecognizer(std::function<void(UIPanGestureRecognizer&)> action);

    /// How far the touch is from where it went down.
    CGPoint translation() const { return translation_; }

protected:
    bool recognizes(const UITouch& touch) override;
    void follow(const UITouch& touch) override;

private:
    void step(State state);

    std::function<void(UIPanGestureRecognizer&)> action_;
    CGPoint start_;
    CGPoint translation_;
};

} // namespace platform
