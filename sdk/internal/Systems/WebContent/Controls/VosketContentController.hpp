/*
 * Declares the controller that stands between the presentation, the web controller and an outside
 * delegate. Calls from the presentation come in through the protocol's methods, and reports from
 * the page through the `webController...` methods. Strong pointers run down to the parts that this
 * object uses, while the container, its view controller and the outside delegate are held weakly.
 * The `contentController...` overrides keep `State` in step with the loads.
 */
#pragma once

#include "platform/UI/NSLayoutConstraint.hpp"
#include "platform/Web/URLRequest.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VWebControllerDelegate.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VosketContentControllerDelegate.hpp"
#include "sdk/internal/Systems/WebContent/Controls/VosketContentControllerProtocol.hpp"
#include "sdk/internal/Utilities/DataProtector/VDataProtector.hpp"

namespace platform {
class UIViewController;
class WKScriptMessageHandler;
} // namespace platform

namespace vosket {

class VDisplayView;
class VSessionConfiguration;
class VWebControllerProtocol;
class VWebView;

/// Owns the content page and all that shows it. Nothing is loaded before `display`, and nothing reloads by itself.
/// It is its own first delegate. Main thread only.
class VosketContentController final : public NSObject,
                                      public VosketContentControllerProtocol,
                                      public VWebControllerDelegate,
                                      public VosketContentControllerDelegate {
public:
    using AddOfferingResponse = vosket::AddOfferingResponse;

    // What the controller knows of its page. A new controller starts with nothing loaded and with
    // loading held back.
    struct State {
        // True after a finished load and false after a failed one. Starting another load does not
        // change it.
        bool isLoaded = false;
        std::string creativePayload;
        // While true, `internalRefreshContent` returns at once. `display` and `refreshContent`
        // clear it, and a finished load sets it.
        bool shouldPreventDisplay = true;
    };

    // Makes the display view but no web view, which is left to `init`.
    explicit VosketContentController(std::shared_ptr<VSessionConfiguration> configuration);
    ~VosketContentController() override;

    const std::shared_ptr<VSessionConfiguration>& configuration() const { return configuration_; }
    void setConfiguration(std::shared_ptr<VSessionConfiguration> configuration);

    /// The application key.
    std::string identifier() const override;
    std::optional<std::string> contentOrigin() const override;

    /// Nothing when the configuration makes no URL; a load then only logs an error.
    std::optional<URL> contentURL() const;
    std::optional<URLRequest> contentRequest() const;

    const std::shared_ptr<VDisplayView>& displayView() const { return displayView_; }
    // The commands dereference this unchecked, so `init` must have put a web view into the display
    // view before them.
    const std::shared_ptr<VWebView>& webContent() const;
    bool isContentDisplayed() const;
    // A copy, which later changes do not reach.
    State context() const { return context_.access(); }

    // Null when no container was set, after `remove`, or once the container is gone.
    std::shared_ptr<UIView> containerView() const { return containerView_.lock(); }
    void setContainerView(std::weak_ptr<UIView> container) { containerView_ = std::move(container); }
    std::shared_ptr<UIViewController> containerViewController() const { return containerViewController_.lock(); }
    // `remove` forgets the view controller, so it has to be set again after that if it is still
    // wanted.
    void setContainerViewController(std::weak_ptr<UIViewController> controller);

    bool isWebInspectable() const override;
    void setWebInspectable(bool inspectable) override;
    std::shared_ptr<VosketContentControllerDelegate> delegate() const override;
    void setDelegate(std::weak_ptr<VosketContentControllerDelegate> delegate) override;
    void display(UIView& container) override;
    void remove(UIView& container) override;
    void refreshContent() override;
    void triggerToggleState() override;
    void triggerSaveUserData() override;
    void triggerAddOffering(const VosketOfferingRequest& request) override;
    void triggerTransaction(const VosketTransactionRequest& request) override;
    void triggerUpdateParameters(const URL& url) override;

    void webControllerDidFinishLoading(VWebController& controller, const std::string& identifier) override;
    void webControllerDidFailLoading(VWebController& controller, const std::string& identifier,
                                     const NSError& error) override;
    void webControllerDidLeaveContent(VWebController& controller) override;
    void webControllerDidLosePage(VWebController& controller) override;
    void webControllerDidReceiveEvent(VWebController& controller, const VMetadata& event) override;

    // These two record the outcome of a load in `context_`, ahead of the outside delegate's
    // versions.
    void contentControllerDidFinishLoading(VosketContentController& controller, const std::string& identifier) override;
    void contentControllerDidFailLoading(VosketContentController& controller, const std::string& identifier,
                                         const NSError& error) override;

protected:
    void init() override;

private:
    using Delegate = VosketContentControllerDelegate;

    void place(UIView& container);
    void internalRefreshContent();
    void fixZoomScale();

    /// Calls the method on this controller, then on its delegate.
    template <class Method, class... Arguments>
    void tellDelegates(Method method, const Arguments&... arguments);

    /// An event that is not of the class that the method takes is dropped.
    template <class Event>
    void dispatch(const VMetadata& event, void (Delegate::*method)(VosketContentController&, const Event&));

    // Must not be null, since `init` and the accessors read through it unchecked.
    std::shared_ptr<VSessionConfiguration> configuration_;
    std::shared_ptr<VDisplayView> displayView_;
    std::weak_ptr<UIView> containerView_;
    std::weak_ptr<UIViewController> containerViewController_;
    std::shared_ptr<VWebControllerProtocol> webController_;
    // Receives the page's script messages in place of the web controller that it was made with.
    std::shared_ptr<WKScriptMessageHandler> messageHandler_;
    VDataProtector<State> context_;
    /// The display view's height and width in its latest placement.
    NSLayoutConstraints displayConstraints_;
    // Whoever sets the delegate must keep it alive. Once it is gone, reports go to this controller
    // alone.
    std::weak_ptr<Delegate> externalDelegate_;
};

} // namespace vosket
