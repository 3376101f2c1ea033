#pragma once

#include "sdk/internal/Systems/Presentation/UI/PresentationContainer/VPresentationContainerViewController.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VPresentationFloatingContainerView.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VSnackbarController.hpp"

namespace vosket {

/// Builds the card and the snackbar from the theme, and carries out each change of the card's mode. A subclass
/// supplies the theme and the page, and says whether taps count.
class VPresentationFloatingContainerViewController : public VPresentationContainerViewController,
                                                     public VPresentationFloatingContainerViewDelegate,
                                                     public VSnackbarControllerDelegate {
public:
    using VPresentationContainerViewController::VPresentationContainerViewController;
    ~VPresentationFloatingContainerViewController() override;
    static Class& staticClass();

    // Null until the view is loaded, and for good when the theme lacks one of their parts.
    const std::shared_ptr<VSnackbarView>& snackbarView() const { return snackbarView_; }
    const std::shared_ptr<VPresentationFloatingContainerView>& floatingContainerView() const {
        return floatingContainerView_;
    }
    const std::shared_ptr<VSnackbarController>& snackbarController() const { return snackbarController_; }

    /// Sets the mode and applies all of it again, whether or not it changed.
    void forceContainerState(ContentMode mode);

    virtual bool shouldRespondToTouch() const;
    virtual void userDidTapMinimize(NSObject& sender, const UIEvent& event);
    virtual void userDidTapMaximize(NSObject& sender, const UIEvent& event);

    std::shared_ptr<VCardView> containerView() const override { return floatingContainerView_; }
    CGSize size(ContentMode mode) const override;
    std::optional<UIEdgeInsets> screenEdgeInsets() const override;

    void loadView() override;
    void viewDidLoad() override;
    void willTransition(const UITraitCollection& newCollection,
                        UIViewControllerTransitionCoordinator& coordinator) override;

protected:
    /// Puts the page into the maximised face. Called once, when the card has been built.
    virtual void configureWebContainer();

    void handleContainerStateWillUpdateTo(ContentMode newMode) override;
    void handleContainerStateDidUpdateFrom(ContentMode oldMode) override;

private:
    void triggerInitialContainerState();
    void applySnackbarConstraint();
    void prepareLogicController(ContentMode mode);
    void showMode(ContentMode mode);

    std::shared_ptr<VSnackbarView> snackbarView_;
    std::shared_ptr<VPresentationFloatingContainerView> floatingContainerView_;
    std::shared_ptr<VSnackbarController> snackbarController_;
};

} // namespace vosket
