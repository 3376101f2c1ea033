#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "platform/UI/UITouch.hpp"

#include <functional>

namespace platform {

/// Watches the touches of a view and its subviews. When one begins, the touch is cancelled for the view under it and
/// for the other recognisers. Main thread only.
class PLATFORM_EXPORT UIGestureRecognizer : public NSObject {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };

    State state() const;
    std::shared_ptr<UIView> view() const;

    bool isEnabled() const;
    /// Switching it off cancels a gesture that is under way.
    void setEnabled(bool enabled);

private:
    friend class UIView;

    std::weak_ptr<UIView> view_;
};

} // namespace platform
