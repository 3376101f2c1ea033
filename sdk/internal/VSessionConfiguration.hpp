#pragma once

#include "platform/Foundation/URLComponents.hpp"
#include "platform/Foundation/Value.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Protocols/Theme/VSDKTheme.hpp"

namespace vosket {

/// The settings of one started session. Not synchronised: once the manager has stored it, change it only while no
/// other thread reads it.
class VSessionConfiguration : public NSObject {
public:
    VSessionConfiguration(std::string activationKey, std::string locale, std::shared_ptr<const VSDKTheme> theme,
                          Dictionary extras = {}, bool webInspectable = true);
    ~VSessionConfiguration() override;

    const std::string& apiKey() const { return apiKey_; }
    void setApiKey(std::string apiKey) { apiKey_ = std::move(apiKey); }

    const std::string& locale() const { return locale_; }
    void setLocale(std::string locale) { locale_ = std::move(locale); }

    /// Never null.
    const std::shared_ptr<const VSDKTheme>& theme() const { return theme_; }
    void setTheme(std::shared_ptr<const VSDKTheme> theme) { theme_ = std::move(theme); }

    /// Further query items of the page's address; only texts count.
    const Dictionary& extras() const { return extras_; }
    void setExtras(Dictionary extras) { extras_ = std::move(extras); }

    /// Whether the page may be opened in the web inspector.
    bool inspectable() const { return inspectable_; }
    void setInspectable(bool inspectable) { inspectable_ = inspectable; }

    /// The page's address. Nothing when the host and the path that the framework was built with make no URL.
    std::optional<URL> sessionURL() const;

    /// The page's origin, as its documents write `location.origin`. Only documents of this origin may speak with the
    /// SDK, be spoken to or get the saved data. Nothing when there is no page's address. It is asked for every message
    /// of the page, so it is read once, with the framework's settings, when the configuration is made.
    const std::optional<std::string>& contentOrigin() const { return contentOrigin_; }

private:
    std::vector<URLQueryItem> contentQuery() const;
    static std::optional<std::string> originOfContent();

    std::string apiKey_;
    std::string locale_;
    std::shared_ptr<const VSDKTheme> theme_;
    Dictionary extras_;
    bool inspectable_;
    std::optional<std::string> contentOrigin_;
};

} // namespace vosket
