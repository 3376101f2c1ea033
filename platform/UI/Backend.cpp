/*
 * Holds the one installed backend in a function-local static, made on first use; installing
 * another destroys the one before it.
 */
#include "platform/UI/Backend.hpp"

#include "platform/Runtime/Immortal.hpp"

namespace platform {
namespace {

std::unique_ptr<Backend>& installed() {
    static Immortal<std::unique_ptr<Backend>> backend;
    return *backend;
}

} // namespace

Backend* Backend::current() {
    return installed().get();
}

void Backend::install(std::unique_ptr<Backend> backend) {
    installed() = std::move(backend);
}

} // namespace platform
