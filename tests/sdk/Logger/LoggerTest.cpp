/*
 * Tests the logger as a whole: levels, call sites, lazy messages, filters, ownership of
 * destinations and use from several threads, and also the `_try` guard. Most tests give a logger
 * of their own one or more MemoryDestinations and compare the written lines; LogCapture serves
 * where the parts of a record matter. `take` empties a destination, so a comparison covers just
 * the lines since the previous one. The allocation test works on the shared `v_logger()` and
 * leaves it active.
 */
#include "sdk/internal/Utilities/Logger/Filters/TagFilter.hpp"
#include "sdk/internal/Utilities/Logger/LogFormatters/PrePostFixLogFormatter.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Exceptions.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Level.hpp"
#include "tests/sdk/Logger/AllocationCount.hpp"
#include "tests/sdk/Logger/LoggerFixtures.hpp"
#include "tests/support/LogCapture.hpp"

#include <unistd.h>

namespace vosket {
namespace {

using namespace testing;
using support::LogCapture;
using support::LogRecord;

// Logs from places where the function name is hard to get: a lambda within a generic lambda, and a
// lambda within a member template. The records must still name the enclosing `layout` and
// `measure`. `description` serves the test that logs an object as the message.
struct Panel {
    void layout(const VLogger& logger) const {
        logger.info(Tag::events());
        [&](auto) { [&] { logger.info("nested", Tag::network()); }(); }(1);
    }
    // The function pointer parameter puts a further pair of parentheses into the signature, which
    // must not confuse the search for the name.
    template <class T>
    static void measure(const VLogger& logger, void (*)(T)) {
        [&] { logger.info("template"); }();
    }
    std::string description() const { return "a panel"; }
};

TEST(Logger, EachLevelMethodAndExecutionHasItsOwnLevel) {
    const auto logger = makeActiveLogger();
    // The default of `bareLines` is debug, which would drop the first of the nine lines.
    const auto memory = addMemory(*logger, bareLines("", Level::verbose));
    memory->setShowLevel(true);
    for (const auto& method : {logger->verbose, logger->debug, logger->info, logger->notice, logger->warning,
                               logger->error, logger->severe, logger->alert, logger->emergency}) {
        method("x");
    }
    EXPECT_THAT(memory->take(),
                ElementsAre("[Verbose] > x", "[Debug] > x", "[Info] > x", "[Notice] > x", "[Warning] > x",
                            "[Error] > x", "[Severe] > x", "[Alert] > x", "[Emergency] > x"));

    // A block runs if its level is at or above the threshold: 0 lets all nine run, 3 leaves the
    // six from notice up, and 9 leaves none. Raw values outside 0 to 9 give no level.
    for (int threshold = 0; threshold <= 9; ++threshold) {
        logger->setOutputLevel(levelFromRawValue(threshold).value());
        int runs = 0;
        for (const auto& execute : {logger->verboseExecution, logger->debugExecution, logger->infoExecution,
                                    logger->noticeExecution, logger->warningExecution, logger->errorExecution,
                                    logger->severeExecution, logger->alertExecution, logger->emergencyExecution}) {
            execute([&] { ++runs; });
        }
        EXPECT_EQ(runs, 9 - threshold);
    }
    EXPECT_EQ(levelFromRawValue(10), std::nullopt);
    EXPECT_EQ(levelFromRawValue(-1), std::nullopt);
}

TEST(Logger, TakesTheSourceFromTheCallSite) {
    const auto logger = makeActiveLogger();
    // The date is the one part left out, since its text changes with every run.
    const auto memory = addMemory(*logger, {.showDate = false});
    logger->error("here");
    // `__LINE__` stands two lines below the call to `error`, hence the minus 2. Keep that distance
    // when you edit these statements.
    EXPECT_THAT(memory->take(),
                ElementsAre("[Error] [LoggerTest.cpp:" + std::to_string(__LINE__ - 2) + "] TestBody > here"));

    // Created after the first message, so that "here" is not among the records. A call with a tag
    // alone is recorded with an empty message, one with a message alone with an empty tag.
    const LogCapture log(*logger);
    Panel().layout(*logger);
    Panel::measure<int>(*logger, nullptr);
    EXPECT_THAT(log.records(), ElementsAre(LogRecord{Level::info, "events", "", "layout"},
                                           LogRecord{Level::info, "network", "nested", "layout"},
                                           LogRecord{Level::info, "", "template", "measure"}));
}

TEST(Logger, DescribesAnyMessageAndWritesNothingForNoValue) {
    // This closure supplies the text for a call that has no message argument.
    const auto logger = makeActiveLogger({.noMessageClosure = [] { return "trace"; }});
    const auto memory = addMemory(*logger);
    logger->info(std::string("text"));
    logger->info([] { return 42; });
    logger->info([] { return 2.5e-7; });
    logger->info([] { return true; });
    logger->info([] { return std::optional(Panel()); });
    // These three closures yield no value, so they write no line and do not fall back to "trace"
    // either. Nine calls therefore leave six lines.
    logger->info([] { return std::optional<std::string>(); });
    logger->info([] { return std::shared_ptr<Panel>(); });
    logger->info([]() -> const char* { return nullptr; });
    logger->info();
    EXPECT_THAT(memory->take(), ElementsAre("> text", "> 42", "> 2.5e-07", "> true", "> a panel", "> trace"));
}

TEST(Logger, EvaluatesAMessageOnceAndOnlyForDestinationsThatAccept) {
    // The logger's own level of none does not hold lines back from destinations added later; the
    // level of the destination decides.
    const auto logger = makeActiveLogger({.outputLevel = Level::none});
    const auto low = addMemory(*logger, bareLines("low"));
    const auto high = addMemory(*logger, bareLines("high", Level::error));
    int evaluations = 0;
    // Returns the running count, so the number in a line tells which evaluation it came from. The
    // verbose call is below both levels and evaluates nothing; the info call gives 1 for `low`;
    // the error call gives 2, shared by `low` and `high`.
    const auto message = [&] { return ++evaluations; };

    logger->verbose(message);
    logger->info(message);
    logger->error(message);
    // From here on nothing may be written or evaluated, whichever way the call comes in.
    logger->setActiveLogger(false);
    logger->error(message);
    logger->_logln("own", Level::error);
    logger->execution(Level::none, message);

    EXPECT_EQ(evaluations, 2);
    EXPECT_THAT(low->take(), ElementsAre("> 1", "> 2"));
    EXPECT_THAT(high->take(), ElementsAre("> 2"));
}

TEST(Logger, ACallThatNobodyAcceptsAllocatesNothing) {
    // The object, the tag, the text and the logger are obtained before the counting starts, so
    // that their own set-up is not counted.
    const auto object = make<NSObject>();
    const Tag& tag = Tag::ui_presentationlogic();
    const std::string text(100, 'x');
    const auto logAt = [&](const VLogger::LevelMethod& method) {
        method(tag);
        method("a fixed text that is too long to be stored in place", tag);
        // If the closure ran, joining the texts would need heap memory for 200 characters, so a
        // count of 0 also shows that it did not run.
        method([&] { return text + text; }, tag);
        logDeallocation(*object, DeallocationLine::verbose);
    };
    VLogger& logger = v_logger();

    EXPECT_EQ(allocationsDuring([&] { logAt(logger.error); }), 0);
    logger.setActiveLogger(true);
    EXPECT_EQ(allocationsDuring([&] { logAt(logger.verbose); }), 0);
    // The SDK's destinations pass the tags global and general alone, each on a queue of its own.
    EXPECT_EQ(allocationsDuring([&] { logAt(logger.debug); }), 0);
    // Proves that the counter reacts: this line is accepted and has to be built, which gives the
    // zeros above their meaning.
    EXPECT_GT(allocationsDuring([&] { logger.debug("a line", Tag::general()); }), 0);
}

TEST(Logger, ALineThatTheFirstFilterInForceRulesOutIsNeverBuilt) {
    struct Case {
        const char* name;
        std::optional<VLogger::Filters> own;
        std::optional<VLogger::Filters> owners;
        bool isQueued;
    };
    // A destination with filters of its own uses those; without them the logger's apply. The
    // decision must come before the message is evaluated, with or without a queue.
    const Case cases[] = {
        {"own filters", VLogger::TagFilter::includeOnly(Tag::events()), std::nullopt, false},
        {"own filters, queued", VLogger::TagFilter::includeOnly(Tag::events()), std::nullopt, true},
        {"the owner's, queued", std::nullopt, VLogger::TagFilter::includeOnly(Tag::events()), true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto logger = makeActiveLogger({.filters = test.owners});
        const auto memory = addMemory(*logger);
        memory->setFilters(test.own);
        if (test.isQueued) {
            memory->setLogQueue(DispatchQueue("memory"));
        }
        int evaluations = 0;
        const auto message = [&] {
            ++evaluations;
            return std::string(100, 'x');
        };

        EXPECT_EQ(allocationsDuring([&] { logger->info(message, Tag::network()); }), 0);
        // A list of names without the wanted one is ruled out as well. The call is not counted,
        // because building the list may itself allocate.
        logger->info(message, VLogger::Tag::names({"network", "screen_change"}));
        EXPECT_EQ(evaluations, 0);
        logger->info(message, Tag::events());
        // On a queue the closure may run after `info` has returned. Waiting makes the count and
        // the lines final, and ends the use of this pass's local variables.
        waitForQueue(*memory);
        EXPECT_EQ(evaluations, 1);
        EXPECT_THAT(memory->take(), ElementsAre("> " + std::string(100, 'x')));
    }
}

TEST(Logger, ADestinationBelongsToOneLoggerUnderOneIdentifier) {
    const auto first = makeActiveLogger();
    const auto second = makeActiveLogger();
    const auto a = addMemory(*first, bareLines("a"));
    const auto b = addMemory(*second, bareLines("b"));
    const auto twin = make<MemoryDestination>(bareLines("a"));

    // `twin` has the identifier of `a`, so it is refused and stays without an owner. The next
    // check shows that a logger does not remove a destination which belongs to another one.
    EXPECT_FALSE(first->add(twin));
    EXPECT_EQ(twin->owner(), nullptr);
    EXPECT_FALSE(second->remove(a));
    EXPECT_EQ(first->destination("a"), a);

    // Adding a destination to a second logger moves it: it leaves the first and goes to the end of
    // the new list.
    EXPECT_TRUE(second->add(a));
    EXPECT_THAT(first->destinations(), IsEmpty());
    EXPECT_THAT(second->destinations(), ElementsAre(b, a));

    EXPECT_TRUE(second->removeDestinationWithIdentifier("b"));
    EXPECT_FALSE(second->removeDestinationWithIdentifier("b"));
    EXPECT_EQ(b->owner(), nullptr);
    EXPECT_THAT(second->destinations(), ElementsAre(a));
}

TEST(Logger, DestinationsGivenAtCreationKeepTheirLevelAndGetNoOwner) {
    const auto given = make<MemoryDestination>(bareLines("given"));
    const auto logger = makeActiveLogger({.outputLevel = Level::warning, .destinations = {given}});
    // An error is above both levels, yet nothing is written: a destination from the settings is
    // listed by the logger but not owned by it, unlike one passed to `add`.
    logger->error("dropped");
    EXPECT_THAT(given->take(), IsEmpty());
    EXPECT_EQ(given->outputLevel(), Level::debug);

    // The logger's level reaches `given` when it is set, though not at creation, where debug was
    // kept.
    logger->setOutputLevel(Level::severe);
    EXPECT_EQ(given->outputLevel(), Level::severe);

    // Removing the new destination leaves the list empty, so `given`, which has no owner, goes
    // with it.
    EXPECT_TRUE(logger->remove(addMemory(*logger)));
    EXPECT_THAT(logger->destinations(), IsEmpty());
}

TEST(Logger, AnErrorDoesNotGoBackToTheDestinationThatReportsIt) {
    const auto logger = makeActiveLogger();
    const auto source = addMemory(*logger, bareLines("source"));
    const auto other = addMemory(*logger, bareLines("other"));
    logger->_logln("low", Level::verbose);
    // The third argument is the destination that reports the problem. It still gets its own
    // warning, but its own error goes just to the others, which keeps a failing destination from
    // being handed its own failure.
    logger->_logln("warning", Level::warning, source.get());
    logger->_logln("error", Level::error, source.get());
    logger->_logln("no source", Level::error);
    EXPECT_THAT(source->take(), ElementsAre("> warning", "> no source"));
    EXPECT_THAT(other->take(), ElementsAre("> warning", "> error", "> no source"));
}

TEST(Logger, WritesTheAppDetailsOnceEvenWhileInactive) {
    const auto logger = makeActiveLogger({.outputLevel = Level::notice});
    logger->setActiveLogger(false);
    const auto selected = addMemory(*logger, bareLines("selected"));
    const auto other = addMemory(*logger, bareLines("other"));
    const auto high = addMemory(*logger, bareLines("high", Level::warning));
    const auto details =
        ElementsAre(MatchesRegex("> Name: [^ ]+ Version: [^ ]+ Build: [^ ]+ PID: " + std::to_string(getpid())),
                    "> VLogger Version: 1.0.0 - Level: Notice");

    // Writes to `selected` alone. The general call that follows skips it, because it has its
    // details already, so its two lines appear once.
    logger->logAppDetails(selected.get());
    EXPECT_THAT(other->take(), IsEmpty());
    logger->logAppDetails();
    EXPECT_THAT(selected->take(), details);
    EXPECT_THAT(other->take(), details);
    // The details are below this destination's level of warning. Nothing is written, and it is not
    // marked as done.
    EXPECT_THAT(high->take(), IsEmpty());
    EXPECT_FALSE(high->haveLoggedAppDetails());
}

TEST(Logger, DescribesItselfWithItsDefaultDestination) {
    // Made without `makeActiveLogger`, which would leave out the default destination.
    EXPECT_EQ(make<VLogger>(VLogger::Settings{.identifier = "name"})->debugDescription(),
              "VLogger: name - destinations: \r\t ConsoleDestination: com.vosket.sdk.logger.logdestination.console"
              " - Level: Debug showLogIdentifier: false showFunctionName: true showThreadName: false showLevel: true"
              " showFileName: true showLineNumber: true showDate: true\r");
}

TEST(Logger, ListsMayBeReplacedWhileOtherThreadsLog) {
    constexpr int loggers = 3;
    constexpr int rounds = 300;
    const auto logger = makeActiveLogger();
    const auto steady = addMemory(*logger, bareLines("steady"));
    steady->setLogQueue(DispatchQueue("steady"));

    // Threads 0 to 2 log 300 lines each, while threads 3 and 4 keep replacing the lists that those
    // calls read.
    onThreads(loggers + 2, [&](int thread) {
        for (int round = 0; round < rounds; ++round) {
            if (thread < loggers) {
                logger->info("line", Tag::events());
                continue;
            }
            const auto formatter = make<VLogger::PrePostFixLogFormatter>();
            formatter->apply("(", ")");
            logger->setFormatters(VLogger::Formatters{formatter});
            // This filter, like having no filter, lets the tag events pass. Whatever mix of old
            // and new lists a call meets, its line must come through, which makes 900 the exact
            // count.
            logger->setFilters(VLogger::TagFilter::includeOnly(Tag::events()));
            // An empty list counts as formatters of its own and gives "> line"; no list falls back
            // to the logger's formatter and gives "(> line)". Both forms are therefore accepted
            // below.
            steady->setFormatters(round % 2 == 0 ? std::optional(VLogger::Formatters()) : std::nullopt);
            steady->setFilters(round % 2 == 0 ? logger->filters() : std::nullopt);
            // The thread's index as the identifier keeps the two replacing threads from refusing
            // each other's destination.
            const auto passing = make<MemoryDestination>(bareLines(std::to_string(thread)));
            EXPECT_TRUE(logger->add(passing));
            EXPECT_TRUE(logger->remove(passing));
        }
    });
    waitForQueue(*steady);

    EXPECT_THAT(steady->take(), AllOf(SizeIs(loggers * rounds), Each(AnyOf("> line", "(> line)"))));
    EXPECT_THAT(logger->destinations(), ElementsAre(steady));
}

TEST(ExceptionGuard, CatchesPlatformExceptionsOnlyAndAlwaysFinishes) {
    std::string steps;
    const auto onCatch = [&](const NSException& exception) { steps += exception.reason() + ' '; };
    const auto finish = [&] { steps += "finally "; };

    // No exception gives just "finally ". `_throw` with a name alone uses it as the reason too,
    // and the third call shows that the final step may be left out.
    _try([] {}, onCatch, finish);
    _try([] { _throw("name"); }, onCatch, finish);
    _try([] { _throw("name", "message"); }, onCatch);
    EXPECT_EQ(std::exchange(steps, ""), "finally name finally message ");

    // An exception of another type passes by `onCatch` and leaves `_try`, but `finish` still runs.
    // The same holds for an exception thrown by the handler itself, so `steps` gets two entries.
    EXPECT_THROW(_try([] { throw std::logic_error("other"); }, onCatch, finish), std::logic_error);
    EXPECT_THROW(_try([] { _throw("first"); }, [](const NSException&) { _throw("second"); }, finish), NSException);
    EXPECT_EQ(steps, "finally finally ");
}

} // namespace
} // namespace vosket
