/*
 * Builds a P-256 key pair and a certificate signed by that same key, then returns both as PEM
 * text. Each GnuTLS call that yields a status goes through `check`, which turns a negative code
 * into an exception, while handles and buffers sit in owners that free them when one is thrown.
 * The fields are filled in before signing, because the signature covers them.
 */
#include "example/server/SelfSignedCertificate.hpp"

#include <gnutls/crypto.h>
#include <gnutls/x509.h>

#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>

namespace example {
namespace {

void check(int status) {
    if (status < 0) {
        throw std::runtime_error(std::string("Cannot make a certificate: ") + gnutls_strerror(status));
    }
}

template <class Object>
auto create(int (*init)(Object**), void (*deinit)(Object*)) {
    Object* object = nullptr;
    check(init(&object));
    // The deinit function travels with the pointer, so a handle is released on return and on a
    // throw alike. If `init` fails, `check` throws before there is anything to own.
    return std::unique_ptr<Object, void (*)(Object*)>(object, deinit);
}

template <class Object>
std::string exportPEM(Object* object, int (*write)(Object*, gnutls_x509_crt_fmt_t, gnutls_datum_t*)) {
    gnutls_datum_t text{};
    check(write(object, GNUTLS_X509_FMT_PEM, &text));
    // GnuTLS allocates the text, so it has to go back through `gnutls_free`, even when building
    // the string throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(text.data, gnutls_free);
    return {text.data, text.data + text.size};
}

void nameLoopback(gnutls_x509_crt_t certificate) {
    constexpr std::string_view name = "localhost";
    constexpr std::array<unsigned char, 4> address{127, 0, 0, 1};
    check(gnutls_x509_crt_set_dn(certificate, "CN=localhost", nullptr));
    check(gnutls_x509_crt_set_subject_alt_name(certificate, GNUTLS_SAN_DNSNAME, name.data(), name.size(),
                                               GNUTLS_FSAN_APPEND));
    check(gnutls_x509_crt_set_subject_alt_name(certificate, GNUTLS_SAN_IPADDRESS, address.data(), address.size(),
                                               GNUTLS_FSAN_APPEND));
}

void setSerialAndLifetime(gnutls_x509_crt_t certificate) {
    // The leading 1 keeps the serial positive and non-zero whatever the other 15 random bytes are,
    // since a DER integer takes its sign from the top bit.
    std::array<unsigned char, 16> serial{1};
    check(gnutls_rnd(GNUTLS_RND_NONCE, &serial[1], serial.size() - 1));
    check(gnutls_x509_crt_set_serial(certificate, serial.data(), serial.size()));

    using Clock = std::chrono::system_clock;
    // Starting an hour back lets a client whose clock runs somewhat behind accept the certificate
    // at once.
    check(gnutls_x509_crt_set_activation_time(certificate, Clock::to_time_t(Clock::now() - std::chrono::hours(1))));
    check(gnutls_x509_crt_set_expiration_time(certificate, Clock::to_time_t(Clock::now() + std::chrono::days(30))));
}

} // namespace

SelfSignedCertificate SelfSignedCertificate::generate() {
    const auto key = create(gnutls_x509_privkey_init, gnutls_x509_privkey_deinit);
    check(
        gnutls_x509_privkey_generate(key.get(), GNUTLS_PK_ECDSA, GNUTLS_CURVE_TO_BITS(GNUTLS_ECC_CURVE_SECP256R1), 0));

    const auto certificate = create(gnutls_x509_crt_init, gnutls_x509_crt_deinit);
    // Alternative names are extensions, which need version 3.
    check(gnutls_x509_crt_set_version(certificate.get(), 3));
    check(gnutls_x509_crt_set_key(certificate.get(), key.get()));
    nameLoopback(certificate.get());
    setSerialAndLifetime(certificate.get());
    check(gnutls_x509_crt_sign2(certificate.get(), certificate.get(), key.get(), GNUTLS_DIG_SHA256, 0));

    return {.certificate = exportPEM(certificate.get(), gnutls_x509_crt_export2),
            .privateKey = exportPEM(key.get(), gnutls_x509_privkey_export2)};
}

} // namespace example
