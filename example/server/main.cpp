/*
 * Checks the command line, then runs a loopback HTTPS server on the main thread's behalf until
 * SIGINT or SIGTERM arrives. Bad arguments print the usage, and exceptions print their message;
 * both end with a failure status.
 */
#include "example/server/LoopbackServer.hpp"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

constexpr const char* usage = R"(Usage: content-server FOLDER PORT CERTIFICATE_FILE

Serves FOLDER at https://localhost:PORT/ until it is interrupted. Port 0 picks a free one.
The certificate that clients must trust is written to CERTIFICATE_FILE.
)";

std::optional<std::uint16_t> portFrom(std::string_view text) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), port);
    // The whole text must be a number that fits: "8080" passes, "80x" stops before its end, and
    // "70000" and "" give an error.
    return error == std::errc() && end == text.end() ? std::optional(port) : std::nullopt;
}

void serveUntilInterrupted(const char* folder, std::uint16_t port, const std::string& certificateFile) {
    // Blocked before the server's thread starts, so that only the wait below gets them.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    // A new thread inherits the mask of the thread that creates it.
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    const example::LoopbackServer server({.folder = folder, .port = port});
    // Written and flushed before the address is printed, so whoever reads that line can already
    // load the certificate.
    if (!(std::ofstream(certificateFile) << server.certificatePEM() << std::flush)) {
        throw std::runtime_error("Cannot write " + certificateFile);
    }
    std::cout << "Serving https://localhost:" << server.port() << "/\n" << std::flush;

    int received = 0;
    // Returning from here destroys the server.
    sigwait(&interruptions, &received);
}

} // namespace

int main(int argc, char** argv) {
    const auto port = argc == 4 ? portFrom(argv[2]) : std::nullopt;
    if (!port) {
        std::cerr << usage;
        return EXIT_FAILURE;
    }
    try {
        serveUntilInterrupted(argv[1], *port, argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
