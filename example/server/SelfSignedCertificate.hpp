#pragma once

#include <string>

namespace example {

/// A new key and a certificate for it that names "localhost" and 127.0.0.1, both in PEM form.
struct SelfSignedCertificate {
    std::string certificate;
    std::string privateKey;

    /// Throws `std::runtime_error` when the TLS library fails.
    static SelfSignedCertificate generate();
};

} // namespace example
