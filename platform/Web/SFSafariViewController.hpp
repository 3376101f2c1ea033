#pragma once

#include "platform/Foundation/URL.hpp"
#include "platform/UI/UILabel.hpp"
#include "platform/UI/UIViewController.hpp"
#include "platform/Web/WKNavigationDelegate.hpp"

namespace platform {

class SFSafariViewController;

/// The browser does not dismiss itself; its delegate does.
class PLATFORM_EXPORT SFSafariViewControllerDelegate {
public:
    virtual ~SFSafariViewControllerDelegate() = default;

    virtual void safariViewControllerDidFinish(SFSafariViewController& controller) = 0;
    virtual void safariViewControllerWillOpenInBrowser(SFSafariViewController& controller) = 0;
};

/// The in-app browser: a web page under a bar with which the user closes it or hands the page to the desktop.
/// The bar names the host of the page on screen, and its scheme unless that is https. The page has no bridge, and
/// its cookies and storage go with it.
class PLATFORM_EXPORT SFSafariViewController final : public UIViewController, public WKNavigationDelegate {
public:
    /// Only http and https links are.
    static bool isSupported(const URL& url);

    /// Throws `std::invalid_argument` for a link that is not supported.
    explicit SFSafariViewController(URL url);

    void setDelegate(std::weak_ptr<SFSafariViewControllerDelegate> delegate) { delegate_ = std::move(delegate); }

    void viewDidLoad() override;

    void webViewDidCommit(WKWebView& webView) override;
    void webViewDidFinish(WKWebView& webView) override;
    void webViewDidFailProvisionalNavigation(WKWebView& webView, const NSError& error) override;

private:
    std::shared_ptr<UIView> addBar();
    void addPage(UIView& bar);
    void close();
    void openInBrowser();
    /// The first link until a page shows.
    URL shownURL() const;

    URL url_;
    std::weak_ptr<SFSafariViewControllerDelegate> delegate_;
    std::shared_ptr<WKWebView> page_;
    std::shared_ptr<UILabel> hostLabel_;
    std::shared_ptr<UILabel> failureLabel_;
    bool hasShownPage_ = false;
};

} // namespace platform
