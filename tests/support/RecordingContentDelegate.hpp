/*
 * Keeps what a content controller reports in lists that a test reads afterwards. Events go through
 * record(), which notes the method's name and the event side by side. Load results and answers to
 * offerings have lists of their own. The lists have no lock, so they must not be read while
 * another thread may be calling the delegate.
 */
#pragma once

#include "sdk/internal/Systems/WebContent/Controls/VosketContentController.hpp"
#include "sdk/public/Offering/VosketOfferingRequest.hpp"

namespace support {

/// Writes down what a content controller tells its delegate.
class RecordingContentDelegate final : public vosket::VosketContentControllerDelegate {
public:
    /// The name of each method that was given an event, without "contentController".
    std::vector<std::string> calls;
    // The event at an index belongs to the name at the same index in `calls`. Shared ownership
    // lets a test look at an event after the callback has returned.
    std::vector<std::shared_ptr<const vosket::VMetadata>> events;
    /// "finished" or "failed", and the identifier.
    std::vector<std::string> loads;
    // This list and the two below grow together, so one index stands for the same answer in all
    // three.
    std::vector<vosket::AddOfferingResponse> answers;
    /// For each answer, how many calls had come before it.
    std::vector<std::size_t> callsBeforeAnswers;
    std::vector<platform::Dictionary> answeredOfferings;

    /// The first event of that class. Throws when none has come.
    template <class Event>
    const Event& first() const {
        // The cast also accepts classes derived from Event. The returned reference stays valid
        // when more events come, because the vector then moves only its pointers.
        for (const auto& event : events) {
            if (const auto* typed = dynamic_cast<const Event*>(event.get())) {
                return *typed;
            }
        }
        // A missing event ends the test with a failure, so callers need no null check.
        throw std::out_of_range("No such event has come");
    }

private:
    using Controller = vosket::VosketContentController;

    // Both lists are appended to here and nowhere else in the class, which keeps their indexes in
    // step.
    void record(std::string call, const vosket::VMetadata& event) {
        calls.push_back(std::move(call));
        events.push_back(platform::strong(&event));
    }

    // Load results are not added to `calls`, so they do not count in `callsBeforeAnswers` either.
    void contentControllerDidFinishLoading(Controller&, const std::string& identifier) override {
        loads.push_back("finished " + identifier);
    }
    void contentControllerDidFailLoading(Controller&, const std::string& identifier,
                                         const platform::NSError&) override {
        // Only the identifier is kept; the error is dropped, so a test cannot tell why a load
        // failed.
        loads.push_back("failed " + identifier);
    }
    void contentControllerDidHandleAddOffering(Controller&, vosket::AddOfferingResponse response,
                                               const vosket::VosketOfferingRequest& request) override {
        answers.push_back(response);
        // An answer is not a call itself. If DidInitiate and DidLoadVosket came before the first
        // answer, its entry is 2, and a second answer straight after it gets 2 as well.
        callsBeforeAnswers.push_back(calls.size());
        answeredOfferings.push_back(request.originalOffering());
    }
    void contentControllerDidInitiate(Controller&, const vosket::VInitiatedMetadata& event) override {
        record("DidInitiate", event);
    }
    void contentControllerDidLoadVosket(Controller&, const vosket::VLoadedMetadata& event) override {
        record("DidLoadVosket", event);
    }
    void contentControllerDidToggleMinimizedState(Controller&, const vosket::VMinimizeDisplayMetadata& event) override {
        record("DidToggleMinimizedState", event);
    }
    void contentControllerDidToggleMaximizedState(Controller&, const vosket::VMaximizeDisplayMetadata& event) override {
        record("DidToggleMaximizedState", event);
    }
    void contentControllerDidTriggerLeave(Controller&, const vosket::VLeaveMetadata& event) override {
        record("DidTriggerLeave", event);
    }
    void contentControllerDidClick(Controller&, const vosket::VOfferingClickedMetadata& event) override {
        record("DidClick", event);
    }
    void contentControllerWillShow(Controller&, const vosket::VSnackbarMetadata& event) override {
        record("WillShow", event);
    }
    // This method and the other Trigger ones below only write the request down. Nothing is stored,
    // presented, shared or put on the clipboard, so a test can check the request without its
    // effects.
    void contentControllerTriggerStore(Controller&, const vosket::VUserInfoMetadata& event) override {
        record("TriggerStore", event);
    }
    void contentControllerTriggerPresentUI(Controller&, const vosket::VPresentUIMetadata& event) override {
        record("TriggerPresentUI", event);
    }
    void contentControllerTriggerOpenShare(Controller&, const vosket::VShareMetadata& event) override {
        record("TriggerOpenShare", event);
    }
    void contentControllerTriggerClipboard(Controller&, const vosket::VClipboardMetadata& event) override {
        record("TriggerClipboard", event);
    }
    void contentControllerTriggerDMService(Controller&, const vosket::VDMServiceMetadata& event) override {
        record("TriggerDMService", event);
    }
};

} // namespace support
