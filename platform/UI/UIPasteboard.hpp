#pragma once

#include "platform/Runtime/Export.hpp"

#include <string>

namespace platform {

/// The desktop's clipboard. Main thread only.
class PLATFORM_EXPORT UIPasteboard {
public:
    static UIPasteboard& general();

    void setString(const std::string& text);
};

} // namespace platform
