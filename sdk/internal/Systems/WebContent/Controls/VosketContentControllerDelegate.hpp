/*
 * Gives the listeners of the content controller a method for each kind of report, each with an
 * empty body, so that an implementer overrides just what it needs. `VosketContentController`
 * implements it too and calls itself before the delegate that was set. The event methods get the
 * typed event that belongs to the event's name. References are lent for the call, so what is
 * needed later has to be copied.
 */
#pragma once

#include "platform/Foundation/NSError.hpp"
#include "sdk/internal/Systems/WebContent/Controls/AddOfferingResponse.hpp"
#include "sdk/internal/WebConstants/WebEvents.hpp"

namespace vosket {

class VosketContentController;
class VosketOfferingRequest;

/// Hears of the page's loads, answers and events, on the main thread. Every method is optional.
class VosketContentControllerDelegate {
public:
    virtual ~VosketContentControllerDelegate() = default;

    virtual void contentControllerDidFinishLoading(VosketContentController&, const std::string& /*identifier*/) {}
    virtual void contentControllerDidFailLoading(VosketContentController&, const std::string& /*identifier*/,
                                                 const NSError&) {}

    /// The page's process has ended, and the page answers no more.
    virtual void contentControllerDidLosePage(VosketContentController&) {}
    // The request is a copy taken when the command was given, so later changes by the caller do
    // not show in it.
    virtual void contentControllerDidHandleAddOffering(VosketContentController&, AddOfferingResponse,
                                                       const VosketOfferingRequest&) {}

    virtual void contentControllerDidInitiate(VosketContentController&, const VInitiatedMetadata&) {}
    virtual void contentControllerDidLoadVosket(VosketContentController&, const VLoadedMetadata&) {}
    virtual void contentControllerDidToggleMinimizedState(VosketContentController&, const VMinimizeDisplayMetadata&) {}
    virtual void contentControllerDidToggleMaximizedState(VosketContentController&, const VMaximizeDisplayMetadata&) {}
    virtual void contentControllerDidTriggerLeave(VosketContentController&, const VLeaveMetadata&) {}
    // The event may hold no offering, in which case `offeringResponseWithEvent` gives null.
    virtual void contentControllerDidClick(VosketContentController&, const VOfferingClickedMetadata&) {}
    virtual void contentControllerWillShow(VosketContentController&, const VSnackbarMetadata&) {}
    virtual void contentControllerTriggerStore(VosketContentController&, const VUserInfoMetadata&) {}
    virtual void contentControllerTriggerPresentUI(VosketContentController&, const VPresentUIMetadata&) {}
    // A service that is not in the table still arrives here, with `service()` giving `unknown`.
    virtual void contentControllerTriggerOpenShare(VosketContentController&, const VShareMetadata&) {}
    virtual void contentControllerTriggerClipboard(VosketContentController&, const VClipboardMetadata&) {}
    virtual void contentControllerTriggerDMService(VosketContentController&, const VDMServiceMetadata&) {}
};

} // namespace vosket
