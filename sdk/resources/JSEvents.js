// The twelve events that the page can send to the SDK.
(bridge => {
    const send = (name, payload = {}, rest = {}) => bridge.post('handler_events', { name, payload, ...rest });

    // By index, because a key such as "key" or "length" is hidden behind the storage's own members.
    const savedItems = () => Array.from({ length: localStorage.length }, (_, index) => {
        const key = localStorage.key(index);
        return [key, localStorage.getItem(key)];
    });

    bridge.events = {
        initiated: () => send('vosketInitiated'),
        loaded: () => send('loaded'),
        minimize: () => send('minimize'),
        maximize: () => send('maximize'),
        leave: () => send('leave'),
        offeringClicked: (offeringContent, appNavigationData) =>
            send('offeringClicked', { offering: { offeringContent, appNavigationData } }),
        showSnackbar: () => send('showSnackbar'),
        storeUserData: () =>
            send('storeUserData', {}, { localStorage: JSON.stringify(Object.fromEntries(savedItems())) }),
        // `mode` is "minimized" or "maximized".
        presentUI: mode => send('presentUI', { mode }),
        // `shareElements` may hold the texts `title`, `image`, `text` and `link`.
        openShare: (to, link, shareElements) => send('openShare', { to, link, shareElements }),
        copyToClipboard: text => send('copyToClipboard', { text }),
        openDMService: (serviceName, { number, text, link } = {}) =>
            send('openDMService', { serviceName, number, text, link }),
    };
})(window.vosketBridge);
