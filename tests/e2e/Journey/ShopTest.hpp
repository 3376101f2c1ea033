#pragma once

#include "example/server/LoopbackServer.hpp"
#include "tests/e2e/Journey/Sights.hpp"
#include "tests/e2e/support/EndToEndTest.hpp"
#include "tests/support/FrameworkCopy.hpp"

namespace journey {

/// The example shop with the shared library, as a user meets it. Its page is served on a free port.
///
/// Each step waits for its effect, and throws when that does not come.
class ShopTest : public support::EndToEndTest {
protected:
    ShopTest();

    /// Starts a server, and points the shop's next run at it.
    void serve();

    /// Starts a process of the shop, and does not wait for it.
    support::ChildProcess& startShop(const support::Command& arguments = {});
    /// Starts the shop and waits for its first screen.
    void openShop();
    /// The same, until its page has listed these offerings and the buttons have faded in.
    void openShopWith(const std::string& offerings);
    /// Closes the window. The shop must end with success.
    void closeShop();

    void see(const Sight& sight);
    /// Waits for a text in the shop's log, after the one before.
    void read(const std::string& text);

    /// For a user who has not joined, so that the card opens.
    void saveLamp();
    void minimize(const Sight& smallFace = card::small);
    /// Clicks, and waits until the screen of that name has appeared.
    void goTo(const std::string& screenName, CGPoint point);

    static std::filesystem::path dataFolder();
    static std::filesystem::path savedFile();
    static void deleteWebData();

    std::optional<example::LoopbackServer> server;
    /// The one that was opened last.
    support::ChildProcess* process = nullptr;

private:
    /// With a copy of the library beside it.
    support::FrameworkCopy framework_;
    /// Has the server's certificate.
    support::TemporaryFolder folder_;
};

} // namespace journey
