#pragma once

#include "platform/UI/Geometry.hpp"
#include "sdk/public/Offering/VosketOfferingData.hpp"

namespace vosket {

/// An offering that the host adds to the page.
class VOSKET_EXPORT VosketOfferingRequest : public _VosketOfferingData {
public:
    VosketOfferingRequest() = default;
    VosketOfferingRequest(platform::Dictionary offering, platform::Dictionary extra);
    VosketOfferingRequest(const VosketOfferingRequest& request);

    /// A copy whose extra content also says where the user tapped.
    VosketOfferingRequest(const VosketOfferingRequest& request, platform::CGPoint location);

    ~VosketOfferingRequest() override;

    /// Null unless both texts are JSON objects.
    static std::shared_ptr<VosketOfferingRequest> fromJSON(std::string_view offering, std::string_view extra);

    static platform::Class& staticClass();

    /// In the coordinates of the tapped window.
    std::optional<platform::CGPoint> touchLocation() const;

    /// The JSON object for the page: the offering, with the extra content as the JSON text "appNavigationData".
    /// Extra content that JSON cannot carry is left out; such an offering gives nothing.
    std::optional<std::string> encode() const;
};

} // namespace vosket
