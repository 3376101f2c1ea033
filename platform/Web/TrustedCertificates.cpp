/*
 * Keeps one certificate text per host in a process-wide map, and lets a text in only after GLib's
 * TLS code has parsed it.
 */
#include "platform/Web/TrustedCertificates.hpp"

#include "platform/Foundation/NSError.hpp"
#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <gio/gio.h>

namespace platform {
namespace {

std::map<std::string, std::string>& certificatesByHost() {
    static Immortal<std::map<std::string, std::string>> certificates;
    return *certificates;
}

} // namespace

void trustCertificate(std::string certificatePEM, const std::string& host) {
    ErrorSlot error;
    // Parsed only as a check: the object goes at the end of the function and the text is what is
    // stored. A failure throws before the map is touched, so the host keeps its earlier entry.
    const OwnedObject<GTlsCertificate> parsed(g_tls_certificate_new_from_pem(certificatePEM.c_str(), -1, error.out()));
    if (!parsed) {
        throw NSError(g_quark_to_string(error->domain), error->code, error->message);
    }
    certificatesByHost()[host] = std::move(certificatePEM);
}

const std::map<std::string, std::string>& trustedCertificates() {
    return certificatesByHost();
}

} // namespace platform
