/*
 * Declares the object that carries out the share routes and is itself the delegate type for the
 * Safari, mail and message screens. The open and compose routes take a share's metadata, and the
 * delegate callbacks bring control back here from those screens. The presenting view controller is
 * held weakly and looked up afresh at each call of viewController().
 */
#pragma once

#include "platform/UI/MFMailComposeViewController.hpp"
#include "platform/UI/MFMessageComposeViewController.hpp"
#include "platform/Web/SFSafariViewController.hpp"
#include "sdk/internal/Systems/Presentation/UI/PresentationWeb/VShareControllerProtocol.hpp"

namespace vosket {

class VShareController final : public NSObject,
                               public VShareControllerProtocol,
                               public SFSafariViewControllerDelegate,
                               public MFMailComposeViewControllerDelegate,
                               public MFMessageComposeViewControllerDelegate {
public:
    explicit VShareController(std::weak_ptr<UIViewController> viewController)
        : viewController_(std::move(viewController)) {}
    ~VShareController() override;

    // Null once the presenter is destroyed, or if the pointer given to the constructor was already
    // empty, so callers must test it.
    std::shared_ptr<UIViewController> viewController() const override { return viewController_.lock(); }

    void openExternalSafari(const VShareMetadata& event) override;
    void openSafariViewController(const VShareMetadata& event) override;
    void composeMail(const VShareMetadata& event) override;
    void composeMessage(const VShareMetadata& event) override;
    // Gives the same alert as an unsupported action.
    void showSnakbarActionAlert() override { showActionNotSupportedAlert(); }
    void showActionNotSupportedAlert() override;

    void safariViewControllerDidFinish(SFSafariViewController& controller) override;
    void safariViewControllerWillOpenInBrowser(SFSafariViewController& controller) override;
    void mailComposeControllerDidFinish(MFMailComposeViewController& controller, bool handedOver) override;
    void messageComposeViewControllerDidFinish(MFMessageComposeViewController& controller, bool handedOver) override;

private:
    void openShareLink(const VShareMetadata& event);
    void present(std::shared_ptr<UIViewController> controller) const;

    std::weak_ptr<UIViewController> viewController_;
};

} // namespace vosket
