/*
 * Checks the messages between a web page and the SDK in both directions, against a real page. A
 * test opens a page, posts events from its scripts or sends commands through `controller`, and
 * then compares what `delegate`, `log` or the page's `received` has recorded. Text full of quotes,
 * line ends, markup and a null character travels along, to show that neither side cuts or
 * interprets it. The later tests cover order, size and malformed input.
 */
#include "platform/Foundation/JSON.hpp"
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"
#include "tests/e2e/Web/WebTest.hpp"

namespace vosket {
namespace {

using namespace testing;
using platform::Value;
using namespace std::string_literals;

const std::string hostile = "\"quotes\" 'too' `${x}` \\ \r\n\t</script><!-- \u2028 é 漢 🎁 \0 \\ud800 );attack();//"s;

// Quotes a value as JSON so that it can stand in a script as a literal; `value()` requires that
// the writing succeeds.
std::string literal(const Value& value) {
    return writeJSON(value).value();
}

// Two tests send the same events, one by hand and one through the page's helpers. They share the
// parameters and the expectations here, so a difference between the two ways shows up as a failure
// of one test.
class BridgeTest : public WebTest {
protected:
    void expectAllTwelveEventsWithHostileText() {
        // The order is that of the posts in both scripts. `WillShow` is the answer to
        // `showSnackbar`, and `TriggerStore` to the request to store the user data.
        EXPECT_THAT(delegate->calls,
                    ElementsAre("DidInitiate", "DidLoadVosket", "DidToggleMinimizedState", "DidToggleMaximizedState",
                                "DidTriggerLeave", "DidClick", "WillShow", "TriggerStore", "TriggerPresentUI",
                                "TriggerOpenShare", "TriggerClipboard", "TriggerDMService"));
        const auto& click = delegate->first<VOfferingClickedMetadata>();
        // The numbers, the boolean, the null and the string "1" must keep their types; 1 and "1"
        // are different values here.
        EXPECT_EQ(click.originalOffering(),
                  (Dictionary{{"title", hostile}, {"kinds", Array{1, 2.5, true, nullptr, "1"}}}));
        EXPECT_EQ(click.appNavigationData(), (Dictionary{{"row", 3}}));
        EXPECT_EQ(delegate->first<VUserInfoMetadata>().localStorageJSON(), (Dictionary{{"note", hostile}}));
        EXPECT_EQ(delegate->first<VPresentUIMetadata>().displayMode(), ContentMode::minimized);
        const auto& share = delegate->first<VShareMetadata>();
        EXPECT_EQ(share.service(), VShareMetadata::SupportedOptions::telegram);
        // The link beside `shareElements` and the one inside it differ on purpose, so that a
        // mix-up of the two would be noticed.
        EXPECT_EQ(share.shareLink(), "https://outer.test/");
        EXPECT_THAT(share.shareData(), FieldsAre("Title", "image.png", hostile, "https://inner.test/"));
        EXPECT_EQ(delegate->first<VClipboardMetadata>().textToCopy(), hostile);
        EXPECT_THAT(delegate->first<VDMServiceMetadata>().whatsappData().value(),
                    FieldsAre("+44", hostile, "https://chat.test/"));
    }

    // Must run after `open` and before the events: later scripts use these constants by name, and
    // the stored note is what the user data event is expected to bring.
    void defineParameters() {
        run("const text = " + literal(hostile) + R"(;
            const offeringContent = {title: text, kinds: [1, 2.5, true, null, '1']};
            const shareElements = {title: 'Title', image: 'image.png', text, link: 'https://inner.test/'};
            const chat = {number: '+44', text, link: 'https://chat.test/'};
            localStorage.setItem('note', text);)");
    }
};

TEST_F(BridgeTest, TwelveEventsArriveTyped) {
    ASSERT_NO_FATAL_FAILURE(open());
    defineParameters();
    run(R"(
        for (const name of ['vosketInitiated', 'loaded', 'minimize', 'maximize', 'leave']) post({name});
        post({name: 'offeringClicked', payload: {offering: {offeringContent, appNavigationData: {row: 3}}}});
        post({name: 'showSnackbar'});
        trigger_store_user_data();
        post({name: 'presentUI', payload: {mode: 'minimized'}});
        post({name: 'openShare', payload: {to: 'telegram', link: 'https://outer.test/', shareElements}});
        post({name: 'copyToClipboard', payload: {text}});
        post({name: 'openDMService', payload: {serviceName: 'whatsapp', ...chat}});)");
    expectAllTwelveEventsWithHostileText();
}

TEST_F(BridgeTest, TheHelpersSendTheSameEvents) {
    ASSERT_NO_FATAL_FAILURE(open("/helpers.html"));
    defineParameters();
    run(R"(
        for (const name of ['initiated', 'loaded', 'minimize', 'maximize', 'leave']) events[name]();
        events.offeringClicked(offeringContent, {row: 3});
        events.showSnackbar();
        events.storeUserData();
        events.presentUI('minimized');
        events.openShare('telegram', 'https://outer.test/', shareElements);
        events.copyToClipboard(text);
        events.openDMService('whatsapp', chat);)");
    expectAllTwelveEventsWithHostileText();
}

TEST_F(BridgeTest, CommandsReachThePageWithHostileTextIntact) {
    ASSERT_NO_FATAL_FAILURE(open());
    // The hostile text serves as key and as value. The `apiKey` entry must come through unchanged
    // next to it.
    const Dictionary data{{hostile, hostile}, {"apiKey", "own"}};
    // Encoded for the URL only; the page has to receive the decoded text.
    const std::string escaped = addingPercentEncoding(hostile, URLCharacters::unreserved);
    controller->triggerToggleState();
    controller->triggerSaveUserData();
    controller->triggerAddOffering(*make<VosketOfferingRequest>(Dictionary{{"title", hostile}}, data));
    controller->triggerTransaction(*make<VosketTransactionRequest>(data));
    controller->triggerUpdateParameters(URL::fromString("shop://open?" + escaped + "=" + escaped).value());

    EXPECT_EQ(run("received.offering.title"), hostile);
    // The page gets the navigation data as a JSON string, unlike the transaction, so it is parsed
    // before the comparison.
    EXPECT_EQ(run("JSON.parse(received.offering.appNavigationData)"), data);
    EXPECT_EQ(run("received.transaction"), data);
    EXPECT_EQ(run("received.parameters"), (Dictionary{{hostile, hostile}}));
    // The page's reaction to the first two commands comes back as events; the other three commands
    // cause no delegate call.
    EXPECT_THAT(delegate->calls, ElementsAre("DidToggleMaximizedState", "TriggerStore"));
}

TEST_F(BridgeTest, TheHelpersKeepTheContractForAPage) {
    ASSERT_NO_FATAL_FAILURE(open("/helpers.html"));
    controller->triggerToggleState();
    controller->triggerSaveUserData();
    controller->triggerAddOffering(*make<VosketOfferingRequest>(Dictionary{{"id", 1}}, Dictionary{}));
    controller->triggerTransaction(*make<VosketTransactionRequest>(Dictionary{{"total", 12}, {"apiKey", "own"}}));
    controller->triggerUpdateParameters(URL::fromString("shop://open?room=7").value());

    // The total stays a number, while the room is the string "7", since URL parameters are text.
    EXPECT_EQ(run("received"), (Array{12, "7"}));
    EXPECT_THAT(delegate->calls, ElementsAre("DidToggleMinimizedState", "TriggerStore"));
    EXPECT_THAT(delegate->answers, ElementsAre(AddOfferingResponse::adding));
}

TEST_F(BridgeTest, AnswersToAnOffering) {
    using enum AddOfferingResponse;
    ASSERT_NO_FATAL_FAILURE(open());
    // Each left side is script code that the page evaluates for its answer. Only the three known
    // strings count; an unknown string, no value, an exception, a promise, a cyclic object and
    // deep nesting all give `error`.
    const std::pair<const char*, AddOfferingResponse> cases[] = {
        {"'new-session'", newSession},
        {"'adding'", adding},
        {"'duplicate'", duplicate},
        {"'maybe'", error},
        {"undefined", error},
        {"throw new Error('no')", error},
        {"Promise.resolve('adding')", error},
        {"const loop = {}; loop.self = loop; loop", error},
        {"nested(2000)", error},
        {"nested(200000)", error},
    };
    for (const auto& [answer, expected] : cases) {
        controller->triggerAddOffering(*make<VosketOfferingRequest>(Dictionary{{"answerWith", answer}}, Dictionary{}));
        ASSERT_TRUE(support::waitUntil([&] { return !delegate->answers.empty(); })) << answer;
        // Taking the answers out leaves the list empty for the next round; otherwise the next wait
        // would end at once on an old answer.
        EXPECT_THAT(std::exchange(delegate->answers, {}), ElementsAre(expected)) << answer;
    }
}

TEST_F(BridgeTest, AnAnswerComesAfterAllThatThePagePostedBeforeIt) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Makes the data to be stored millions of characters long, so that its event is slow to handle
    // and a quick answer would have the chance to overtake it.
    run("localStorage.setItem('big', 'y'.repeat(4e6))");
    const std::string answerWith = R"(
        for (let line = 0; line < 20000; ++line) console.log(String(line));
        console.log('x'.repeat(1e6));
        trigger_store_user_data();
        post({name: 'minimize'});
        'adding')";
    controller->triggerAddOffering(*make<VosketOfferingRequest>(Dictionary{{"answerWith", answerWith}}, Dictionary{}));
    ASSERT_TRUE(support::waitUntil([&] { return !delegate->answers.empty(); }));

    EXPECT_THAT(delegate->calls, ElementsAre("TriggerStore", "DidToggleMinimizedState"));
    // Both calls had been made when the answer came in; the order within `calls` alone could not
    // show that.
    EXPECT_THAT(delegate->callsBeforeAnswers, ElementsAre(2));
    const auto lines = log.messages(VLogger::Level::debug, Tag::webconsole());
    // The 20000 numbered lines and the single long one.
    ASSERT_EQ(lines.size(), 20001);
    for (std::size_t line = 0; line < 20000; ++line) {
        ASSERT_EQ(lines[line], std::to_string(line));
    }
}

TEST_F(BridgeTest, ConsoleOutputAndUncaughtErrorsReachTheLog) {
    ASSERT_NO_FATAL_FAILURE(open());
    run(R"(
        const loop = {}; loop.self = loop;
        console.log('plain', 1, {a: [true]}, null, undefined);
        console.error(new TypeError('wrong'), loop);
        document.body.append(Object.assign(document.createElement('script'), {text: 'throw new Error("lost")'}));)");
    // A plain object is logged as JSON. One that contains itself has no JSON, so it appears as
    // `[object Object]`, and an error as its name and message.
    EXPECT_THAT(log.messages(VLogger::Level::debug, Tag::webconsole()),
                ElementsAre(R"(plain 1 {"a":[true]} null undefined)", "TypeError: wrong [object Object]",
                            "Uncaught Error: lost"));
}

TEST_F(BridgeTest, NoMessageStopsTheHost) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Sends each body to each registered handler, then forges the event by which messages travel,
    // with empty, incomplete and deeply nested details. `postMessage` may throw for a body, and
    // the `catch` lets the loop go on to the next one.
    run(R"(
        const loop = {name: 'leave'}; loop.payload = loop;
        const bodies = [undefined, null, NaN, 1n, 'leave', () => {}, Symbol(), document, loop, new Date(),
                        {name: 'leave', payload: {deep: nested(600)}}, nested(10000)];
        for (const handler of Object.values(webkit.messageHandlers)) {
            for (const body of bodies) try { handler.postMessage(body); } catch {}
        }
        for (const detail of [nested(200000), '', '\n', 'handler_events\n{', 'handler_events\n' + '['.repeat(1e6)]) {
            performance.dispatchEvent(new CustomEvent('scriptmessage', {detail}));
        })");
    // Some bodies name the event `leave`, but with a payload that is cyclic or nested 600 deep,
    // and those must not count as a call either.
    EXPECT_THAT(delegate->calls, IsEmpty());

    // So long a body is read on a worker, and still its message comes before the script's answer.
    run("post({name: 'copyToClipboard', payload: {text: 'x'.repeat(8e6) + '🎁'[0], deep: nested(500)}})");
    ASSERT_THAT(delegate->calls, ElementsAre("TriggerClipboard"));
    // `'🎁'[0]` is half of a surrogate pair, which UTF-8 cannot express, so the replacement
    // character stands in its place. Comparing inside `EXPECT_TRUE` keeps eight million characters
    // out of a failure message.
    EXPECT_TRUE(delegate->first<VClipboardMetadata>().textToCopy() == std::string(8'000'000, 'x') + "\uFFFD");
}

TEST_F(BridgeTest, ALongMessageArrivesWholeWhereverItsPiecesEnd) {
    ASSERT_NO_FATAL_FAILURE(open());
    std::string gifts;
    for (int gift = 0; gift < 1'000'000; ++gift) {
        gifts += "🎁";
    }
    // The pieces end at a fixed length: one of these two ends in the middle of a character.
    for (const std::string before : {"", "a"}) {
        // Cleared in each round, so that the size below counts only this round's message and
        // `first` finds it.
        delegate->events.clear();
        run("post({name: 'copyToClipboard', payload: {text: '" + before + "' + '🎁'.repeat(1e6)}})");
        ASSERT_EQ(delegate->events.size(), 1) << before;
        EXPECT_TRUE(delegate->first<VClipboardMetadata>().textToCopy() == before + gifts) << before;
    }
}

TEST_F(BridgeTest, APageThatRewritesItselfIsStillHeardAndOnlyOnce) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Takes away functions that a bridge might call and replaces the document. Both messages must
    // still arrive, and exactly once, so the handlers must be neither lost nor doubled by the
    // rewrite.
    run("JSON.stringify = CustomEvent = null; document.open(); document.write('new'); document.close();"
        "post({name: 'leave'}); console.log('once');");
    EXPECT_THAT(log.messages(Tag::webconsole()), ElementsAre("once"));
    EXPECT_THAT(delegate->calls, ElementsAre("DidTriggerLeave"));
}

} // namespace
} // namespace vosket
