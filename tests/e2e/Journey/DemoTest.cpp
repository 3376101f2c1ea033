#include "tests/e2e/support/EndToEndTest.hpp"

#include <gio/gio.h>

#include <csignal>

namespace journey {
namespace {

using support::ChildProcess;

/// What scripts/demo does once it has built the shop.
class Demo : public support::EndToEndTest {
protected:
    ChildProcess& run(support::Command arguments) {
        arguments.insert(arguments.begin(), {EXAMPLE_FOLDER "/run", BUILD_FOLDER});
        return start(arguments);
    }

    static std::uint16_t portOf(ChildProcess& demo) {
        return static_cast<std::uint16_t>(std::stoi(demo.lineAfter("Serving https://localhost:").value()));
    }

    static bool isFree(std::uint16_t port) {
        const platform::OwnedObject<GSocketClient> client(g_socket_client_new());
        return !platform::OwnedObject<GSocketConnection>(
            g_socket_client_connect_to_host(client.get(), "127.0.0.1", port, nullptr, nullptr));
    }
};

TEST_F(Demo, ASecondOneTakesAnotherPortAndEachServerEndsWithItsShop) {
    const support::TemporaryFolder page;
    page.write("index.html", R"(<script src="own.js"></script>)");
    page.write("own.js", "console.log('A page of my own at', location.port)");

    ChildProcess& first = run({});
    const std::uint16_t firstPort = portOf(first);
    ASSERT_TRUE(first.prints("Ready with []"));

    ChildProcess& second = run({"--page", page.path()});
    const std::uint16_t secondPort = portOf(second);
    EXPECT_EQ(second.lineAfter("A page of my own at "), std::to_string(secondPort));

    second.sendSignal(SIGTERM);
    EXPECT_EQ(second.waitForExit(), 128 + SIGTERM);
    EXPECT_TRUE(isFree(secondPort));

    EXPECT_FALSE(isFree(firstPort));
    display.closeWindow();
    EXPECT_EQ(first.waitForExit(), 0);
    EXPECT_TRUE(isFree(firstPort));
}

TEST_F(Demo, HandsALinkToTheShopThatIsRunning) {
    startSessionBus();
    ChildProcess& first = run({});
    ASSERT_TRUE(first.prints("Ready with []"));

    EXPECT_EQ(run({"shop://open?vosket_invitation=1"}).waitForExit(), 0);
    EXPECT_TRUE(first.prints(R"(Invited {"vosket_invitation":"1"})"));
}

} // namespace
} // namespace journey
