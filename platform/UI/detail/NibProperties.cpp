/*
 * Applies one view's entry in a nib to that view by decoding each known key and passing the value
 * to a setter. applyNibProperties() wraps the entry and the bundle in a Properties object, sets
 * what every view has, then what labels, buttons or image views add. The Coding specialisations
 * turn texts and arrays into colours, frames, fonts and alignments, and report malformed values
 * through the decoder. An absent key normally leaves the view as it was, but a button's title,
 * title colour and image, and the picture of an image view, are assigned either way.
 */
#include "platform/UI/detail/NibProperties.hpp"

#include "platform/Foundation/Coding.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/UIButton.hpp"

#include <charconv>

namespace platform {

/// "#RRGGBB" or "#RRGGBBAA".
template <>
struct Coding<UIColor> {
    static UIColor decode(const Decoder& value) {
        const auto text = value.decode<std::string>();
        const char* end = text.data() + text.size();
        std::uint32_t bits = 0;
        // The tests run in this order so that an empty text fails before data() + 1 is formed.
        // from_chars stops at the first character that is not a hex digit, so reaching the end
        // proves that all were digits. At most eight digits get this far, which fit into 32 bits.
        if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
            std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
            value.fail(DecodingError::Kind::dataCorrupted, "a colour is #RRGGBB or #RRGGBBAA");
        }
        // With eight digits the last two are the alpha: "#FF000080" gives rgb(0xFF0000) and an
        // alpha of 0x80 / 255, about 0.5.
        return text.size() == 7 ? UIColor::rgb(bits)
                                : UIColor::rgb(bits >> 8).withAlphaComponent((bits & 0xFF) / 255.0);
    }
};

template <>
struct Coding<CGRect> {
    static CGRect decode(const Decoder& value) {
        const auto numbers = value.decode<std::vector<CGFloat>>();
        // The count must be exact, because the four elements are read by index below.
        if (numbers.size() != 4) {
            value.fail(DecodingError::Kind::dataCorrupted, "a frame is [x, y, width, height]");
        }
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    }
};

template <>
struct Coding<UIFont> {
    static UIFont decode(const Decoder& value) {
        // These names and the array of weights below run in parallel, so both need the same order:
        // "semibold" is at index 2 and picks the third weight.
        constexpr std::array<std::string_view, 4> names{"regular", "medium", "semibold", "bold"};
        using enum UIFont::Weight;
        const auto size = value.decode<CGFloat>("size");
        const auto weight = value.memberIfPresent("weight");
        const UIFont system = UIFont::systemFont(
            size, weight ? std::array{regular, medium, semibold, bold}[decodeChoice(*weight, names)] : regular);
        // A named font that cannot be found falls back to the system font of the same size and
        // weight. The weight has been decoded by then, so an unknown weight is rejected even when
        // the named font exists and does not use it.
        const auto name = value.decodeIfPresent<std::string>("name");
        return name ? UIFont::named(*name, size).value_or(system) : system;
    }
};

template <>
struct Coding<NSTextAlignment> {
    static NSTextAlignment decode(const Decoder& value) {
        constexpr std::array<std::string_view, 3> names{"left", "center", "right"};
        // The cast needs the enumerators for left, center and right to have the values 0, 1 and 2,
        // in the order of the names.
        return static_cast<NSTextAlignment>(decodeChoice(value, names));
    }
};

namespace {

/// Hands the values of one view's entry to setters.
class Properties {
public:
    Properties(const Decoder& entry, const NSBundle& bundle) : entry_(entry), bundle_(bundle) {}

    // T cannot be deduced and is named at each call. Without the key the setter is not called at
    // all, so the target keeps its present value.
    template <class T, class Target, class Setter>
    void set(std::string_view key, Target& target, Setter setter) const {
        if (const auto value = entry_.memberIfPresent(key)) {
            (target.*setter)(value->decode<T>());
        }
    }

    template <class T>
    std::optional<T> get(std::string_view key) const {
        return entry_.decodeIfPresent<T>(key);
    }

    /// A missing image costs the view its picture, and not the nib its views.
    std::optional<UIImage> image() const {
        // Without a name there is neither a picture nor a log entry, and "template" then has no
        // effect, though its value is still decoded.
        const auto name = get<std::string>("image");
        const auto image = name ? UIImage::named(*name, bundle_) : std::nullopt;
        if (name && !image) {
            NSLog("A nib names the image \"" + *name + "\", which " + bundle_.bundlePath().string() + " lacks");
        }
        const bool isTemplate = get<bool>("template").value_or(false);
        return image && isTemplate ? image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate) : image;
    }

private:
    // Both are references, so this object must not outlive the entry and bundle it was built from.
    const Decoder& entry_;
    const NSBundle& bundle_;
};

void applyToView(UIView& view, const Properties& properties) {
    properties.set<CGRect>("frame", view, &UIView::setFrame);
    properties.set<UIColor>("backgroundColor", view, &UIView::setBackgroundColor);
    properties.set<UIColor>("tintColor", view, &UIView::setTintColor);
    properties.set<CGFloat>("alpha", view, &UIView::setAlpha);
    properties.set<bool>("hidden", view, &UIView::setHidden);
    properties.set<bool>("clipsToBounds", view, &UIView::setClipsToBounds);
    properties.set<bool>("userInteractionEnabled", view, &UIView::setUserInteractionEnabled);
    properties.set<std::string>("accessibilityIdentifier", view, &UIView::setAccessibilityIdentifier);
    // The last three values belong to the layer, so it is the target in place of the view.
    properties.set<CGFloat>("cornerRadius", view.layer(), &CALayer::setCornerRadius);
    properties.set<CGFloat>("borderWidth", view.layer(), &CALayer::setBorderWidth);
    properties.set<UIColor>("borderColor", view.layer(), &CALayer::setBorderColor);
}

void applyToLabel(UILabel& label, const Properties& properties) {
    properties.set<std::string>("text", label, &UILabel::setText);
    properties.set<UIFont>("font", label, &UILabel::setFont);
    properties.set<UIColor>("textColor", label, &UILabel::setTextColor);
    properties.set<NSTextAlignment>("textAlignment", label, &UILabel::setTextAlignment);
    properties.set<int>("numberOfLines", label, &UILabel::setNumberOfLines);
    properties.set<CGFloat>("minimumScaleFactor", label, &UILabel::setMinimumScaleFactor);
}

void applyToButton(UIButton& button, const Properties& properties) {
    // These three setters receive an empty optional when the key is absent, whereas set() would
    // skip the call.
    button.setTitle(properties.get<std::string>("title"));
    button.setTitleColor(properties.get<UIColor>("titleColor"));
    button.setImage(properties.image());
    properties.set<UIFont>("font", button.titleLabel(), &UILabel::setFont);
}

} // namespace

void applyNibProperties(UIView& view, const Decoder& entry, const NSBundle& bundle) {
    const Properties properties(entry, bundle);
    applyToView(view, properties);
    // The first cast that fits decides. Subclasses match as well, and a view of any other class
    // gets only the common properties.
    if (auto* label = dynamic_cast<UILabel*>(&view)) {
        applyToLabel(*label, properties);
    } else if (auto* button = dynamic_cast<UIButton*>(&view)) {
        applyToButton(*button, properties);
    } else if (auto* imageView = dynamic_cast<UIImageView*>(&view)) {
        imageView->setImage(properties.image());
    }
}

// The comparison is exact, including case. Among "left", "center" and "right", the text "center"
// gives 1. Callers use the result as an index or enumerator without checking it, so it has to be
// below names.size().
std::size_t decodeChoice(const Decoder& value, std::span<const std::string_view> names) {
    const auto text = value.decode<std::string>();
    const auto position = std::ranges::find(names, text);
    if (position == names.end()) {
        value.fail(DecodingError::Kind::dataCorrupted, "\"" + text + "\" is not known");
    }
    return position - names.begin();
}

} // namespace platform
