#pragma once

#include "sdk/internal/CustomUI/UIKit/Card/VCardView.hpp"
#include "sdk/internal/Systems/Presentation/Controller/ContentMode.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VMaximizedContentView.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationFloating/VMinimizedContentView.hpp"

namespace vosket {

class VPresentationFloatingContainerViewDelegate {
public:
    virtual ~VPresentationFloatingContainerViewDelegate() = default;

    virtual CGSize size(ContentMode mode) const = 0;
};

/// The floating card. It holds both faces for good, and shows the one or the other by fading them.
class VPresentationFloatingContainerView final : public VCardView {
public:
    VPresentationFloatingContainerView(ContentMode initialContainer,
                                       std::shared_ptr<VMinimizedContentView> minimizedContent,
                                       std::shared_ptr<VMaximizedContentView> maximizedContent,
                                       std::weak_ptr<VPresentationFloatingContainerViewDelegate> delegate);
    ~VPresentationFloatingContainerView() override;

    const std::shared_ptr<VMinimizedContentView>& minimizedView() const { return minimizedView_; }
    const std::shared_ptr<VMaximizedContentView>& maximizedView() const { return maximizedView_; }

    ContentMode containerMode() const { return containerMode_; }
    /// Cross-fades to the mode's face, also when that is the one on show.
    void setContainerMode(ContentMode mode);

    /// Fades in the first face. Until then, the card shows neither.
    void handleInitialContainerMode();

    /// Asks the delegate for the minimised face's size again.
    void refreshConstraints();

private:
    struct Faces {
        std::shared_ptr<UIView> leaving;
        std::shared_ptr<UIView> coming;
    };

    void init() override;
    Faces faces() const;
    void handleContainerModeDidUpdate();
    static void animateContainerModeChange(const Faces& faces);
    static void animateInitialContainerMode(const Faces& faces);
    static void fade(const Faces& faces, bool fadesLeavingFace);

    std::shared_ptr<VMinimizedContentView> minimizedView_;
    std::shared_ptr<VMaximizedContentView> maximizedView_;
    ContentMode containerMode_;
    std::weak_ptr<VPresentationFloatingContainerViewDelegate> delegate_;
    NSLayoutConstraints miniDisplayConstraints_;
};

} // namespace vosket
