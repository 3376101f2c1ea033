#include "platform/UI/MFMailComposeViewController.hpp"

namespace platform {

void MFMailComposeViewController::setMessageBody(std::string_view body) {
    // In a "mailto:" link, every line ends in CR LF.
    std::string text;
    for (const char character : body) {
        if (character == '\n' && !text.ends_with('\r')) {
            text += '\r';
        }
        text += character;
    }
    setBodyText(std::move(text));
}

void MFMailComposeViewController::didFinish(bool handedOver) {
    if (const auto delegate = delegate_.lock()) {
        delegate->mailComposeControllerDidFinish(*this, handedOver);
    }
}

} // namespace platform
