/*
 * Holds the one screen object, constant-initialized so that it needs no run-time construction.
 */
#include "platform/UI/UIScreen.hpp"

namespace platform {

UIScreen& UIScreen::main() {
    static constinit UIScreen screen;
    return screen;
}

} // namespace platform
