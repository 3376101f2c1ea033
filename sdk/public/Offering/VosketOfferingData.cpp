#include "sdk/public/Offering/VosketOfferingData.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/Extensions/Foundation/Dictionary.hpp"

namespace vosket {

_VosketOfferingData::_VosketOfferingData(Dictionary offering, Dictionary extra)
    : originalOffering_(std::move(offering)), extraAppContent_(std::move(extra)) {}

Class& _VosketOfferingData::staticClass() {
    static Class& cls = ClassBuilder<_VosketOfferingData, NSObject>()
                            .initializer<>("init")
                            .method("originalOffering", &_VosketOfferingData::originalOffering)
                            .method("setOriginalOffering:", &_VosketOfferingData::setOriginalOffering)
                            .method("extraAppContent", &_VosketOfferingData::extraAppContent)
                            .method("setExtraAppContent:", &_VosketOfferingData::setExtraAppContent)
                            .method("originalOfferingJSON", &_VosketOfferingData::originalOfferingJSON)
                            .method("extraAppContentJSON", &_VosketOfferingData::extraAppContentJSON)
                            .build();
    return cls;
}

std::optional<std::string> _VosketOfferingData::originalOfferingJSON() const {
    return v_toJSON(originalOffering_);
}

std::optional<std::string> _VosketOfferingData::extraAppContentJSON() const {
    return v_toJSON(extraAppContent_);
}

} // namespace vosket
