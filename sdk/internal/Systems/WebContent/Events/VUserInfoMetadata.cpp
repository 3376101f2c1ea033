#include "sdk/internal/Systems/WebContent/Events/VUserInfoMetadata.hpp"

#include "sdk/internal/Extensions/Foundation/Dictionary.hpp"

namespace vosket {

std::shared_ptr<VUserInfoMetadata> VUserInfoMetadata::from(const Dictionary& body) {
    const std::string* localStorage = valueFor(body, "localStorage").asString();
    if (nameIn(body) != WebEventName::saveUserData || localStorage == nullptr) {
        return nullptr;
    }
    return make<VUserInfoMetadata>(*localStorage, payloadIn(body));
}

Data VUserInfoMetadata::localStorageData() const {
    return dataFromText(localStorageRaw_);
}

std::optional<Dictionary> VUserInfoMetadata::localStorageJSON() const {
    return v_toNSDictionary(localStorageRaw_);
}

} // namespace vosket
