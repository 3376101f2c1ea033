#pragma once

#include "platform/UI/detail/Page.hpp"

namespace platform::detail {

/// The view in which a container shows one child at a time, and through which its children appear and disappear.
///
/// It catches up with the child that it should show, one transition at a time, so that life-cycle methods may change
/// the container freely.
class Pager : public UIView {
public:
    enum class Slide { none, forward, backward };
    using MakePage = std::function<std::shared_ptr<Page>(std::shared_ptr<UIViewController>)>;

    Pager(CGRect frame, MakePage makePage);

    void show(std::shared_ptr<UIViewController> controller, Slide slide);
    void setContainerAppearance(UIViewController::Appearance appearance, bool animated);

    void layoutSubviews() override;
    /// Pages take no touches while they slide.
    std::shared_ptr<UIView> hitTest(CGPoint point, const UIEvent* event) override;

private:
    using Appearance = UIViewController::Appearance;
    enum class Phase { resting, switching, arrived };

    void catchUp();
    void beginSwitch();
    void slidePages(Slide slide);
    void finishSwitch();
    void updateAppearances(bool animated);

    MakePage makePage_;
    std::shared_ptr<UIViewController> wanted_;
    Slide wantedSlide_ = Slide::none;
    std::shared_ptr<Page> current_;
    std::shared_ptr<Page> leaving_;
    Appearance containerAppearance_ = Appearance::disappeared;
    Phase phase_ = Phase::resting;
    bool isAnimated_ = false;
    bool isCatchingUp_ = false;
};

} // namespace platform::detail
