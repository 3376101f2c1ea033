#pragma once

#include "platform/Runtime/FunctionRef.hpp"

/// How often the calling thread allocates while it runs the work.
int allocationsDuring(platform::FunctionRef<void()> work);
