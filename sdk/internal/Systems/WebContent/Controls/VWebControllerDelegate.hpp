#pragma once

#include "platform/Foundation/NSError.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

class VMetadata;
class VWebController;

/// Hears what a web controller's page does. Called on the main thread.
class VWebControllerDelegate {
public:
    virtual ~VWebControllerDelegate() = default;

    /// Comes back in the reports of a load.
    virtual std::string identifier() const = 0;

    /// The content page's origin, as its documents write `location.origin`. With none, no document is the content's.
    virtual std::optional<std::string> contentOrigin() const = 0;

    virtual void webControllerDidFinishLoading(VWebController& controller, const std::string& identifier) = 0;
    virtual void webControllerDidFailLoading(VWebController& controller, const std::string& identifier,
                                             const NSError& error) = 0;
    /// The main frame shows a document of another origin, one that the engine made without asking, such as
    /// `about:blank`. The content should be loaded again.
    virtual void webControllerDidLeaveContent(VWebController& controller) = 0;
    /// The page's process has ended, and the page answers no more.
    virtual void webControllerDidLosePage(VWebController&) {}
    virtual void webControllerDidReceiveEvent(VWebController& controller, const VMetadata& event) = 0;
};

} // namespace vosket
