// `vosketBridge` is a convenience for the content page, which may just as well post to
// `window.webkit.messageHandlers` and define the functions that the SDK calls by itself.
// The other scripts of the SDK add to this object. All of them run again when a page calls `document.open()`.
window.vosketBridge ??= {
    post(handlerName, body) {
        window.webkit.messageHandlers[handlerName]?.postMessage(body);
    },
};
