/*
 * Builds what the end-to-end tests share: a local server with the content, a real GTK window with
 * WebKit behind the platform's views, and the controller that shows the page. open() trusts the
 * server's certificate, has display() replace the controller, and waits until the delegate hears
 * of the finished load. evaluate() turns the web view's later answer into a return value by
 * running the main loop, and run() and becomesTrue() build on it.
 */
#include "tests/e2e/Web/WebTest.hpp"

#include "platform/Foundation/NSBundle.hpp"
#include "platform/Gtk/detail/GtkBackend.hpp"
#include "platform/Gtk/detail/HostWindow.hpp"
#include "platform/Gtk/detail/WebKitEngine.hpp"
#include "platform/Web/TrustedCertificates.hpp"
#include "sdk/internal/CustomUI/WebKit/VWebView.hpp"
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/VSessionConfiguration.hpp"
#include "tests/support/FrameworkCopy.hpp"

namespace vosket {
namespace {

/// As `UIApplicationMain` does, but the test keeps the main loop.
std::unique_ptr<HostWindow> openHostWindow() {
    // A critical message from GLib or GTK ends the process, so misuse of them cannot go unnoticed.
    g_log_set_always_fatal(G_LOG_LEVEL_CRITICAL);
    gtk_init();
    Backend::install(std::make_unique<GtkBackend>());
    WebEngine::install(std::make_unique<WebKitEngine>());
    const OwnedObject<GtkApplication> application(gtk_application_new(nullptr, G_APPLICATION_NON_UNIQUE));
    // Registering runs the application's startup, which its windows need, without entering the
    // main loop as g_application_run() would.
    g_application_register(G_APPLICATION(application.get()), nullptr, nullptr);
    auto window = std::make_unique<HostWindow>(application.get(), "Web", HostDelegates{});
    window->show({});
    return window;
}

} // namespace

WebTest::WebTest()
    : server({.folder = NSBundle::main().bundlePath() / "site",
              .headers = {{"Set-Cookie", "visit=secret-cookie; Max-Age=3600; Secure"}},
              .morePorts = {0}}),
      hostWindow(openHostWindow()), window(make<UIWindow>(CGRect{0, 0, 390, 844})) {
    // Red differs from the green that the tests wait for, so a window whose page is not yet drawn
    // cannot pass for a painted one.
    window->setBackgroundColor(UIColor::rgb(0xFF0000));
    window->makeKeyAndVisible();
    screen.waitForWindow();
}

WebTest::~WebTest() {
    window->setHidden(true);
}

// The ASSERT macros return from this function only, so callers wrap it in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void WebTest::open(const std::string& path) {
    trustCertificate(server.certificatePEM(), "localhost");
    trustCertificate(server.certificatePEM(), "127.0.0.1");
    delegate->loads.clear();
    display(contentHost(), path);
    ASSERT_TRUE(support::waitUntil([&] { return !delegate->loads.empty(); }));
    ASSERT_THAT(delegate->loads, testing::ElementsAre("finished secret-key"));
    // Takes the list and leaves it empty, so a test starts without calls. Calls left over from
    // before a second open() would fail here, so the test has to clear them first.
    ASSERT_THAT(std::exchange(delegate->calls, {}), testing::ElementsAre("DidInitiate"));
}

void WebTest::display(const std::string& hostAndPort, const std::string& path) {
    support::FrameworkCopy::ofThisProcess().setContent(hostAndPort, path);
    // There is no controller at the first call. Later the old one has to leave the window before
    // its pointer is replaced.
    if (controller) {
        controller->remove(*window);
    }
    controller =
        make<VosketContentController>(make<VSessionConfiguration>("secret-key", "en_GB", VSDKSettings::fallback()));
    controller->setDelegate(delegate);
    controller->display(*window);
}

std::string WebTest::contentHost() const {
    return "localhost:" + std::to_string(server.port());
}

std::string WebTest::otherPortHost() const {
    return "localhost:" + std::to_string(server.ports().at(1));
}

std::string WebTest::foreignHost() const {
    return "127.0.0.1:" + std::to_string(server.port());
}

WebTest::Answer WebTest::evaluate(const std::string& script) {
    // Shared with the callback, which may still come after the wait has given up and this function
    // has returned; a reference to a local would then dangle.
    const auto answer = std::make_shared<std::optional<Answer>>();
    controller->webContent()->asyncEvaluation(script, [answer](const auto& result, const auto& error) {
        *answer = Answer{result, error};
    });
    EXPECT_TRUE(support::waitUntil([&] { return answer->has_value(); })) << script;
    return answer->value_or(Answer{});
}

Value WebTest::run(const std::string& script) {
    const Answer answer = evaluate(script);
    // The message is built only if the expectation fails, so the error is read only when there is
    // one.
    EXPECT_FALSE(answer.error) << script << ": " << answer.error->localizedDescription();
    return answer.result.value_or(Value());
}

bool WebTest::becomesTrue(const std::string& script) {
    // Only a real true counts, not a value that is merely truthy. A missing result, as from a
    // document that is not ready, just means another try.
    return support::waitUntil([&] { return evaluate(script).result == Value(true); });
}

} // namespace vosket
