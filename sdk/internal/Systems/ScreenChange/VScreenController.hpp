#pragma once

#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Systems/ScreenChange/VScreenControllerProtocol.hpp"

#include <optional>

namespace vosket {

class VNotificationsMonitorScreenChangeProtocol;
class VNotificationsMonitorWindowChangeProtocol;
class VScreenRepositoryProtocol;

/// Decides at each change of the host's screen whether the content may show on it, and posts the answer.
///
/// With both lists empty every screen is allowed; otherwise only those on the whitelist and not on the blacklist.
/// Main thread only.
class VScreenController final : public NSObject, public VScreenControllerProtocol {
public:
    ~VScreenController() override;

    void activate() override;

    bool shouldDisplayContentInCurrentScreen() const override;
    void hideCurrentScreen() override;
    void showCurrentScreen() override;

    void appendWithWhiteList(const std::string& screenName) override;
    void removeWithWhiteList(const std::string& screenName) override;
    void appendWithBlackList(const std::string& screenName) override;
    void removeWithBlackList(const std::string& screenName) override;
    void clearScreensBlackList() override;

private:
    void init() override;
    void activateScreenMonitoring();
    void onScreenChange(const std::string& previousName, const std::string& newName);
    bool shouldShowSDKContent(const std::string& screenName) const;
    void handlePostSDKUIUpdate();
    void overrideDisplay(bool display);

    std::shared_ptr<VNotificationsMonitorWindowChangeProtocol> windowDetector_;
    std::shared_ptr<VNotificationsMonitorScreenChangeProtocol> screenDetector_;
    std::shared_ptr<VScreenRepositoryProtocol> validScreens_;
    bool shouldDisplayInternalSDKUI_ = false;
    std::optional<bool> overrideDisplayInternal_;
};

} // namespace vosket
