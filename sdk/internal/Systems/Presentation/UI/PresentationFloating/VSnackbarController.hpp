#pragma once

#include "sdk/internal/Protocols/Theme/VSDKTheme.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VSnackbarView.hpp"

namespace vosket {

class VSnackbarControllerDelegate {
public:
    virtual ~VSnackbarControllerDelegate() = default;

    /// The snackbar hangs below the area inside these insets. Without any, it keeps the place that it has.
    virtual std::optional<UIEdgeInsets> screenEdgeInsets() const = 0;
};

/// Fits the snackbar into the padding below the card, and shows it for three seconds at a time.
class VSnackbarController : public NSObject {
public:
    VSnackbarController(std::shared_ptr<UIView> containerView, std::shared_ptr<VSnackbarView> contentView,
                        std::shared_ptr<const VSDKTheme> theme, std::weak_ptr<VSnackbarControllerDelegate> delegate);
    ~VSnackbarController() override;

    void applySnackbarConstraint();

    /// Starts anew, from what is on the screen, when the snackbar is already showing.
    void triggerDisplayAnimation();

private:
    std::optional<UIEdgeInsets> displayInsets() const;

    /// Despite its name, the constraint of the bottom edge.
    std::shared_ptr<NSLayoutConstraint> displayConstraintHeight_;
    /// Despite its name, the constraint of the height.
    std::shared_ptr<NSLayoutConstraint> displayConstraintBottom_;
    std::shared_ptr<UIView> containerView_;
    std::shared_ptr<VSnackbarView> contentView_;
    std::weak_ptr<VSnackbarControllerDelegate> delegate_;
    std::shared_ptr<const VSDKTheme> theme_;
};

} // namespace vosket
