#pragma once

#include "platform/Foundation/URL.hpp"

#include <functional>
#include <memory>

namespace platform {

/// All that the views ask of the desktop. The other direction goes through `Stage` and `LifeCycle`. Main thread only.
class Backend {
public:
    virtual ~Backend() = default;

    /// Null until one is installed; views then work, but nothing is drawn and no link opens.
    static Backend* current();
    static void install(std::unique_ptr<Backend> backend);

    /// Asks for one `Stage::update()`, followed by drawing, soon. Requests that come before it count as one.
    virtual void requestFrame() = 0;

    virtual bool hasHandlerFor(const std::string& scheme) const = 0;
    /// The completion runs later, on the main thread.
    virtual void open(const URL& url, std::function<void(bool success)> completion) = 0;

    virtual void setClipboardText(const std::string& text) = 0;
};

} // namespace platform
