/*
 * Grants turns strictly from the front of the line, under the mutex, and keeps the running work as
 * a sum in one atomic word. Both entry points end in admitFromLine, since either a new turn or a
 * departure may let the front in.
 */
#include "platform/Dispatch/detail/WorkOrder.hpp"

namespace platform {

WorkOrder::Admitted WorkOrder::enqueue(Turn turn) {
    const std::scoped_lock hold(mutex_);
    line_.push_back(std::move(turn));
    // Set before anyone is admitted, so that tryEnter and tryLeave now refuse and the state
    // changes only under the mutex.
    state_ |= hasLine;
    return admitFromLine();
}

WorkOrder::Admitted WorkOrder::leave(Access access) {
    const std::scoped_lock hold(mutex_);
    state_ -= weight(access);
    return admitFromLine();
}

WorkOrder::Admitted WorkOrder::admitFromLine() {
    Admitted admitted;
    // Two shared runs and a line make 4 + 4 + 1 = 9: an exclusive front must wait, and shared
    // turns behind it wait too.
    while (!line_.empty() && allows(state_, line_.front().access)) {
        const Turn& turn = line_.front();
        state_ += weight(turn.access);
        if (turn.waiter != nullptr) {
            turn.waiter->raise();
            line_.pop_front();
        } else {
            admitted.splice(admitted.end(), line_, line_.begin());
        }
    }
    if (line_.empty()) {
        state_ &= ~hasLine;
    }
    return admitted;
}

} // namespace platform
