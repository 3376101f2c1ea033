#pragma once

#include "platform/Foundation/NSBundle.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

/// The bundle's Vosket-Info.plist. Empty when the file is missing or damaged; damage is logged.
Dictionary hostConfiguration(const NSBundle& bundle);

/// The same for each of the host's bundles, the main bundle first.
std::vector<Dictionary> hostConfigurations();

/// Only the Boolean true counts.
bool requestsManualActivation(const Dictionary& settings);

/// Whether the host's Info.plist says that it has a scene delegate.
bool hostDeclaresScenes();

} // namespace vosket
