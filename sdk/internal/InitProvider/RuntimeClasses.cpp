#include "sdk/internal/InitProvider/RuntimeClasses.hpp"

#include "sdk/internal/Systems/WebContent/UI/VContentView.hpp"

namespace vosket {

void registerRuntimeClasses() {
    VContentView::staticClass();
}

} // namespace vosket
