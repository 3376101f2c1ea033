/*
 * Runs a small HTTPS file server on a thread of its own. The constructor starts the thread and
 * waits until it either listens or has failed; from then on that thread handles the requests, one
 * after another, in its own GLib main loop. A request is first logged, then answered with a
 * redirect if one is set for its path, and otherwise with a file from the folder. Only the log and
 * the redirects change while it runs, and one mutex guards both. Destruction stops the loop and
 * joins the thread.
 */
#include "example/server/LoopbackServer.hpp"

#include "example/server/SelfSignedCertificate.hpp"

#include <libsoup/soup.h>

#include <algorithm>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace example {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what, const GError* error) {
    // The message is copied into the exception before the caller's automatic pointer frees the
    // error as the stack unwinds.
    throw std::runtime_error(what + ": " + error->message);
}

fs::path existingFolder(const fs::path& folder) {
    if (std::error_code error; !fs::is_directory(folder, error)) {
        throw std::runtime_error("Cannot serve " + folder.string() + ": there is no such folder");
    }
    // Resolved once at the start, since requested files are compared with it in their resolved
    // form.
    return fs::canonical(folder);
}

/// The file that a request's path names, if it is one and lies inside the folder once all links are followed.
std::optional<fs::path> fileInside(const fs::path& folder, const fs::path& requested) {
    std::error_code error;
    // Drops the leading slash. Appending an absolute path would replace the folder instead of
    // extending it.
    fs::path path = folder / requested.relative_path();
    if (fs::is_directory(path, error)) {
        path /= "index.html";
    }
    // Follows links and removes ".." before the check below. It fails for a file that doesn't
    // exist, which then counts as not inside.
    path = fs::canonical(path, error);
    // Compares whole path components, not characters: with the folder /srv/site, the file
    // /srv/site/a.css passes, but /srv/site2/a.css does not, because "site2" differs from "site".
    // The file is inside if the folder's components are used up first.
    const bool isInside = !error && std::ranges::mismatch(folder, path).in1 == folder.end();
    return isInside && fs::is_regular_file(path, error) ? std::optional(path) : std::nullopt;
}

std::string contentTypeOf(const fs::path& file) {
    const std::map<fs::path, std::string> types{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".txt", "text/plain; charset=utf-8"},
        {".json", "application/json"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
    };
    const auto type = types.find(file.extension());
    // Names without an extension, or with one that isn't listed, are sent as plain bytes.
    return type != types.end() ? type->second : "application/octet-stream";
}

/// Answers the HTTP status.
unsigned respond(const LoopbackServer::Options& options, SoupServerMessage* message, const char* path) {
    const char* method = soup_server_message_get_method(message);
    // Comparing pointers is enough, as libsoup interns the names of methods.
    if (method != SOUP_METHOD_GET && method != SOUP_METHOD_HEAD) {
        return SOUP_STATUS_METHOD_NOT_ALLOWED;
    }
    const auto file = fileInside(options.folder, path);
    char* contents = nullptr;
    gsize length = 0;
    // On failure the contents stay null, so there is nothing to free on this way out.
    if (!file || !g_file_get_contents(file->c_str(), &contents, &length, nullptr)) {
        return SOUP_STATUS_NOT_FOUND;
    }
    // Hands the buffer over to libsoup, which frees it once it is sent.
    soup_server_message_set_response(message, contentTypeOf(*file).c_str(), SOUP_MEMORY_TAKE, contents, length);
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    soup_message_headers_replace(headers, "Cache-Control", "no-cache");
    // Set after the defaults, so a header from the options replaces one of the same name, such as
    // "Cache-Control". Redirects and errors don't get these headers.
    for (const auto& [name, value] : options.headers) {
        soup_message_headers_replace(headers, name.c_str(), value.c_str());
    }
    return SOUP_STATUS_OK;
}

/// Answers the ports, in the order asked.
std::vector<std::uint16_t> listen(SoupServer* server, const SelfSignedCertificate& identity,
                                  const std::vector<std::uint16_t>& ports) {
    g_autoptr(GError) error = nullptr;
    // GLib reads the certificate and its private key from a single PEM text, and a server needs
    // both.
    const std::string pem = identity.certificate + identity.privateKey;
    g_autoptr(GTlsCertificate) certificate = g_tls_certificate_new_from_pem(pem.c_str(), -1, &error);
    if (certificate == nullptr) {
        fail("Cannot serve HTTPS", error);
    }
    // Must come before listening, which needs the certificate for HTTPS.
    soup_server_set_tls_certificate(server, certificate);

    std::vector<std::uint16_t> listening;
    for (const std::uint16_t port : ports) {
        g_autoptr(GSocketAddress) address = g_inet_socket_address_new_from_string("127.0.0.1", port);
        if (!soup_server_listen(server, address, SOUP_SERVER_LISTEN_HTTPS, &error)) {
            fail("Cannot listen on port " + std::to_string(port), error);
        }
        // Asks the server which ports it has, since a port of zero is chosen by the system. The
        // answer covers earlier ports too, so known ones are skipped. For 8443 and 0, the first
        // round adds 8443 and the second only the new port, which keeps the order asked.
        g_autoslist(GUri) addresses = soup_server_get_uris(server);
        for (const GSList* item = addresses; item != nullptr; item = item->next) {
            const auto found = static_cast<std::uint16_t>(g_uri_get_port(static_cast<GUri*>(item->data)));
            if (std::ranges::find(listening, found) == listening.end()) {
                listening.push_back(found);
            }
        }
    }
    return listening;
}

} // namespace

class LoopbackServer::Implementation {
public:
    explicit Implementation(Options options) : options_(std::move(options)) {
        options_.folder = existingFolder(options_.folder);
        std::promise<std::vector<std::uint16_t>> listening;
        std::future<std::vector<std::uint16_t>> ports = listening.get_future();
        // The thread passes its stop token as the first argument and the promise as the second.
        thread_ = std::jthread(std::bind_front(&Implementation::serve, this), std::move(listening));
        // Blocks until the thread has its ports, and rethrows here if it could not listen. The
        // thread is then joined as the members are destroyed.
        ports_ = ports.get();
    }

    const std::vector<std::uint16_t>& ports() const { return ports_; }
    const std::string& certificate() const { return identity_.certificate; }

    void redirect(const std::string& path, const std::string& address) {
        const std::scoped_lock lock(mutex_);
        redirects_[path] = address;
    }

    std::vector<std::string> requests() const {
        // Callers get a copy, because the server's thread may add to the log at any time.
        const std::scoped_lock lock(mutex_);
        return requests_;
    }

private:
    static void handleRequest(SoupServer*, SoupServerMessage* message, const char* path, GHashTable* /*query*/,
                              void* implementation) {
        static_cast<Implementation*>(implementation)->handle(message, path);
    }

    void handle(SoupServerMessage* message, const char* path) {
        // Copied out under the lock, so that the lock isn't held while a file is read.
        std::optional<std::string> redirect;
        {
            const std::scoped_lock lock(mutex_);
            g_autofree char* address = g_uri_to_string(soup_server_message_get_uri(message));
            requests_.push_back(std::string(soup_server_message_get_method(message)) + " " + address);
            // Looks up the path without its query, so a redirect for "/a" also covers "/a?b=1". It
            // is checked before the folder and hides a file of the same name.
            if (const auto found = redirects_.find(path); found != redirects_.end()) {
                redirect = found->second;
            }
        }
        if (redirect) {
            soup_server_message_set_redirect(message, SOUP_STATUS_FOUND, redirect->c_str());
        } else {
            soup_server_message_set_status(message, respond(options_, message, path), nullptr);
        }
    }

    void serve(const std::stop_token& stop, std::promise<std::vector<std::uint16_t>> listening) {
        g_autoptr(GMainContext) context = g_main_context_new();
        // The server attaches its sockets to the thread's default context. This must be pushed
        // before it listens, or requests would wait on a context that this loop doesn't run.
        [[maybe_unused]] g_autoptr(GMainContextPusher) pusher = g_main_context_pusher_new(context);
        g_autoptr(SoupServer) server = soup_server_new(nullptr, nullptr);
        // With no path given, this handler gets the requests for all paths.
        soup_server_add_handler(server, nullptr, &Implementation::handleRequest, this, nullptr);
        try {
            // The main port goes first, which is what lets it be read back as the first of the
            // list.
            std::vector<std::uint16_t> ports{options_.port};
            ports.insert(ports.end(), options_.morePorts.begin(), options_.morePorts.end());
            listening.set_value(listen(server, identity_, ports));
        } catch (const std::runtime_error&) {
            // Carries the failure over to the waiting constructor; an exception leaving this
            // function would end the process.
            listening.set_exception(std::current_exception());
            return;
        }
        // The loop sleeps until something happens, so a stop request has to wake it. If the
        // request comes just before the loop goes to sleep, GLib makes the next round return at
        // once.
        const std::stop_callback wake(stop, [&] { g_main_context_wakeup(context); });
        while (!stop.stop_requested()) {
            g_main_context_iteration(context, TRUE);
        }
        soup_server_disconnect(server);
    }

    Options options_;
    SelfSignedCertificate identity_ = SelfSignedCertificate::generate();
    std::vector<std::uint16_t> ports_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> redirects_;
    std::vector<std::string> requests_;
    // Declared last, so it is destroyed first: it asks for a stop and joins while the members that
    // the thread uses still exist.
    std::jthread thread_;
};

LoopbackServer::LoopbackServer(Options options)
    : implementation_(std::make_unique<Implementation>(std::move(options))) {}

// Defined here, where the implementation is a complete type, as its owning pointer needs to delete
// it.
LoopbackServer::~LoopbackServer() = default;

std::uint16_t LoopbackServer::port() const {
    return implementation_->ports().front();
}

const std::vector<std::uint16_t>& LoopbackServer::ports() const {
    return implementation_->ports();
}

const std::string& LoopbackServer::certificatePEM() const {
    return implementation_->certificate();
}

void LoopbackServer::redirect(const std::string& path, const std::string& address) {
    implementation_->redirect(path, address);
}

std::vector<std::string> LoopbackServer::requests() const {
    return implementation_->requests();
}

} // namespace example
