#pragma once

#include "platform/UI/UIGestureRecognizer.hpp"

namespace platform {

class PLATFORM_EXPORT UITapGestureRecognizer : public UIGestureRecognizer {
public:
    explicit UITapGestureRecognizer(std::function<void(UITapGestureRecognizer&)> action = {});

    int numberOfTapsRequired() const;
    void setNumberOfTapsRequired(int count);
};

} // namespace platform
