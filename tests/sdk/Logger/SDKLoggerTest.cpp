/*
 * Tests the SDK's shared logger, `v_logger()`, with its real console destinations, through its
 * printed lines and captured records. `printedDuring` captures standard output around some work
 * and drains the destinations' queues before it reads the text. The logger is one object for the
 * whole process, so state carries over: the first test needs it unused and inactive, and later
 * ones activate it.
 */
#include "sdk/internal/Utilities/Logger/Destinations/ConsoleDestination.hpp"
#include "sdk/internal/Utilities/Logger/Protocols/UserInfoTaggingProtocol.hpp"
#include "tests/sdk/Logger/LoggerFixtures.hpp"
#include "tests/support/LogCapture.hpp"

#include <unistd.h>

namespace vosket {
namespace {

using namespace testing;
using support::LogRecord;

/// What the SDK's logger prints for the work.
Lines printedDuring(FunctionRef<void()> work) {
    internal::CaptureStdout();
    work();
    // The destinations write on queues of their own, so lines may still be pending when `work`
    // returns. The cast to a reference throws if a destination is not a console.
    for (const auto& destination : v_logger().destinations()) {
        waitForQueue(dynamic_cast<VLogger::ConsoleDestination&>(*destination));
    }
    return linesOf(internal::GetCapturedStdout());
}

// This chain of classes logs in every destructor, each with a different kind of line, so that one
// object leaves three records.
class Base : public NSObject {
public:
    ~Base() override { logDeallocation(*this, DeallocationLine::verbose); }
};

class Middle : public Base {
public:
    ~Middle() override { logDeallocation(*this); }
};

class Derived : public Middle {
public:
    ~Derived() override { logDeallocation(*this, DeallocationLine::plain); }
};

TEST(SDKLogger, TheFirstUsePrintsTheAppDetailsAndNothingMoreUntilActivation) {
    // Four threads race for the first use, yet the details must appear once, and the errors not at
    // all while the logger is inactive.
    const Lines lines = printedDuring([] { onThreads(4, [](int) { v_logger().error("inactive", Tag::global()); }); });
    EXPECT_THAT(
        lines, ElementsAre(HasSubstr(" [Info] > Name: "), EndsWith(" [Info] > VLogger Version: 1.0.0 - Level: Debug")));

    Lines labels;
    for (const auto& destination : v_logger().destinations()) {
        labels.push_back(dynamic_cast<VLogger::ConsoleDestination&>(*destination).logQueue().value().label());
    }
    EXPECT_THAT(labels, ElementsAre("com.vosket.sdk.logger.global", "com.vosket.sdk.logger.general"));
}

TEST(SDKLogger, PrintsOnlyLinesWithTheGlobalOrTheGeneralTagAlone) {
    v_logger().setActiveLogger(true);
    const Lines lines = printedDuring([] {
        for (const Tag& tag : Tag::all()) {
            v_logger().debug(tag.name(), tag);
            v_logger().verbose("verbose", tag);
            // Joining global with itself would not make a message with two different tags. The
            // error level makes sure that the filter, not the level, drops the line.
            if (tag != Tag::global()) {
                v_logger().error("two tags", tag | Tag::global());
            }
        }
        v_logger().error("no tag");
    });
    const std::string start = R"([-0-9]{10} [:.0-9]{12} \[Debug\] \[SDKLoggerTest.cpp:[0-9]+\] TestBody > )";
    // The two lines come from separate queues, so their order is not fixed.
    EXPECT_THAT(lines, UnorderedElementsAre(MatchesRegex(start + "global"), MatchesRegex(start + "general")));
}

TEST(SDKLogger, EachDestructorOfAChainNamesTheMostDerivedClass) {
    const support::LogCapture log;
    // Nothing keeps the pointer, so the object dies within this statement, from Derived down to
    // Base. In `~Middle` the object's dynamic type is already Middle, so the name Derived has to
    // be remembered from the first call.
    make<Derived>();
    EXPECT_THAT(log.records(), ElementsAre(LogRecord{Level::debug, "dealloc", "Derived was deallocated", "~Derived"},
                                           LogRecord{Level::debug, "dealloc", "📢 Derived was deallocated", "~Middle"},
                                           LogRecord{Level::verbose, "dealloc", "📢 Derived was deallocated", "~Base"}));
}

TEST(SDKLoggerDeathTest, LinesLoggedJustBeforeExitAreWritten) {
    // This style runs the test program anew for the child instead of just forking, so the child
    // sets up its own logger and queue threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto logAndExit = [] {
        // Death tests match their pattern against standard error, but the console lines go to
        // standard output.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        // Registered first, so it runs after everything that the logger's own set-up has registered.
        std::atexit([] { v_logger().info("while exiting", Tag::global()); });
        v_logger().setActiveLogger(true);
        for (int line = 1; line <= 2000; ++line) {
            v_logger().info([&] { return line; }, Tag::global());
        }
        // Many lines may still be queued at this point. The last of them and the one logged by the
        // exit handler must both be written, in that order.
        std::exit(0);
    };
    EXPECT_EXIT(logAndExit(), ExitedWithCode(0), AllOf(HasSubstr("> 2000\n"), EndsWith("> while exiting\n")));
}

} // namespace
} // namespace vosket
