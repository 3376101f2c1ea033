#pragma once

#include "sdk/internal/Systems/WebContent/Events/VMetadata.hpp"

namespace vosket {

/// The page hands over its local storage to be saved.
class VUserInfoMetadata final : public VMetadata {
public:
    explicit VUserInfoMetadata(std::string localStorage, Dictionary payload = {})
        : VMetadata(WebEventName::saveUserData, std::move(payload)), localStorageRaw_(std::move(localStorage)) {}

    /// Null unless the message names this event and has a "localStorage" text beside its payload.
    static std::shared_ptr<VUserInfoMetadata> from(const Dictionary& body);

    /// The text byte for byte, whether or not it is JSON.
    Data localStorageData() const;

    /// Nothing unless the text is a JSON object.
    std::optional<Dictionary> localStorageJSON() const;

private:
    std::string localStorageRaw_;
};

} // namespace vosket
