#pragma once

#include "platform/Runtime/Export.hpp"
#include "platform/Runtime/FunctionRef.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace platform {

using Task = std::function<void()>;

/// Describes a queue. It does not change how work is scheduled: all queues share one pool, first come, first served.
enum class QualityOfService { background = 9, utility = 17, default_ = 21, userInitiated = 25, userInteractive = 33 };

/// A barrier starts when everything before it has finished, and runs alone.
enum class DispatchFlags { none, barrier };

/// Names a value that is kept with a queue. Its address is its identity.
struct DispatchSpecificKey {};

/// Runs work in the order of submission. Copies are the same queue; every member may be called from any thread.
///
/// The main queue runs on the run loop. Other queues own no thread: asynchronous work borrows one from a small pool,
/// and synchronous work runs on the caller's. Work still queued on them when the process exits is run before it ends.
class PLATFORM_EXPORT DispatchQueue {
public:
    enum class Kind { serial, concurrent };

    explicit DispatchQueue(std::string label, QualityOfService qos = QualityOfService::default_,
                           Kind kind = Kind::serial);

    static DispatchQueue main();

    /// The innermost queue whose work the caller is running. The main thread is on the main queue when on no other.
    static std::optional<DispatchQueue> current();

    const std::string& label() const;
    QualityOfService qualityOfService() const;

    /// An exception that leaves the task is logged.
    void async(Task task, DispatchFlags flags = DispatchFlags::none) const;

    /// Waits for its turn and answers what the block returns or throws. It allocates only when it has to wait.
    /// Never call it from work that it would have to wait for. The main queue's block runs on the main thread, and at
    /// once when that is the caller.
    template <class Block>
    std::invoke_result_t<Block&> sync(Block&& block, DispatchFlags flags = DispatchFlags::none) const {
        using Result = std::invoke_result_t<Block&>;
        if constexpr (std::is_void_v<Result>) {
            runSync(block, flags);
        } else {
            std::optional<Result> result;
            runSync([&] { result.emplace(block()); }, flags);
            return std::move(*result);
        }
    }

    void setSpecific(const DispatchSpecificKey& key, std::uint8_t value) const;
    std::optional<std::uint8_t> getSpecific(const DispatchSpecificKey& key) const;

    bool operator==(const DispatchQueue&) const = default;

private:
    class PLATFORM_HIDDEN State;
    explicit DispatchQueue(std::shared_ptr<State> state);
    void runSync(FunctionRef<void()> block, DispatchFlags flags) const;

    std::shared_ptr<State> state_;
};

} // namespace platform
