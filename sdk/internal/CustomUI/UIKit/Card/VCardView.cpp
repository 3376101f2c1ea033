/*
 * Logs a card view's deallocation, before the base `VView` logs its own.
 */
#include "sdk/internal/CustomUI/UIKit/Card/VCardView.hpp"

#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VCardView::~VCardView() {
    logDeallocation(*this);
}

} // namespace vosket
