#pragma once

// All that the SDK offers to a host.

#include "sdk/public/Extensions/UIViewController.hpp"
#include "sdk/public/Extensions/UIWindow.hpp"
#include "sdk/public/Offering/VosketOfferingRequest.hpp"
#include "sdk/public/Offering/VosketOfferingResponse.hpp"
#include "sdk/public/Theme/VButtonTheme.hpp"
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"
#include "sdk/public/UI/VosketButton.hpp"
#include "sdk/public/VosketDeepLink.hpp"
#include "sdk/public/VosketNotifications.hpp"
#include "sdk/public/VosketSDK.hpp"
#include "sdk/public/VosketSDKDelegate.hpp"
