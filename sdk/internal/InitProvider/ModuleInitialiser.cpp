// Linked into the shared library alone, so that a test which links the SDK's objects decides when it starts.

#include "sdk/internal/InitProvider/MobileSDKInitProvider.hpp"

namespace {

[[gnu::constructor]] void startWhenLoaded() {
    vosket::autoRunFrameworkInitializetion();
}

} // namespace
