// `vosketBridge.start(page)` defines all that the SDK calls, and then reports that the session has started.
// Until a page calls it, none of these names is touched.
//
//   page.toggle()                  the user tapped the card: answer with the event minimize or maximize
//   page.addOffering(offering)     answers "new-session", "adding" or "duplicate"
//   page.reportTransaction(data)   optional
//   page.setParameters(query)      optional: the parameters of a deep link
//   page.getUIState()              optional
(bridge => {
    bridge.start = page => {
        window.trigger_toggle_event = () => page.toggle();
        window.trigger_store_user_data = () => bridge.events.storeUserData();
        window.trigger_report_transaction = transaction => page.reportTransaction?.(transaction);
        window.vskApp = {
            addOffering: offering => page.addOffering(offering),
            setParameters: parameters => page.setParameters?.(parameters),
            getUIState: () => page.getUIState?.(),
        };
        bridge.events.initiated();
    };
})(window.vosketBridge);
