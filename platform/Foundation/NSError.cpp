#include "platform/Foundation/NSError.hpp"

namespace platform {

// Domain "Demo", code 2 and message "not found" give "Demo error 2: not found".
std::string NSError::description() const {
    return domain_ + " error " + std::to_string(code_) + ": " + what();
}

} // namespace platform
