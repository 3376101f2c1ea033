/*
 * Opens a link with the draft's subject and body when the controller first appears, and passes the
 * outcome to `didFinish()`.
 */
#include "platform/UI/ComposeViewController.hpp"

#include "platform/UI/UIApplication.hpp"

namespace platform {

ComposeViewController::ComposeViewController(std::string scheme) : scheme_(std::move(scheme)) {
    setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
}

bool ComposeViewController::hasHandlerFor(const std::string& scheme) {
    const auto link = URL::fromString(scheme + ':');
    return link && UIApplication::shared().canOpenURL(*link);
}

void ComposeViewController::viewDidAppear(bool animated) {
    UIViewController::viewDidAppear(animated);
    // The flag is set before opening, so a later appearance does not open the draft again.
    if (std::exchange(hasOpenedHandler_, true)) {
        return;
    }
    // Encoding keeps the fields apart: a plain `&` in the subject would end it early.
    const auto draft =
        URL::fromString(scheme_ + ":?subject=" + addingPercentEncoding(subject_, URLCharacters::unreserved) +
                        "&body=" + addingPercentEncoding(body_, URLCharacters::unreserved));
    // The strong reference keeps the controller alive until the completion has run.
    UIApplication::shared().open(draft.value(), [self = strong(this)](bool success) { self->didFinish(success); });
}

} // namespace platform
