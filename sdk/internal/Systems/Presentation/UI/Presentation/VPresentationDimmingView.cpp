/*
 * Paints a half-transparent black veil and fades it in or out through the shared keyframes.
 */
#include "sdk/internal/Systems/Presentation/UI/Presentation/VPresentationDimmingView.hpp"

#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/Systems/Presentation/UI/Presentation/Fade.hpp"

namespace vosket {

VPresentationDimmingView::~VPresentationDimmingView() {
    logDeallocation(*this);
}

void VPresentationDimmingView::init() {
    VPresentationView::init();
    setBackgroundColor(UIColor::black().withAlphaComponent(0.5));
    setAlpha(0);
}

void VPresentationDimmingView::animateAlpha(bool visible) {
    animateKeyframes({.duration = fadeDuration, .options = UIViewAnimationOptions::calculationModeCubic}, [&] {
        for (const FadeStep& step : fadeSteps) {
            // Times are shares of the 0.4 seconds: the second step starts at 0.12, lasts 0.16, and
            // takes the alpha to 0.7 when coming or 0.4 when leaving.
            addKeyframe(step.relativeStart, step.relativeDuration,
                        [&] { setAlpha(visible ? step.comingAlpha : step.leavingAlpha); });
        }
    });
}

} // namespace vosket
