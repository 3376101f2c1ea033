// Copies the page's console output, and the errors that it does not catch, to the SDK's log.
(bridge => {
    function describe(value) {
        try {
            const isData = typeof value === 'object' && !(value instanceof Error);
            return isData ? JSON.stringify(value) : String(value);
        } catch {
            return Object.prototype.toString.call(value);
        }
    }

    const report = (...values) => bridge.post('handler_logging', values.map(describe).join(' '));

    bridge.originalConsole ??= {};
    for (const level of ['debug', 'log', 'info', 'warn', 'error']) {
        const original = (bridge.originalConsole[level] ??= console[level]);
        console[level] = (...values) => {
            report(...values);
            original.apply(console, values);
        };
    }
    window.addEventListener('error', event => report('Uncaught', event.error ?? event.message));
    window.addEventListener('unhandledrejection', event => report('Unhandled rejection:', event.reason));
})(window.vosketBridge);
