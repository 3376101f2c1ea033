#pragma once

#include "sdk/public/Offering/VosketOfferingResponse.hpp"

namespace vosket {

/// What the SDK tells and asks its host. The SDK holds it weakly and calls it with no lock held.
class VOSKET_EXPORT VosketSDKDelegate {
public:
    virtual ~VosketSDKDelegate() = default;

    /// The user clicked an offering in the page. On the main thread; the response is never null.
    virtual void mobileSDKDidTriggerNavigationFor(const std::shared_ptr<VosketOfferingResponse>& offering) = 0;

    // The result of a start, on the thread that starts the SDK. A delegate that replaces another is told it at once;
    // a first delegate that is set after the start is not.
    virtual void mobileSDKDidActivateSuccessfully() {}
    virtual void mobileSDKDidFailToActivate() {}

    /// The locale of the page, given the user's, such as "en_US"; nothing keeps that one. Asked on the thread that
    /// starts the SDK, so only a host that starts it manually can answer.
    virtual std::optional<std::string> mobileSDKLocaleForPresentingContentGiven(const std::string& /*locale*/) {
        return std::nullopt;
    }
};

} // namespace vosket
