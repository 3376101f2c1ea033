#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace example {

/// Serves the files of one folder over HTTPS on 127.0.0.1, from a thread of its own, for as long as it lives.
/// No path and no symbolic link leads out of the folder. Its key is made at the start and stays in memory.
class LoopbackServer {
public:
    struct Options {
        std::filesystem::path folder;
        /// Zero picks a free one.
        std::uint16_t port = 0;
        /// Sent with every file.
        std::map<std::string, std::string> headers;
        /// Further ports that serve the same, with the same certificate. Zero picks a free one.
        std::vector<std::uint16_t> morePorts;
    };

    /// It is listening when this returns. Throws `std::runtime_error` when the folder is missing or the port is taken.
    explicit LoopbackServer(Options options);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    std::uint16_t port() const;
    /// That one first, then the further ones.
    const std::vector<std::uint16_t>& ports() const;

    /// What a client must trust, for `platform::trustCertificate`.
    const std::string& certificatePEM() const;

    /// From now on, requests for that path, on any port and host, are sent on to the address with "302 Found".
    void redirect(const std::string& path, const std::string& address);

    /// Each request so far, in order, as its method and its full address: "GET https://127.0.0.1:8443/index.html".
    std::vector<std::string> requests() const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

} // namespace example
