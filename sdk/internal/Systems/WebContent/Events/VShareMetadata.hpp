#pragma once

#include "sdk/internal/Systems/WebContent/Events/VMetadata.hpp"

namespace vosket {

/// The page asks to share a link. A text that is missing is empty.
class VShareMetadata final : public VNamedMetadata<VShareMetadata, WebEventName::openShare> {
public:
    /// Spelt as the page sends them.
    enum class SupportedOptions {
        whatsapp,
        clipbord,
        messenger,
        facebook,
        email,
        sms,
        telegram,
        snapchat,
        imessage,
        unknown,
    };

    struct ShareElementsData {
        std::string title;
        std::string image;
        std::string text;
        std::string link;

        bool operator==(const ShareElementsData&) const = default;
    };

    using VNamedMetadata::VNamedMetadata;

    SupportedOptions service() const;
    std::string shareLink() const;
    ShareElementsData shareData() const;
};

std::string_view description(VShareMetadata::SupportedOptions option);

} // namespace vosket
