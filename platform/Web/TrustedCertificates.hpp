#pragma once

#include "platform/Runtime/Export.hpp"

#include <map>
#include <string>

namespace platform {

/// Lets web views accept this one certificate from this one host, beside what the system trusts; a development server
/// needs that. It holds from their next load on, in place of any certificate named for the host before.
///
/// Main thread only; it may be called before `UIApplicationMain`. Throws `NSError` when the text is no certificate.
PLATFORM_EXPORT void trustCertificate(std::string certificatePEM, const std::string& host);

/// For the engine: the certificates in PEM form, by host.
const std::map<std::string, std::string>& trustedCertificates();

} // namespace platform
