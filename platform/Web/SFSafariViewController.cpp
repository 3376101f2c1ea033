/*
 * Shows one web page under a bar that has a button to close, the host of the page and a button to
 * open it in the browser. Loading the view builds the bar, then the page pinned below it, and
 * starts the first load. From then on the web view's navigation callbacks drive the host label and
 * the failure message, while the buttons report to a delegate that is held weakly and may be gone.
 */
#include "platform/Web/SFSafariViewController.hpp"

#include "platform/Runtime/Weakly.hpp"
#include "platform/UI/UIApplication.hpp"
#include "platform/UI/UIButton.hpp"
#include "platform/Web/WKWebView.hpp"

#include <stdexcept>

namespace platform {
namespace {

constexpr CGFloat barHeight = 48;
constexpr CGFloat margin = 4;

/// Adds a view whose frame its constraints decide.
template <class View>
std::shared_ptr<View> addTo(UIView& parent, std::shared_ptr<View> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    parent.addSubview(view);
    return view;
}

// Sets the button's height and width but not its place along the bar, which the caller must
// constrain.
std::shared_ptr<UIButton> addButton(UIView& bar, const std::string& title, std::function<void()> action) {
    auto button = addTo(bar, make<UIButton>());
    button->setAccessibilityIdentifier(title);
    button->setTitle(title);
    button->titleLabel().setFont(UIFont::systemFont(14, UIFont::Weight::medium));
    button->setTitleColor(bar.tintColor());
    button->setTitleColor(bar.tintColor().withAlphaComponent(0.3), UIControlState::highlighted);
    button->addAction(UIControlEvents::touchUpInside, std::move(action));
    // The width is measured once, so the title and font have to be set before; a longer title
    // later would not widen the button.
    NSLayoutConstraint::activate({button->topAnchor().equalTo(bar.topAnchor()),
                                  button->bottomAnchor().equalTo(bar.bottomAnchor()),
                                  button->widthAnchor().equalTo(button->intrinsicContentSize().width)});
    return button;
}

// Centres the label vertically only; the caller adds the horizontal constraints.
std::shared_ptr<UILabel> addLabel(UIView& parent, std::string text) {
    auto label = addTo(parent, make<UILabel>());
    label->setText(std::move(text));
    label->setFont(UIFont::systemFont(14));
    label->setTextColor(UIColor::rgb(0x52525F));
    label->setTextAlignment(NSTextAlignment::center);
    label->centerYAnchor().equalTo(parent.centerYAnchor())->setActive(true);
    return label;
}

/// Links and redirects lead elsewhere, and the bar must say where, and whether the page came unencrypted.
std::string barTitle(const URL& url) {
    const std::string host = url.host().value_or("");
    return url.scheme() == "https" ? host : url.scheme() + "://" + host;
}

} // namespace

bool SFSafariViewController::isSupported(const URL& url) {
    return url.scheme() == "http" || url.scheme() == "https";
}

SFSafariViewController::SFSafariViewController(URL url) : url_(std::move(url)) {
    // Reads the member, because the parameter has already been moved from.
    if (!isSupported(url_)) {
        throw std::invalid_argument("The in-app browser takes only http and https links");
    }
}

void SFSafariViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::white());
    // The bar comes first, since the page's top is tied to its bottom; the failure label is added
    // last, so that it lies over the page.
    addPage(*addBar());
    failureLabel_ = addLabel(*view(), "This page could not be loaded.");
    failureLabel_->centerXAnchor().equalTo(view()->centerXAnchor())->setActive(true);
    failureLabel_->setHidden(true);
}

std::shared_ptr<UIView> SFSafariViewController::addBar() {
    UIView& root = *view();
    auto bar = addTo(root, make<UIView>());
    bar->setBackgroundColor(UIColor::rgb(0xF4F4F7));
    // The actions hold the controller weakly: its view holds the buttons, so a strong reference
    // would close a cycle and keep them all alive.
    const auto closeButton = addButton(*bar, "Close", weakly(this, &SFSafariViewController::close));
    const auto openButton = addButton(*bar, "Open in Browser", weakly(this, &SFSafariViewController::openInBrowser));
    hostLabel_ = addLabel(*bar, barTitle(url_));
    // The host label takes what the buttons leave. In a bar 400 wide with buttons of 60 and 130,
    // it runs from 64 to 266. The last margin is negative because offsets count towards the
    // trailing edge.
    NSLayoutConstraint::activate({
        bar->topAnchor().equalTo(root.topAnchor()),
        bar->leadingAnchor().equalTo(root.leadingAnchor()),
        bar->trailingAnchor().equalTo(root.trailingAnchor()),
        bar->heightAnchor().equalTo(barHeight),
        closeButton->leadingAnchor().equalTo(bar->leadingAnchor(), margin),
        hostLabel_->leadingAnchor().equalTo(closeButton->trailingAnchor()),
        hostLabel_->trailingAnchor().equalTo(openButton->leadingAnchor()),
        openButton->trailingAnchor().equalTo(bar->trailingAnchor(), -margin),
    });
    return bar;
}

void SFSafariViewController::addPage(UIView& bar) {
    UIView& root = *view();
    // A non-persistent store keeps cookies and other site data in memory, so they do not outlast
    // it.
    const WKWebViewConfiguration configuration{.websiteDataStore = WKWebsiteDataStore::nonPersistent()};
    page_ = addTo(root, make<WKWebView>(CGRect(), configuration));
    NSLayoutConstraint::activate({
        page_->topAnchor().equalTo(bar.bottomAnchor()),
        page_->leadingAnchor().equalTo(root.leadingAnchor()),
        page_->trailingAnchor().equalTo(root.trailingAnchor()),
        page_->bottomAnchor().equalTo(root.bottomAnchor()),
    });
    // Set before the load starts, so that the first navigation already reports here.
    page_->setNavigationDelegate(weak(this));
    page_->load({.url = url_});
}

// A commit is when the new page replaces the old one and redirects are settled; until then the bar
// goes on naming the page still on view.
void SFSafariViewController::webViewDidCommit(WKWebView& /*webView*/) {
    hostLabel_->setText(barTitle(shownURL()));
}

void SFSafariViewController::webViewDidFinish(WKWebView& /*webView*/) {
    hasShownPage_ = true;
    failureLabel_->setHidden(true);
}

// A provisional navigation fails before it replaces anything. If the first load fails, the message
// appears; if a link fails after a page has finished, that page stays and the message remains
// hidden.
void SFSafariViewController::webViewDidFailProvisionalNavigation(WKWebView& /*webView*/, const NSError& /*error*/) {
    failureLabel_->setHidden(hasShownPage_);
}

// Only tells the delegate, and does nothing without one; the controller does not dismiss itself
// here.
void SFSafariViewController::close() {
    if (const auto delegate = delegate_.lock()) {
        delegate->safariViewControllerDidFinish(*this);
    }
}

// The delegate hears of it before the link opens, and the link opens even without a delegate.
void SFSafariViewController::openInBrowser() {
    if (const auto delegate = delegate_.lock()) {
        delegate->safariViewControllerWillOpenInBrowser(*this);
    }
    UIApplication::shared().open(shownURL());
}

// Falls back to the URL given at the start while there is no web view, or while it has no URL yet.
URL SFSafariViewController::shownURL() const {
    return page_ ? page_->url().value_or(url_) : url_;
}

} // namespace platform
