// A list of saved offerings. `vosketBridge` is put into the page by the SDK.
'use strict';

const sdk = vosketBridge.events;
const byId = id => document.getElementById(id);

// What is kept

// `joined` holds from the first offering until the user leaves. `notices` has the latest order and invitation.
const state = { offerings: [], notices: {}, joined: false, ...JSON.parse(localStorage.getItem('list')) };

function change(changes) {
    Object.assign(state, changes);
    localStorage.setItem('list', JSON.stringify(state));
    sdk.storeUserData();
    render();
}

const setNotice = (kind, notice) => change({ notices: { ...state.notices, [kind]: notice } });

// The card's face. The SDK does not say which one shows, so the page names it whenever there may be a doubt.

let isMaximized = false;

function setMaximized(maximized) {
    isMaximized = maximized;
    byId('routes').hidden = true;
    if (maximized) {
        sdk.maximize();
    } else {
        sdk.minimize();
    }
}

// Drawing. What comes from the host or from a link is only ever set as text.

function fromTemplate(id, texts) {
    const element = byId(id).content.firstElementChild.cloneNode(true);
    for (const [selector, text] of Object.entries(texts)) {
        element.querySelector(selector).textContent = text;
    }
    return element;
}

const money = amount => Number(amount).toLocaleString('en-US', { style: 'currency', currency: 'USD' });

function offeringRow(offering) {
    const row = fromTemplate('offering', {
        '.name': offering.name,
        '.note': offering.description,
        '.price': money(offering.price),
    });
    const picture = row.querySelector('img');
    picture.src = offering.image;
    picture.style.backgroundColor = offering.color;
    row.querySelector('.open').onclick = () => openOffering(offering);
    row.querySelector('.remove').onclick = () => removeOffering(offering);
    return row;
}

function noticeBox([kind, notice]) {
    const box = fromTemplate('notice', { strong: notice.title, small: notice.text });
    box.className = kind;
    box.querySelector('.badge use').setAttribute('href', `icons.svg#${kind}`);
    box.querySelector('.remove').onclick = () => setNotice(kind, null);
    return box;
}

function render() {
    const count = state.offerings.length;
    const total = state.offerings.reduce((sum, offering) => sum + offering.price, 0);
    byId('summary').textContent = count ? `${count} ${count === 1 ? 'item' : 'items'} · ${money(total)}` : 'No items';
    byId('notices').replaceChildren(...Object.entries(state.notices).filter(([, notice]) => notice).map(noticeBox));
    byId('offerings').replaceChildren(...state.offerings.map(offeringRow));
    byId('empty').hidden = count > 0;
    byId('share').disabled = count === 0;
}

// What the user does

function openOffering({ appNavigationData, ...content }) {
    console.log(`Opening ${content.name}`);
    // The host's own data arrives as JSON text, and goes back as an object.
    sdk.offeringClicked(content, JSON.parse(appNavigationData ?? '{}'));
}

function removeOffering(offering) {
    change({ offerings: state.offerings.filter(other => other !== offering) });
    console.log(`Removed ${offering.name}`);
}

function share(route) {
    const link = new URL('shared.html?vosket_invitation=list', location).href;
    const lines = state.offerings.map(offering => `${offering.name}, ${money(offering.price)}`);
    const text = [...lines, link].join('\n');
    if (route === 'copy') {
        sdk.copyToClipboard(text);
        byId('copied').animate({ opacity: [0, 1, 1, 0], offset: [0, 0.1, 0.8, 1] }, 1600);
    } else if (route === 'chat') {
        sdk.openDMService('whatsapp', { text, link: `https://wa.me/?text=${encodeURIComponent(text)}` });
    } else {
        sdk.openShare(route, link, { title: 'My list', text, link });
    }
    console.log(`Shared by ${route}`);
}

byId('share').onclick = () => byId('routes').hidden = false;
byId('routes').onclick = event => {
    byId('routes').hidden = true;
    const route = event.target.closest('button')?.dataset.route;
    if (route) {
        share(route);
    }
};
byId('browse').onclick = () => setMaximized(false);
byId('leave').onclick = () => {
    change({ joined: false });
    sdk.leave();
    console.log('Left');
};

// What the SDK asks

function answerTo(offering) {
    if (state.offerings.some(other => other.id === offering.id)) {
        return 'duplicate';
    }
    return state.joined ? 'adding' : 'new-session';
}

const page = {
    toggle() {
        setMaximized(!isMaximized);
    },

    // The first offering of a session opens the card. Later ones leave it small, and fly into it.
    addOffering(offering) {
        const answer = answerTo(offering);
        setMaximized(!state.joined);
        if (answer === 'duplicate') {
            sdk.showSnackbar();
        }
        change({ joined: true, offerings: answer === 'duplicate' ? state.offerings : [offering, ...state.offerings] });
        console.log(`Offered ${offering.name}: ${answer}`);
        return answer;
    },

    reportTransaction({ name, quantity, total }) {
        const text = `${quantity} × ${name} · ${money(total)}`;
        setNotice('order', { title: 'Thanks for your order', text });
        console.log(`Ordered ${text}`);
    },

    setParameters(parameters) {
        setNotice('invitation', {
            title: parameters.from ? `${parameters.from} invited you` : 'You are invited',
            text: parameters.note ?? 'Start with something you like.',
        });
        sdk.presentUI('maximized');
        setMaximized(true);
        console.log('Invited', parameters);
    },

    getUIState() {
        return isMaximized ? 'maximized' : 'minimized';
    },
};

render();
vosketBridge.start(page);
setMaximized(false);
sdk.loaded();
console.log(`Ready with [${state.offerings.map(offering => offering.name).join(', ')}]`);
