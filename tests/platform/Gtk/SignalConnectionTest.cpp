/*
 * Checks that a connection to a GLib signal and its handler end cleanly, whichever of connection,
 * handler and object goes first. Handlers own a share of a counter, so a use count of 1 shows that
 * the handler was destroyed.
 */
#include "platform/Gtk/detail/SignalConnection.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

class SignalConnectionTest : public testing::Test {
protected:
    void emit() const { g_action_activate(G_ACTION(action.get()), nullptr); }

    OwnedObject<GSimpleAction> action{g_simple_action_new("test", nullptr)};
    /// Handlers capture it, so that its count of owners tells whether they live.
    std::shared_ptr<int> calls = std::make_shared<int>();
};

TEST_F(SignalConnectionTest, AHandlerMayEndItsOwnConnectionAndThrow) {
    SignalConnection connection;
    connection = SignalConnection(action.get(), "activate", [&connection, calls = calls](GVariant*) {
        // Ends the connection while its handler runs. The captured counter is used afterwards, so
        // the handler must live until its call returns.
        connection = {};
        ++*calls;
        throw std::runtime_error("stays out of GLib");
    });
    emit();
    emit();
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(calls.use_count(), 1);
}

TEST_F(SignalConnectionTest, ItMayOutliveItsObject) {
    {
        const SignalConnection connection(action.get(), "activate", [calls = calls](GVariant*) {});
        // The object goes first, so the connection's destructor runs when there is nothing left to
        // disconnect from.
        action.reset();
    }
    EXPECT_EQ(calls.use_count(), 1);
}

} // namespace
} // namespace platform
