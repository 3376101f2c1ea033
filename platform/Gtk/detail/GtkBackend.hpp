#pragma once

#include "platform/UI/Backend.hpp"

namespace platform {

/// The real desktop. GTK must be initialised.
class GtkBackend final : public Backend {
public:
    void requestFrame() override;
    bool hasHandlerFor(const std::string& scheme) const override;
    void open(const URL& url, std::function<void(bool success)> completion) override;
    void setClipboardText(const std::string& text) override;
};

} // namespace platform
