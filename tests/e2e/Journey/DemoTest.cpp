/*
 * Runs the example's run script with the build folder and judges each run by the lines it prints,
 * the processes it leaves and the data on disk. A test waits for a known line before it acts, so
 * that a signal, a closed window or a second run meets a shop that is far enough along.
 */
#include "tests/e2e/support/EndToEndTest.hpp"

#include <glib.h>

#include <csignal>
#include <filesystem>

namespace journey {
namespace {

using support::ChildProcess;

/// What scripts/demo does once it has built the shop.
class Demo : public support::EndToEndTest {
protected:
    ChildProcess& run(support::Command arguments) {
        // Both go in front in this order, so {"--page", folder} becomes the script, the build
        // folder, "--page" and the folder.
        arguments.insert(arguments.begin(), {EXAMPLE_FOLDER "/run", BUILD_FOLDER});
        return start(arguments);
    }
};

TEST_F(Demo, ASecondOneTakesAnotherPortAndEachServerEndsWithItsShop) {
    const support::TemporaryFolder page;
    page.write("index.html", R"(<script src="own.js"></script>)");
    page.write("own.js", "console.log('A page of my own at', location.port)");

    ChildProcess& first = run({});
    ASSERT_TRUE(first.prints("Ready with []"));
    // Taken while the first shop runs, because the id is still needed after that shop has ended.
    const pid_t firstServer = first.descendants().at("content-server");

    ChildProcess& second = run({"--page", page.path()});
    const auto secondPort = second.lineAfter("Serving https://localhost:");
    // The page logs its bare port, while the rest of the address line ends with a slash. With port
    // 8081 both sides read "8081/".
    EXPECT_EQ(second.lineAfter("A page of my own at ").value() + '/', secondPort);
    const auto secondProcesses = second.descendants();

    second.sendSignal(SIGTERM);
    // A shell reports a process ended by a signal as 128 plus its number, so SIGTERM, which is 15,
    // gives 143.
    EXPECT_EQ(second.waitForExit(), 128 + SIGTERM);
    EXPECT_FALSE(support::runs(secondProcesses.at("shop")));
    EXPECT_FALSE(support::runs(secondProcesses.at("content-server")));

    EXPECT_TRUE(support::runs(firstServer));
    // The second shop has ended by now, so the window that closes is the first one's.
    display.closeWindow();
    EXPECT_EQ(first.waitForExit(), 0);
    EXPECT_FALSE(support::runs(firstServer));
}

TEST_F(Demo, TheSavesThatWaitAtTheEndReachTheDiskAndTheLastAnswerWins) {
    const support::TemporaryFolder page;
    // The page never calls trigger_store_user_data itself. A saved count of "answer" therefore
    // comes from a call made at the end, while a count of 20 would be the last save of the loop.
    page.write("index.html", R"(<script>
        const post = body => webkit.messageHandlers.handler_events.postMessage(body);
        const snapshot = (count, size) => JSON.stringify({count, padding: 'p'.repeat(size)});
        // Long enough to be read on a worker, and short enough to cross well within the grace period.
        function trigger_store_user_data() {
            post({name: 'storeUserData', localStorage: snapshot('answer', 1e6)});
        }
        for (let count = 1; count <= 20; ++count) {
            post({name: 'storeUserData', localStorage: snapshot(count, 2e5)});
        }
        // Heard after the saves, so the end comes once all of them have crossed.
        console.log('Saved');
    </script>)");
    ChildProcess& shop = run({"--page", page.path()});
    ASSERT_TRUE(shop.prints("Saved"));
    shop.sendSignal(SIGTERM);
    EXPECT_EQ(shop.waitForExit(), 128 + SIGTERM);

    const auto saved = std::filesystem::path(g_get_user_data_dir()) / "com.vosket.shop/Documents/VosketMobileSDK" /
                       "VosketUserData.json";
    const std::string text = support::contentsOf(saved);
    // JSON.stringify keeps the order of the keys, so the count stands at the start. A failure
    // shows 20 characters instead of a million.
    EXPECT_TRUE(text.starts_with(R"({"count":"answer",)")) << text.substr(0, 20);
}

TEST_F(Demo, HandsALinkToTheShopThatIsRunning) {
    startSessionBus();
    ChildProcess& first = run({});
    ASSERT_TRUE(first.prints("Ready with []"));

    // This run has to end by itself with success, while the link shows up in the log of the first.
    EXPECT_EQ(run({"shop://open?vosket_invitation=1"}).waitForExit(), 0);
    EXPECT_TRUE(first.prints(R"(Invited {"vosket_invitation":"1"})"));
}

} // namespace
} // namespace journey
