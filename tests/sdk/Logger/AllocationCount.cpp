#include "tests/sdk/Logger/AllocationCount.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local int allocations = 0;
}

// A sanitizer has to keep its own operator new, and reports allocations through this hook.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));

[[maybe_unused]] static const int hooks = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t) { ++allocations; }, [](const volatile void*) {});

#else

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

int allocationsDuring(platform::FunctionRef<void()> work) {
    const int before = allocations;
    work();
    return allocations - before;
}
