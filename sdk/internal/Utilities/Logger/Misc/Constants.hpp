/*
 * Builds the logger's identifiers and user information keys from one base text and a suffix. Each
 * suffix is a template argument, so each distinct one gets its own identifier function with its
 * own static text. The methods return references to these shared texts, which destinations, tags
 * and filters can compare without building them again.
 */
#pragma once

#include "platform/Runtime/Immortal.hpp"
#include "sdk/internal/ReverseDomain.hpp"
#include "sdk/internal/Utilities/Logger/VLogger.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace vosket {

/// The logger's fixed texts. Each is built on its first use.
struct VLogger::Constants {
private:
    // The size is deduced from the literal and includes its terminating null, so text can be
    // appended as a C string.
    template <std::size_t size>
    struct Suffix {
        // Must stay implicit, since identifier<".tags"> converts the literal to a Suffix.
        constexpr Suffix(const char (&literal)[size]) { std::copy_n(literal, size, text); }
        // Public because a class type used as a template argument may not have private members.
        char text[size]{};
    };

    /// The base identifier followed by the suffix.
    template <Suffix suffix>
    static const std::string& identifier() {
        // For ".tags" this is the label made from ".sdk.logger", followed by ".tags".
        static Immortal<std::string> text(reverseDomainLabel(".sdk.logger") + suffix.text);
        return *text;
    }

public:
    static constexpr std::string_view version = "1.0.0";

    static const std::string& baseIdentifier() { return identifier<"">(); }
    static const std::string& defaultInstanceIdentifier() { return identifier<".defaultInstance">(); }
    static const std::string& logQueueIdentifier() { return identifier<".queue">(); }
    // Tag stores its names under this key, and UserInfoFilter compares its own key with it to
    // match a bare tag.
    static const std::string& userInfoKeyTags() { return identifier<".tags">(); }
    static const std::string& userInfoKeyDevs() { return identifier<".devs">(); }
    // A true value here keeps a message from matching in UserInfoFilter, unless the filter applies
    // to internal messages.
    static const std::string& userInfoKeyInternal() { return identifier<".internal">(); }
    static const std::string& extendedAttributeArchivedLogIdentifierKey() { return identifier<".archived.by">(); }
    static const std::string& extendedAttributeArchivedLogTimestampKey() { return identifier<".archived.at">(); }

    /// Marks the logger's own messages.
    static const UserInfo& internalUserInfo();

    struct DestinationIdentifiers {
        static const std::string& console() { return identifier<".logdestination.console">(); }
        // This and the next text begin with the whole console identifier, so compare identifiers
        // in full, not by prefix.
        static const std::string& systemLog() { return identifier<".logdestination.console.nslog">(); }
        static const std::string& osLoging() { return identifier<".logdestination.console.oslog">(); }
        static const std::string& logfile() { return identifier<".logdestination.file">(); }

        // The SDK's console destinations: one for start-up, then one for each tag.
        static const std::string& basic() { return identifier<".basic">(); }
        // From here on the order is that of Tag::all(), but the suffixes are not always the tags'
        // names: webconsole ends in ".web_content", while its tag is "web_console".
        static const std::string& global() { return identifier<".global">(); }
        static const std::string& general() { return identifier<".general">(); }
        static const std::string& dealloc() { return identifier<".dealloc">(); }
        static const std::string& persistence() { return identifier<".persistence">(); }
        static const std::string& presentation() { return identifier<".presentation">(); }
        static const std::string& presentLogic() { return identifier<".presentationlogic">(); }
        static const std::string& floating() { return identifier<".ui_floating">(); }
        static const std::string& vosketUI() { return identifier<".vosket_ui">(); }
        static const std::string& network() { return identifier<".network">(); }
        static const std::string& webconsole() { return identifier<".web_content">(); }
        static const std::string& events() { return identifier<".events">(); }
        static const std::string& screenChange() { return identifier<".screen_change">(); }
    };
};

} // namespace vosket
