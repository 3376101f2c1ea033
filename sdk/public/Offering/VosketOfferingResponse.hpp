#pragma once

#include "platform/Foundation/URL.hpp"
#include "sdk/public/Offering/VosketOfferingRequest.hpp"

namespace vosket {

/// An offering that the user clicked in the page.
class VOSKET_EXPORT VosketOfferingResponse : public _VosketOfferingData {
public:
    VosketOfferingResponse() = default;
    explicit VosketOfferingResponse(platform::Dictionary offering,
                                    std::optional<platform::Dictionary> extra = std::nullopt);
    explicit VosketOfferingResponse(const VosketOfferingRequest& request);

    static platform::Class& staticClass();

    /// The offering's "directURL", when that is a well-formed URL. It comes from the page and may have any scheme.
    std::optional<platform::URL> directUrl() const;
};

} // namespace vosket
