/*
 * Gives views a nib that is looked up by class name in the SDK's bundle, and logs each view's
 * deallocation.
 */
#include "sdk/internal/CustomUI/UIKit/Base/VView.hpp"

#include "sdk/internal/FrameworkBundle.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"

namespace vosket {

VView::~VView() {
    logDeallocation(*this, DeallocationLine::verbose);
}

std::string VView::nameNib() const {
    return className();
}

UINib VView::classNib() const {
    return {nameNib(), frameworkBundle()};
}

} // namespace vosket
