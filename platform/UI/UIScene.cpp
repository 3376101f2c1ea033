/*
 * Turns a link that reached the host into text for output.
 */
#include "platform/UI/UIScene.hpp"

namespace platform {

std::string UIOpenURLContext::description() const {
    return "<UIOpenURLContext; URL: " + url.absoluteString() + ">";
}

} // namespace platform
