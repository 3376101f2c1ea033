/*
 * Gives responders their default behaviour: touches and scrolling move along the chain of next
 * responders until one overrides the handler, and are dropped at its end. Initialisation also goes
 * through a registered "init" method, which by default just answers the responder itself.
 */
#include "platform/UI/UIResponder.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/UI/detail/Hookable.hpp"

namespace platform {

Class& UIResponder::staticClass() {
    static Class& cls = ClassBuilder<UIResponder, NSObject>()
                            .method("init", [](UIResponder& responder) { return strong(&responder); })
                            .build();
    return cls;
}

void UIResponder::init() {
    NSObject::init();
    detail::callHookable<std::shared_ptr<UIResponder>()>(*this, "init");
}

std::shared_ptr<UIResponder> UIResponder::nextResponder() const {
    return nullptr;
}

void UIResponder::handleTouch(const UITouch& touch) {
    if (const auto next = nextResponder()) {
        next->handleTouch(touch);
    }
}

void UIResponder::handleScroll(CGSize delta) {
    if (const auto next = nextResponder()) {
        next->handleScroll(delta);
    }
}

} // namespace platform
