#pragma once

#include "platform/UI/UIViewController.hpp"

namespace platform::detail {

class Sheet;

/// What one window shows: its root controller's view, and a sheet for each controller presented above it.
///
/// The controllers say what should be shown. This class catches up with them, one transition at a time, so that
/// life-cycle methods and completions may present and dismiss freely.
class ScreenStack {
public:
    explicit ScreenStack(UIWindow& window) : window_(window) {}

    /// The completion runs when the window shows what the controllers say, or at once while it is hidden.
    void update(bool animated, UIViewController::Completion completion = {});

    void layout();
    void raisePresentedViews();

private:
    using Appearance = UIViewController::Appearance;

    struct Movement {
        bool isIn = false;
        bool hasEnded = false;
    };

    void catchUp();
    /// False when there is nothing to do for now.
    bool takeNextStep();
    bool changeSheets();
    void addRoot();
    void removeRoot();
    void present(const std::shared_ptr<UIViewController>& controller);
    void dismissFrom(std::size_t index);
    void moveTopSheet(bool isIn);
    void finishMovement();
    void removeTopSheet();
    void setRootCovered(bool isCovered);
    void updateAppearances();

    UIWindow& window_;
    std::shared_ptr<UIViewController> root_;
    std::vector<std::shared_ptr<Sheet>> sheets_;
    std::vector<UIViewController::Completion> completions_;
    /// Of the top sheet.
    std::optional<Movement> movement_;
    bool isCatchingUp_ = false;
    bool wantsAnimation_ = false;
    bool isAnimated_ = false;
    bool isVisible_ = false;
    bool isRootCovered_ = false;
};

} // namespace platform::detail
