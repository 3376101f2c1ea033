#pragma once

namespace platform {}

namespace shop {

using namespace platform;

} // namespace shop
