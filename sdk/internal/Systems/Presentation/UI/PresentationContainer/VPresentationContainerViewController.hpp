#pragma once

#include "sdk/internal/Systems/Presentation/Protocols/VPresentationFloatingContainerProtocol.hpp"
#include "sdk/internal/Systems/Presentation/UI/Presentation/VPresentationViewController.hpp"

namespace vosket {

/// Holds the card's mode and works out its size in each. A subclass supplies the card, the theme and what a change of
/// mode does.
class VPresentationContainerViewController : public VPresentationViewController,
                                             public VPresentationFloatingContainerProtocol {
public:
    explicit VPresentationContainerViewController(ContentMode initialDiplay = ContentMode::maximized)
        : containerState_(initialDiplay) {}
    ~VPresentationContainerViewController() override;

    std::shared_ptr<UIView> contentView() const override;
    std::shared_ptr<VCardView> containerView() const override;
    std::shared_ptr<const VSDKTheme> containerTheme() const override;

    ContentMode containerState() const override { return containerState_; }
    /// Calls both hooks, also for the mode that is already set.
    void setContainerState(ContentMode mode);

    using VPresentationFloatingContainerProtocol::contentSize;
    CGSize contentSize(ContentMode mode) const final;

    void willChange(CGRect container) override;
    void didChange(CGRect container) override;

    void loadView() override;
    void viewDidLoad() override;

protected:
    virtual void handleContainerStateWillUpdateTo(ContentMode newMode);
    virtual void handleContainerStateDidUpdateFrom(ContentMode oldMode);

private:
    CGSize maximizedContentSize() const;
    CGSize minimizedContentSize() const;
    /// By the theme's proportions, or by the built-in ones where those would lock the user out.
    CGSize shareOf(CGSize whole, ContentMode mode) const;

    ContentMode containerState_;
};

} // namespace vosket
