#pragma once

namespace vosket {

/// Makes the classes that hosts and nibs reach by name known to the runtime. It creates no object.
void registerRuntimeClasses();

} // namespace vosket
