// Tries a manual start with each of its arguments as the key, and then makes the SDK log under two tags.

#include "platform/Runtime/Diagnostics.hpp"

#include <VosketMobileSDK.hpp>

using namespace platform;
using namespace vosket;

namespace {

class Delegate : public VosketSDKDelegate {
    void mobileSDKDidTriggerNavigationFor(const std::shared_ptr<VosketOfferingResponse>&) override {}
    void mobileSDKDidActivateSuccessfully() override { print("host: started"); }
    void mobileSDKDidFailToActivate() override { print("host: failed"); }
};

} // namespace

int main(int argc, char** argv) {
    const auto delegate = std::make_shared<Delegate>();
    VosketSDK::setDelegate(delegate);
    for (const char* key : std::span(argv, argc).subspan(1)) {
        VosketSDK::activate(key);
    }

    make<VosketOfferingRequest>();
    const auto invitation = URL::fromString(std::string("shop://open?") + invitationQueryItemName);
    return VosketSDK::sceneOpenURLContexts(*make<UIScene>(), {{invitation.value()}}) ? 0 : 1;
}
