#include "sdk/public/Offering/VosketOfferingRequest.hpp"

#include "platform/Foundation/JSON.hpp"
#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/Extensions/Foundation/Dictionary.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {
namespace {

constexpr const char* touchLocationKey = "touchLocation";

Dictionary withTouchLocation(Dictionary extra, CGPoint location) {
    extra[touchLocationKey] = NSStringFromCGPoint(location);
    return extra;
}

std::shared_ptr<NSObject> initWithStrings(const std::string& offering, const std::string& extra) {
    return VosketOfferingRequest::fromJSON(offering, extra);
}

} // namespace

VosketOfferingRequest::VosketOfferingRequest(Dictionary offering, Dictionary extra)
    : _VosketOfferingData(std::move(offering), std::move(extra)) {}

VosketOfferingRequest::VosketOfferingRequest(const VosketOfferingRequest& request)
    : VosketOfferingRequest(request.originalOffering(), request.extraAppContent()) {}

VosketOfferingRequest::VosketOfferingRequest(const VosketOfferingRequest& request, CGPoint location)
    : VosketOfferingRequest(request.originalOffering(), withTouchLocation(request.extraAppContent(), location)) {}

VosketOfferingRequest::~VosketOfferingRequest() {
    logDeallocation(*this);
}

std::shared_ptr<VosketOfferingRequest> VosketOfferingRequest::fromJSON(std::string_view offering,
                                                                       std::string_view extra) {
    auto offeringDictionary = v_toNSDictionary(offering);
    auto extraDictionary = v_toNSDictionary(extra);
    if (!offeringDictionary || !extraDictionary) {
        return nullptr;
    }
    return make<VosketOfferingRequest>(std::move(*offeringDictionary), std::move(*extraDictionary));
}

Class& VosketOfferingRequest::staticClass() {
    static Class& cls = ClassBuilder<VosketOfferingRequest, _VosketOfferingData>()
                            .initializer<>("init")
                            .initializer<Dictionary, Dictionary>("initWithOfferingDictionary:extraDictionary:")
                            .initializer<Dictionary, Dictionary>("initWithOffering:extra:")
                            .classMethod("initWithOfferingString:extraString:", &initWithStrings)
                            .initializer<VosketOfferingRequest>("initWithRequest:")
                            .initializer<VosketOfferingRequest, CGPoint>("initWithRequest:location:")
                            .method("encode", &VosketOfferingRequest::encode)
                            .build();
    return cls;
}

std::optional<CGPoint> VosketOfferingRequest::touchLocation() const {
    const std::string* text = valueFor(extraAppContent(), touchLocationKey).asString();
    return text != nullptr ? std::optional(CGPointFromString(*text)) : std::nullopt;
}

std::optional<std::string> VosketOfferingRequest::encode() const {
    Dictionary offering = originalOffering();
    if (auto extra = writeJSON(extraAppContent())) {
        offering["appNavigationData"] = std::move(*extra);
    }
    return v_toJSON(offering);
}

} // namespace vosket
