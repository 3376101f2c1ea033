/*
 * Passes a container's requests for a new frame on to the logic controller that it holds. Until
 * one has been set, such a request does nothing.
 */
#include "sdk/internal/Systems/Presentation/Protocols/VPresentationContainerProtocol.hpp"

#include "sdk/internal/Systems/Presentation/Logic/VPresentationLogicController.hpp"

namespace vosket {

void VPresentationContainerProtocol::v_setPresentationController(
    std::shared_ptr<VPresentationLogicController> controller) {
    logicController_ = std::move(controller);
}

void VPresentationContainerProtocol::updatePresentationFrame(bool shouldResignKey) {
    if (logicController_) {
        logicController_->updatePresentationFrame(shouldResignKey);
    }
}

} // namespace vosket
