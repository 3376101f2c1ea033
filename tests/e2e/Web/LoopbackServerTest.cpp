/*
 * Talks to the server over a real TLS connection and checks which paths it answers, which it turns
 * away, and what its constructor throws when it cannot start. The helper writes its request by
 * hand and returns status line, headers and body as one string, so a test can match the start and
 * the end of a response together.
 */
#include "example/server/LoopbackServer.hpp"

#include "platform/Gtk/detail/SignalConnection.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gio/gio.h>
#include <gmock/gmock.h>

namespace example {
namespace {

using namespace platform;
using namespace testing;

/// The whole response to a request line, which is sent as it stands: a client library would tidy its path.
std::string ask(const LoopbackServer& server, const std::string& methodAndPath) {
    const OwnedObject<GSocketClient> client(g_socket_client_new());
    const OwnedObject<GSocketConnection> socket(
        g_socket_client_connect_to_host(client.get(), "127.0.0.1", server.port(), nullptr, nullptr));
    const OwnedObject<GIOStream> stream(g_tls_client_connection_new(G_IO_STREAM(socket.get()), nullptr, nullptr));
    // Has to be connected before the first write, because that is when the handshake runs.
    // Returning TRUE accepts a certificate that no known authority has signed.
    const SignalConnection accept(stream.get(), "accept-certificate",
                                  [](GTlsCertificate*, GTlsCertificateFlags) -> gboolean { return TRUE; });

    // "Connection: close" has the server end the stream after one response, which lets the read
    // below return before its buffer is full.
    const std::string request = methodAndPath + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    g_output_stream_write_all(g_io_stream_get_output_stream(stream.get()), request.data(), request.size(), nullptr,
                              nullptr, nullptr);
    std::string response(4096, '\0');
    gsize length = 0;
    g_input_stream_read_all(g_io_stream_get_input_stream(stream.get()), response.data(), response.size(), &length,
                            nullptr, nullptr);
    return response.substr(0, length);
}

TEST(LoopbackServer, ServesItsFolderAndNothingOutside) {
    const support::TemporaryFolder root;
    // The two folder names share the prefix "site", so comparing paths as plain text would take
    // "site-private" for part of the served folder.
    const auto site = root.write("site/index.html", "welcome").parent_path();
    const auto secret = root.write("site-private/secret.txt", "secret");
    // The link lies inside the folder and its target outside, so the requested name alone gives
    // nothing away.
    std::filesystem::create_symlink(secret, site / "link.txt");
    const LoopbackServer server({.folder = site});

    EXPECT_THAT(ask(server, "GET /?api_key=1"),
                AllOf(StartsWith("HTTP/1.1 200"), HasSubstr("text/html"), EndsWith("welcome")));
    EXPECT_THAT(ask(server, "DELETE /index.html"), StartsWith("HTTP/1.1 405"));
    // The attempts climb out plainly, with the dots encoded and with the slashes encoded; an
    // absolute path and an overlong name follow. Matching "HTTP/1.1 40" accepts any status from
    // 400 to 409.
    for (const std::string& path : std::vector<std::string>{
             "/missing", "/link.txt", "/../site-private/secret.txt", "/%2e%2e/site-private/secret.txt",
             "/..%2fsite-private%2fsecret.txt", "/" + secret.string(), "/" + std::string(5000, 'a')}) {
        EXPECT_THAT(ask(server, "GET " + path), AllOf(StartsWith("HTTP/1.1 40"), Not(HasSubstr("secret")))) << path;
    }
}

TEST(LoopbackServer, SaysWhyItCannotStart) {
    const LoopbackServer first({.folder = "."});
    // The first server is still alive here and holds its port, and the folder exists, so only the
    // port can be the reason.
    EXPECT_THAT([&] { LoopbackServer({.folder = ".", .port = first.port()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("port " + std::to_string(first.port()))));
    EXPECT_THAT([] { LoopbackServer({.folder = "nowhere"}); }, ThrowsMessage<std::runtime_error>(HasSubstr("nowhere")));
}

} // namespace
} // namespace example
