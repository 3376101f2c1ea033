/*
 * Holds the icon name and colour of the add-item animation behind the theme interface. `decode`
 * and `fallback` hand out shared pointers to const objects, and the getters return copies, so
 * holders can share one without changing it.
 */
#pragma once

#include "platform/Foundation/Decoder.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"
#include "sdk/internal/Protocols/Theme/VAddItemAnimationTheme.hpp"

namespace vosket {

/// The "addItemAnimation" of a theme file.
class VAddItemAnimationSettings final : public NSObject, public VAddItemAnimationTheme {
public:
    // An aggregate, so that `decode` can name each field it fills.
    struct Values {
        std::string iconImage;
        // Kept as the file's text; it is not checked here.
        std::string iconColor;
    };

    explicit VAddItemAnimationSettings(Values values) : values_(std::move(values)) {}
    ~VAddItemAnimationSettings() override;

    /// The built-in part, made anew by each call.
    static std::shared_ptr<const VAddItemAnimationSettings> fallback();

    /// Throws `DecodingError`.
    static std::shared_ptr<const VAddItemAnimationSettings> decode(const Decoder& decoder);
    Value encode() const;

    std::string iconImage() const override { return values_.iconImage; }
    std::string iconColor() const override { return values_.iconColor; }

private:
    Values values_;
};

} // namespace vosket
