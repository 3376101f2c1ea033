#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>

#include <cstdlib>

/// Every test process gets a home of its own, so that no test reads or writes the user's data.
int main(int argc, char** argv) {
    // Static, so that it outlasts the queued work that is finished at exit.
    static const support::TemporaryFolder home;
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        setenv(variable, (home.path() / variable).c_str(), 1);
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
