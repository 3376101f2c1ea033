/*
 * Decides which links may leave the program and passes those to the backend. A refused link is
 * still reported to the caller.
 */
#include "platform/UI/UIApplication.hpp"

#include "platform/Dispatch/DispatchQueue.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/UI/Backend.hpp"

namespace platform {

UIApplication& UIApplication::shared() {
    static Immortal<std::shared_ptr<UIApplication>> application(make<UIApplication>());
    return **application;
}

bool UIApplication::canOpenURL(const URL& url) const {
    const std::string scheme = url.scheme();
    if (scheme.empty() || scheme == "file" || scheme == "javascript" || scheme == "data") {
        return false;
    }
    const auto* backend = Backend::current();
    return backend != nullptr && backend->hasHandlerFor(scheme);
}

void UIApplication::open(const URL& url, std::function<void(bool success)> completion) {
    auto report = [completion = std::move(completion)](bool success) {
        if (completion) {
            completion(success);
        }
    };
    if (canOpenURL(url)) {
        // Needs no null check, since canOpenURL answers false without a backend.
        Backend::current()->open(url, std::move(report));
    } else {
        // Queued rather than called here, so that a refusal does not run the completion before
        // open has returned.
        DispatchQueue::main().async([report = std::move(report)] { report(false); });
    }
}

} // namespace platform
