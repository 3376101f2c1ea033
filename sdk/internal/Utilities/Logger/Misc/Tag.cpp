/*
 * Defines the SDK's tags and turns tags into user information under the tags key. Each tag is a
 * static object built on the first call of its method, and all() gathers copies of them into one
 * list. Filters compare the names, so it is the text that counts, not which object holds it.
 */
#include "sdk/internal/Utilities/Logger/Misc/Tag.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "sdk/internal/Utilities/Logger/Misc/Constants.hpp"
#include "sdk/internal/Utilities/Logger/Misc/UserInfo.hpp"

namespace vosket {

using Tag = VLogger::Tag;

VLogger::UserInfo Tag::names(const std::vector<std::string>& names) {
    // Stores a list even for one name, and keeps order and duplicates; dictionary() stores a
    // single text. UserInfoFilter matches both forms.
    return {{Constants::userInfoKeyTags(), Array(names.begin(), names.end())}};
}

VLogger::UserInfo Tag::dictionary() const {
    return {{Constants::userInfoKeyTags(), name_}};
}

std::span<const Tag> Tag::all() {
    // The order here is the order that callers of all() see. A new tag has to be added here as
    // well as given its own method.
    static Immortal<std::vector<Tag>> tags(
        std::vector{global(), general(), dealloc(), persistence(), ui_presentation(), ui_presentationlogic(),
                    ui_floating_general(), ui_floating_vosket(), network(), webconsole(), events(), screen_change()});
    return *tags;
}

const Tag& Tag::global() {
    static Immortal<Tag> tag("global");
    return *tag;
}

const Tag& Tag::general() {
    static Immortal<Tag> tag("general");
    return *tag;
}

const Tag& Tag::dealloc() {
    static Immortal<Tag> tag("dealloc");
    return *tag;
}

const Tag& Tag::persistence() {
    static Immortal<Tag> tag("persistence");
    return *tag;
}

const Tag& Tag::ui_presentation() {
    static Immortal<Tag> tag("presentation");
    return *tag;
}

const Tag& Tag::ui_presentationlogic() {
    static Immortal<Tag> tag("presentationlogic");
    return *tag;
}

const Tag& Tag::ui_floating_general() {
    // This name differs from the method's, and a filter item must be spelled exactly like it to
    // match.
    static Immortal<Tag> tag("contet_floating");
    return *tag;
}

const Tag& Tag::ui_floating_vosket() {
    static Immortal<Tag> tag("contet_vosket");
    return *tag;
}

const Tag& Tag::network() {
    static Immortal<Tag> tag("network");
    return *tag;
}

const Tag& Tag::webconsole() {
    static Immortal<Tag> tag("web_console");
    return *tag;
}

const Tag& Tag::events() {
    static Immortal<Tag> tag("events");
    return *tag;
}

const Tag& Tag::screen_change() {
    static Immortal<Tag> tag("screen_change");
    return *tag;
}

} // namespace vosket
