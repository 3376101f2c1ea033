#pragma once

#include "platform/UI/Text.hpp"
#include "platform/UI/UIControl.hpp"

namespace platform::detail {

/// A button of a bar or an alert: a centred text in the inherited tint colour.
class ChromeButton : public UIControl {
public:
    ChromeButton(UIFont font, std::function<void()> action);

    /// It is the accessibility identifier too.
    void setTitle(std::string title);
    /// A muted button is grey.
    void setMuted(bool muted);

    void draw(Canvas& canvas, const CGRect& bounds) const override;

protected:
    void stateDidChange() override { setNeedsDisplay(); }

private:
    Text text_;
    bool isMuted_ = false;
};

} // namespace platform::detail
