/*
 * Plays the clicks on a page's links against the navigation requests that follow, in the orders in
 * which they can arrive. A click is recorded first; then come a request for its address and the
 * report of what the page's handlers did, either one before the other. Whichever comes second
 * settles the request as the user's link or anyone's. Document turns each outcome into a sentence,
 * so a test reads as a sequence of steps and results.
 */
#include "platform/Gtk/detail/ClickedLinks.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* link = "https://elsewhere.test/offer";

/// The clicks of one document, as the watch reports them. The engine's requests are named here; each step says what
/// became of the request that it decided.
class Document {
public:
    void click(std::uint64_t number, const std::string& uri = link) {
        links.clicked({.uri = uri, .documentOrigin = "https://content.test", .number = number});
    }

    // Asks waitsFor first, as take is meant for an address that some click awaits. "Nothing
    // decided" then means that the request is held until its click's report comes.
    std::string request(const std::string& name, const std::string& uri = link) {
        return links.waitsFor(uri) ? described(links.take(uri, name)) : name + " is no click's";
    }

    std::string handled(std::uint64_t click, bool wasPrevented, bool didNavigate = false) {
        return described(links.handled({.click = click, .wasPrevented = wasPrevented, .didNavigate = didNavigate}));
    }

    // Public so that tests can also report a navigation that failed or the end of the document.
    ClickedLinks<std::string> links;

private:
    static std::string described(const std::optional<ClickedLinks<std::string>::Decided>& decided) {
        if (!decided) {
            return "nothing decided";
        }
        return decided->decision +
               (decided->isUsersLink ? " is the user's link of click " : " is anyone's, of click ") +
               std::to_string(decided->click.number);
    }
};

TEST(ClickedLinks, TheReportOfAnEarlierClickDecidesNothingOfALaterOne) {
    Document page;
    // The page took the second click before its handlers' message about the first came, which they had prevented.
    page.click(1);
    page.click(2);
    EXPECT_EQ(page.request("the request"), "nothing decided");
    // Both clicks have the same address, so only the number in the report shows that it is not
    // about the click holding the request.
    EXPECT_EQ(page.handled(1, true), "nothing decided");
    EXPECT_EQ(page.handled(2, false, true), "the request is the user's link of click 2");
}

TEST(ClickedLinks, ARequestHeldForAClickOutlastsTheNextClick) {
    Document page;
    page.click(1);
    EXPECT_EQ(page.request("the first"), "nothing decided");
    page.click(2, "https://content.test/next");
    EXPECT_EQ(page.request("the second", "https://content.test/next"), "nothing decided");
    // The reports come in reverse order, and each settles the request held for its own click. A
    // prevented click leaves its request as anyone's.
    EXPECT_EQ(page.handled(2, true), "the second is anyone's, of click 2");
    EXPECT_EQ(page.handled(1, false, true), "the first is the user's link of click 1");
    EXPECT_EQ(page.request("a third"), "a third is no click's");
}

TEST(ClickedLinks, AClickWaitsForARequestPutOffPastItsHandlersOnlyUntilSomethingEndsIt) {
    struct Case {
        const char* way;
        std::function<void(Document&)> meanwhile;
        const char* request;
    };
    const Case cases[] = {
        {"nothing", [](Document&) {}, "the request is the user's link of click 1"},
        {"a failed navigation", [](Document& page) { page.links.stayed(); }, "the request is no click's"},
        {"the next click", [](Document& page) { page.click(2, "https://content.test/next"); },
         "the request is no click's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        Document page;
        page.click(1);
        // The link started a navigation but its request has not come yet, so the click keeps
        // waiting and the request is settled as soon as it arrives.
        EXPECT_EQ(page.handled(1, false, true), "nothing decided");
        c.meanwhile(page);
        EXPECT_EQ(page.request("the request"), c.request);
    }
}

TEST(ClickedLinks, AClickWaitsForNoRequestWhenItsLinkStartedNoNavigationOrALaterClickCame) {
    Document page;
    page.click(1);
    // Three ways to stop waiting follow: click 1 was prevented, click 2 started no navigation, and
    // click 3 was reported after click 4 had come. Click 4 still waits, but for another address.
    EXPECT_EQ(page.handled(1, true, true), "nothing decided");
    page.click(2);
    EXPECT_EQ(page.handled(2, false, false), "nothing decided");
    page.click(3);
    page.click(4, "https://content.test/next");
    EXPECT_EQ(page.handled(3, false, true), "nothing decided");
    EXPECT_EQ(page.request("the request"), "the request is no click's");
}

TEST(ClickedLinks, TheEndOfTheDocumentGivesBackTheHeldRequestsAndEndsEveryWait) {
    Document page;
    page.click(1);
    EXPECT_EQ(page.request("the first"), "nothing decided");
    // Click 1 already holds a request and does not wait for a second one.
    EXPECT_EQ(page.request("a copy of it"), "a copy of it is no click's");
    page.click(2, "https://content.test/next");
    EXPECT_EQ(page.request("the second", "https://content.test/next"), "nothing decided");
    page.click(3);
    // Held requests come back in the order of their clicks. Click 3 holds none and adds nothing,
    // but its wait ends too, as the later request shows.
    EXPECT_THAT(page.links.documentEnded(), ElementsAre("the first", "the second"));
    EXPECT_EQ(page.handled(1, false, true), "nothing decided");
    EXPECT_EQ(page.request("a later one"), "a later one is no click's");
    EXPECT_THAT(page.links.documentEnded(), IsEmpty());
}

} // namespace
} // namespace platform
