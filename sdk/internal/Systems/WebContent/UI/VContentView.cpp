#include "sdk/internal/Systems/WebContent/UI/VContentView.hpp"

#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/ClassBuilder.hpp"

namespace vosket {

Class& VContentView::staticClass() {
    static Class& cls = ClassBuilder<VContentView, VView>().initializer<NSCoder>("initWithCoder:").build();
    return cls;
}

} // namespace vosket
