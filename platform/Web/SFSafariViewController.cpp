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

std::shared_ptr<UIButton> addButton(UIView& bar, const std::string& title, std::function<void()> action) {
    auto button = addTo(bar, make<UIButton>());
    button->setAccessibilityIdentifier(title);
    button->setTitle(title);
    button->titleLabel().setFont(UIFont::systemFont(14, UIFont::Weight::medium));
    button->setTitleColor(bar.tintColor());
    button->setTitleColor(bar.tintColor().withAlphaComponent(0.3), UIControlState::highlighted);
    button->addAction(UIControlEvents::touchUpInside, std::move(action));
    NSLayoutConstraint::activate({button->topAnchor().equalTo(bar.topAnchor()),
                                  button->bottomAnchor().equalTo(bar.bottomAnchor()),
                                  button->widthAnchor().equalTo(button->intrinsicContentSize().width)});
    return button;
}

std::shared_ptr<UILabel> addLabel(UIView& parent, std::string text) {
    auto label = addTo(parent, make<UILabel>());
    label->setText(std::move(text));
    label->setFont(UIFont::systemFont(14));
    label->setTextColor(UIColor::rgb(0x52525F));
    label->setTextAlignment(NSTextAlignment::center);
    label->centerYAnchor().equalTo(parent.centerYAnchor())->setActive(true);
    return label;
}

} // namespace

bool SFSafariViewController::isSupported(const URL& url) {
    return url.scheme() == "http" || url.scheme() == "https";
}

SFSafariViewController::SFSafariViewController(URL url) : url_(std::move(url)) {
    if (!isSupported(url_)) {
        throw std::invalid_argument("The in-app browser takes only http and https links");
    }
}

void SFSafariViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(UIColor::white());
    addPage(*addBar());
    failureLabel_ = addLabel(*view(), "This page could not be loaded.");
    failureLabel_->centerXAnchor().equalTo(view()->centerXAnchor())->setActive(true);
    failureLabel_->setHidden(true);
}

std::shared_ptr<UIView> SFSafariViewController::addBar() {
    UIView& root = *view();
    auto bar = addTo(root, make<UIView>());
    bar->setBackgroundColor(UIColor::rgb(0xF4F4F7));
    const auto closeButton = addButton(*bar, "Close", weakly(this, &SFSafariViewController::close));
    const auto openButton = addButton(*bar, "Open in Browser", weakly(this, &SFSafariViewController::openInBrowser));
    hostLabel_ = addLabel(*bar, url_.host().value_or(""));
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
    const WKWebViewConfiguration configuration{.websiteDataStore = WKWebsiteDataStore::nonPersistent()};
    const auto page = addTo(root, make<WKWebView>(CGRect(), configuration));
    NSLayoutConstraint::activate({
        page->topAnchor().equalTo(bar.bottomAnchor()),
        page->leadingAnchor().equalTo(root.leadingAnchor()),
        page->trailingAnchor().equalTo(root.trailingAnchor()),
        page->bottomAnchor().equalTo(root.bottomAnchor()),
    });
    page->setNavigationDelegate(weak(this));
    page->load({.url = url_});
}

void SFSafariViewController::webViewDidFinish(WKWebView& webView) {
    hasShownPage_ = true;
    failureLabel_->setHidden(true);
    // Links and redirects lead elsewhere, and the bar must say where. No page can redefine `location`.
    webView.evaluateJavaScript("location.hostname",
                               weakly(this, [](SFSafariViewController& self, const std::optional<Value>& host, auto&&) {
                                   if (host && host->asString() != nullptr) {
                                       self.hostLabel_->setText(*host->asString());
                                   }
                               }));
}

void SFSafariViewController::webViewDidFailProvisionalNavigation(WKWebView& /*webView*/, const NSError& /*error*/) {
    failureLabel_->setHidden(hasShownPage_);
}

void SFSafariViewController::close() {
    if (const auto delegate = delegate_.lock()) {
        delegate->safariViewControllerDidFinish(*this);
    }
}

void SFSafariViewController::openInBrowser() {
    if (const auto delegate = delegate_.lock()) {
        delegate->safariViewControllerWillOpenInBrowser(*this);
    }
    UIApplication::shared().open(url_);
}

} // namespace platform
