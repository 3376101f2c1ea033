#pragma once

#include "example/server/LoopbackServer.hpp"
#include "platform/UI/UIWindow.hpp"
#include "platform/Web/WKError.hpp"
#include "tests/e2e/support/VirtualDisplay.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/RecordingContentDelegate.hpp"
#include "tests/support/Waiting.hpp"

#include <gmock/gmock.h>

namespace platform {
class HostWindow;
}

namespace vosket {

/// A content controller in a real window, with the real engine and a server for the pages in bundle/site.
/// The content comes from "localhost"; the same server is a foreign site as "127.0.0.1", and a foreign origin of the
/// same host on its second port.
class WebTest : public testing::Test {
protected:
    struct Answer {
        std::optional<Value> result;
        std::optional<NSError> error;
    };

    WebTest();
    ~WebTest() override;

    /// Trusts the server, displays the page and waits until it has loaded. The calls so far are forgotten.
    void open(const std::string& path = "/index.html");

    /// Displays the content with a new controller.
    void display(const std::string& hostAndPort, const std::string& path);

    std::string contentHost() const;
    std::string foreignHost() const;
    std::string otherPortHost() const;

    Answer evaluate(const std::string& script);
    /// The test fails when the script does. All that the script posted has arrived by then.
    Value run(const std::string& script);
    /// Waits until the script gives true.
    [[nodiscard]] bool becomesTrue(const std::string& script);

    support::VirtualDisplay& screen = support::VirtualDisplay::forThisProcess();
    example::LoopbackServer server;
    std::unique_ptr<HostWindow> hostWindow;
    /// It fills the screen with red, behind the page.
    std::shared_ptr<UIWindow> window;
    support::LogCapture log;
    const std::shared_ptr<support::RecordingContentDelegate> delegate =
        std::make_shared<support::RecordingContentDelegate>();
    std::shared_ptr<VosketContentController> controller;
};

} // namespace vosket
