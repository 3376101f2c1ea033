#include "sdk/internal/InitProvider/RuntimeClasses.hpp"

namespace vosket {

void registerRuntimeClasses() {}

} // namespace vosket
