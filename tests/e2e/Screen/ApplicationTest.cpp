/*
 * Runs the host program as a child and checks how it starts, follows the focus, handles links and
 * ends. The tests act from outside, through the window, signals, arguments and the environment,
 * and take the host's printed lines and exit status as the answer.
 */
#include "tests/e2e/Screen/host/Scenes.hpp"
#include "tests/e2e/support/EndToEndTest.hpp"
#include "tests/support/Waiting.hpp"

#include <csignal>

namespace {

using support::ChildProcess;

class ApplicationTest : public support::EndToEndTest {
protected:
    static void expectOrderlyEnd(ChildProcess& host) {
        // Each search goes on after the line found before, so these three have to come in this
        // order, and the process ends after them.
        EXPECT_TRUE(host.prints("UISceneDidEnterBackgroundNotification"));
        EXPECT_TRUE(host.prints("worked in the background"));
        EXPECT_TRUE(host.prints("UISceneDidDisconnectNotification"));
        EXPECT_EQ(host.waitForExit(), 0);
    }
};

TEST_F(ApplicationTest, TheSceneFollowsTheFocusAndGoesToTheBackgroundWhenTheWindowCloses) {
    ChildProcess& host = launch({SCREEN_HOST, "widgets"});
    ASSERT_TRUE(host.prints("UISceneDidActivateNotification"));
    display.setWindowFocused(false);
    EXPECT_TRUE(host.prints("UISceneWillDeactivateNotification"));
    display.setWindowFocused(true);
    // The line from the launch has already been passed, so this one has to be new.
    EXPECT_TRUE(host.prints("UISceneDidActivateNotification"));

    display.closeWindow();
    expectOrderlyEnd(host);
}

TEST_F(ApplicationTest, ASignalToEndClosesTheWindow) {
    for (const int signal : {SIGTERM, SIGINT}) {
        ChildProcess& host = launch({SCREEN_HOST});
        host.sendSignal(signal);
        // The signal must not kill the process: the status is 0, and not 128 plus the signal's
        // number.
        expectOrderlyEnd(host);
    }
}

TEST_F(ApplicationTest, LinksArriveUnchangedAtLaunchAndFromASecondInstance) {
    startSessionBus();
    // Resolving the path would turn "/a/../b" into "/b", so the comparison below shows that the
    // link is passed on as it was typed.
    ChildProcess& host = launch({SCREEN_HOST, "--own-option", "https://example.com/a/../b?c=%20#d", "shop:lamp"});
    EXPECT_EQ(host.lineAfter("launched with web link "), "https://example.com/a/../b?c=%20#d");
    EXPECT_EQ(host.lineAfter("launched with link "), "shop:lamp");

    EXPECT_EQ(start({SCREEN_HOST, "no link", "shop://mug?x=1"}).waitForExit(), 0);
    // The argument "no link" comes first, yet the first link received is the one with a scheme.
    EXPECT_EQ(host.lineAfter("received link "), "shop://mug?x=1");
}

TEST_F(ApplicationTest, ALinkOpensOnlyWithAHandlerOfTheDesktop) {
    const support::TemporaryFolder data;
    data.write("applications/echo.desktop", "[Desktop Entry]\nType=Application\nName=Echo\nExec=echo handling %u\n");
    // Registers a handler for "handled" only, so "unhandled" has none in this folder.
    data.write("applications/mimeapps.list", "[Default Applications]\nx-scheme-handler/handled=echo.desktop\n");
    ChildProcess& host = launch({SCREEN_HOST}, {{"XDG_DATA_HOME", data.path()}});
    const auto button = scenes::button(scenes::drawing::Action::openLinks);
    ASSERT_TRUE(display.shows(scenes::blue, {140, 120}));
    display.click(button);

    for (const char* line : {"unhandled:thing has no handler: failed", "handled:thing?a=1 has a handler: opened",
                             "handling handled:thing?a=1"}) {
        // The whole output is searched, as the echo is a process of its own and may print before
        // or after the host reports success.
        EXPECT_TRUE(support::waitUntil([&] { return host.output().find(line) != std::string::npos; })) << line;
    }
}

TEST_F(ApplicationTest, WithoutADisplayItSaysSo) {
    // The env program replaces itself with the host, so the status below is the host's own.
    ChildProcess& host = start({"env", "--unset=DISPLAY", SCREEN_HOST});
    EXPECT_TRUE(host.prints("Cannot open a display"));
    EXPECT_EQ(host.waitForExit(), 1);
}

} // namespace
