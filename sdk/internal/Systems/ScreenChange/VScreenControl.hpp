#pragma once

namespace vosket {

/// Whether the content may show on the host's current screen, and the host's own say in that.
class VScreenControl {
public:
    virtual ~VScreenControl() = default;

    virtual bool shouldDisplayContentInCurrentScreen() const = 0;

    // Both change the answer at once, post nothing, and decide the next screen as well.
    virtual void hideCurrentScreen() = 0;
    virtual void showCurrentScreen() = 0;
};

} // namespace vosket
