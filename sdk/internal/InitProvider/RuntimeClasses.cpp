#include "sdk/internal/InitProvider/RuntimeClasses.hpp"

#include "sdk/internal/InitProvider/MobileSDKInitProvider.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"
#include "sdk/internal/Systems/WebContent/UI/VContentView.hpp"
#include "sdk/public/Offering/VosketOfferingResponse.hpp"
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"
#include "sdk/public/UI/VosketButton.hpp"
#include "sdk/public/VosketSDK.hpp"

namespace vosket {

void registerRuntimeClasses() {
    VContentView::staticClass();
    MobileSDKInitProvider::staticClass();
    MobileSDKManager::staticClass();
    VosketSDK::staticClass();
    VosketButton::staticClass();
    VosketOfferingRequest::staticClass();
    VosketOfferingResponse::staticClass();
    VosketTransactionRequest::staticClass();
}

} // namespace vosket
