#pragma once

#include "platform/UI/Geometry.hpp"
#include "platform/UI/IndexPath.hpp"
#include "sdk/public/Offering/VosketOfferingRequest.hpp"

namespace vosket {

class VosketButton;

/// What a button tells its host, on the main thread. A delegate derives from at least one of the three classes below,
/// of which the button asks only the one that fits its place. With a null offering, the tap comes to nothing.
class VOSKET_EXPORT VosketButtonDelegate {
public:
    virtual ~VosketButtonDelegate() = default;

    /// A tap has produced an offering, and the SDK is about to be asked to present it.
    virtual void willPresentMobileSDKContent() {}
};

/// For buttons in the cells of a table view.
class VOSKET_EXPORT VosketButtonRowDelegate : public virtual VosketButtonDelegate {
public:
    virtual std::shared_ptr<VosketOfferingRequest> productOfferingForRaw(VosketButton& button,
                                                                         platform::IndexPath row) = 0;
};

/// For buttons in the cells of a collection view.
class VOSKET_EXPORT VosketButtonItemDelegate : public virtual VosketButtonDelegate {
public:
    virtual std::shared_ptr<VosketOfferingRequest> productOfferingForItem(VosketButton& button,
                                                                          platform::IndexPath item) = 0;
};

/// For buttons anywhere else. The point is that of the tap, in the button's window.
class VOSKET_EXPORT VosketButtonPointDelegate : public virtual VosketButtonDelegate {
public:
    virtual std::shared_ptr<VosketOfferingRequest> productOfferingFor(VosketButton& button,
                                                                      platform::CGPoint point) = 0;
};

} // namespace vosket
