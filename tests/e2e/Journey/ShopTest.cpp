/*
 * Prepares a private copy of the library that points at a local server, starts the shop against it
 * and offers the steps of which the tests are made. A step acts, then waits for a pixel or a line
 * in the log. The server, its certificate and the address beside the library belong together, so
 * serve renews all three at once.
 */
#include "tests/e2e/Journey/ShopTest.hpp"

#include "tests/support/Waiting.hpp"

#include <algorithm>

namespace journey {
namespace {

namespace fs = std::filesystem;

constexpr const char* certificate = "certificate.pem";

// An ASSERT would only return from the helper that contains it. An exception leaves the calling
// steps too and ends the test.
void require(const testing::AssertionResult& result) {
    if (!result) {
        throw std::runtime_error(result.message());
    }
}

} // namespace

ShopTest::ShopTest() {
    const fs::path library = SDK_LIBRARY;
    fs::copy_file(library, framework_.folder() / library.filename());
    serve();
}

void ShopTest::serve() {
    server.emplace(example::LoopbackServer::Options{.folder = EXAMPLE_FOLDER "/page"});
    folder_.write(certificate, server->certificatePEM());
    framework_.setContent("localhost:" + std::to_string(server->port()), "/index.html");
}

support::ChildProcess& ShopTest::startShop(const support::Command& arguments) {
    support::Command command{SHOP};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return start(command,
                 {{"LD_LIBRARY_PATH", framework_.folder()}, {"SHOP_CERTIFICATE", folder_.path() / certificate}});
}

void ShopTest::openShop() {
    process = &startShop();
    display.waitForWindow();
    see(shop::list);
}

void ShopTest::openShopWith(const std::string& offerings) {
    openShop();
    read("Ready with [" + offerings + "]");
    see(shop::buttons);
}

void ShopTest::closeShop() {
    // Listed before the window closes, because a process that has ended has no descendants left to
    // ask for.
    const auto engineProcesses = process->descendantIds();
    display.closeWindow();
    EXPECT_EQ(process->waitForExit(), 0);
    // The engine's processes outlive the shop for a moment, and may write into its data until they end.
    EXPECT_TRUE(support::waitUntil([&] { return std::ranges::none_of(engineProcesses, support::runs); }));
}

void ShopTest::see(const Sight& sight) {
    require(display.shows(sight.color, sight.point));
}

void ShopTest::read(const std::string& text) {
    require(process->prints(text));
}

void ShopTest::saveLamp() {
    display.click(shop::saveLamp);
    read("Offered Heron Desk Lamp: new-session");
    see(card::large);
    see({lampBackdrop, page::firstRow});
}

void ShopTest::minimize(const Sight& smallFace) {
    display.click(card::minimizeControl);
    see(smallFace);
}

void ShopTest::goTo(const std::string& screenName, CGPoint point) {
    display.click(point);
    // The comma and the line break enclose the whole name, so a longer name that merely contains
    // it does not match.
    read("," + screenName + "\n");
}

fs::path ShopTest::dataFolder() {
    return fs::path(g_get_user_data_dir()) / "com.vosket.shop";
}

fs::path ShopTest::savedFile() {
    return dataFolder() / "Documents/VosketMobileSDK/VosketUserData.json";
}

void ShopTest::deleteWebData() {
    // A count of zero would mean that there was nothing to delete, and a later check of the saved
    // file would prove nothing.
    EXPECT_GT(fs::remove_all(dataFolder() / "Application Support/WebKit"), 0U);
}

} // namespace journey
