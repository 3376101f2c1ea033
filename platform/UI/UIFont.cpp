/*
 * Resolves font names to descriptions that Pango understands. System fonts are put together from a
 * fixed family list and a style name, while other names are looked up through Fontconfig as a
 * family, a PostScript name or a full name, in that order. The results are kept in a locked map
 * shared by all callers, and the size is added only when the font is made.
 */
#include "platform/UI/UIFont.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/Synchronized.hpp"
#include "platform/Runtime/detail/GLibOwners.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <map>

namespace platform {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// The font of the desktop's configuration, which the toolkit shares, whose `property` is the name.
/// Like the configuration's own matching, it ignores case and spaces.
Pattern findInstalled(const char* property, const std::string& name) {
    const Pattern request(FcPatternCreate());
    FcPatternAddString(request.get(), property, reinterpret_cast<const FcChar8*>(name.c_str()));
    // The listed patterns carry only these properties, which are the ones needed to describe a
    // face.
    const Owned<FcObjectSet, FcObjectSetDestroy> traits(
        FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_WIDTH, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, request.get(), traits.get()));
    // The font set destroys its patterns when it goes out of scope, so the first one has to be
    // copied.
    return Pattern(fonts && fonts->nfont > 0 ? FcPatternDuplicate(fonts->fonts[0]) : nullptr);
}

std::optional<std::string> findFace(const std::string& name) {
    using Description = Owned<PangoFontDescription, pango_font_description_free>;
    if (const Pattern font = findInstalled(FC_FAMILY, name)) {
        const Description description(pango_fc_font_description_from_pattern(font.get(), FALSE));
        // The comma marks the end of the family. Without it, Pango could read the last word of a
        // family such as "Arial Black" as a style.
        return pango_font_description_get_family(description.get()) + std::string(",");
    }
    std::string fullName = name;
    // Full names are usually written with spaces, so "Sora-ExtraBold" is also looked up as "Sora
    // ExtraBold".
    std::ranges::replace(fullName, '-', ' ');
    Pattern font = findInstalled(FC_POSTSCRIPT_NAME, name);
    font = font ? std::move(font) : findInstalled(FC_FULLNAME, fullName);
    if (!font) {
        return std::nullopt;
    }
    const Description description(pango_fc_font_description_from_pattern(font.get(), FALSE));
    return takeString(pango_font_description_to_string(description.get()));
}

const char* styleName(UIFont::Weight weight) {
    switch (weight) {
    case UIFont::Weight::medium:
        return "Medium";
    case UIFont::Weight::semibold:
        return "Semi-Bold";
    case UIFont::Weight::bold:
        return "Bold";
    case UIFont::Weight::regular:
        break;
    }
    return "Regular";
}

} // namespace

UIFont::UIFont(std::string fontName, std::string face, CGFloat pointSize)
    : fontName_(std::move(fontName)), face_(std::move(face)), pointSize_(pointSize) {}

UIFont UIFont::systemFont(CGFloat size, Weight weight) {
    // The text engine takes the first family of the list that is installed.
    const std::string style = styleName(weight);
    // Semibold gives the name "System-Semi-Bold" and the face "Inter,sans-serif, Semi-Bold".
    return {"System-" + style, "Inter,sans-serif, " + style, size};
}

std::optional<UIFont> UIFont::named(std::string_view name, CGFloat size) {
    // Lets the fontName of a system font, such as "System-Bold", lead back to the same font.
    for (const Weight weight : {Weight::regular, Weight::medium, Weight::semibold, Weight::bold}) {
        if (UIFont font = systemFont(size, weight); font.fontName() == name) {
            return font;
        }
    }
    static Immortal<Synchronized<std::map<std::string, std::optional<std::string>>>> cache;
    const auto faces = cache->lock();
    // A failed search leaves an empty entry, so it is not repeated, and a font installed later is
    // not noticed under that name. The lock is held during the search, which keeps two threads
    // from searching for one name.
    const auto [entry, isNew] = faces->try_emplace(std::string(name));
    if (isNew && !name.empty()) {
        entry->second = findFace(entry->first);
    }
    return entry->second ? std::optional(UIFont(entry->first, *entry->second, size)) : std::nullopt;
}

UIFont UIFont::withSize(CGFloat size) const {
    return {fontName_, face_, size};
}

} // namespace platform
