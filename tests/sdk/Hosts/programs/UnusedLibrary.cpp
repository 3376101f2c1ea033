// No host calls this library, so none should load it.

#include <cstdio>

[[gnu::constructor]] static void announce() {
    std::puts("the unused library was loaded");
}
