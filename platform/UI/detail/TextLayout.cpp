/*
 * Builds a Pango layout from a text, its font and an optional width. layOut() sets the font,
 * string, wrapping and width first, and only then checks the number of lines, because these
 * settings decide where lines break. All layouts share one context, made on the first call.
 */
#include "platform/UI/detail/TextLayout.hpp"

#include "platform/Runtime/Immortal.hpp"

#include <pango/pangocairo.h>

namespace platform {
namespace {

// Within these, the text engine's fixed-point numbers do not overflow.
constexpr CGFloat largestFontSize = 1000;
// Pango counts 1024 units to one, so this becomes 1.024e9, below the 2.147e9 that a 32-bit int
// holds.
constexpr CGFloat largestWidth = 1e6;

/// Its metrics are not rounded to pixels, so that text has one size at every scale of the screen.
OwnedObject<PangoContext> makeContext() {
    OwnedObject<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

int units(CGFloat length, CGFloat least, CGFloat most) {
    // Written so that NaN fails the comparison and gives the least value.
    return pango_units_from_double(length > least ? std::min(length, most) : least);
}

void setFont(PangoLayout* layout, const UIFont& font) {
    const Owned<PangoFontDescription, pango_font_description_free> description(
        pango_font_description_from_string(font.face().c_str()));
    // An absolute size is in device units, so the font map's resolution does not scale it.
    pango_font_description_set_absolute_size(description.get(), units(font.pointSize(), 1, largestFontSize));
    pango_layout_set_font_description(layout, description.get());
}

void setString(PangoLayout* layout, const Text& text) {
    std::string valid = takeString(g_utf8_make_valid(text.string.data(), std::ssize(text.string)));
    if (text.numberOfLines == 1) {
        // A line break would start a second paragraph, and the ellipsis limits each paragraph on
        // its own. Both characters are ASCII, so replacing them cannot damage a longer UTF-8
        // sequence.
        std::ranges::replace_if(
            valid, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    }
    pango_layout_set_text(layout, valid.c_str(), -1);
}

PangoAlignment alignmentOf(const Text& text) {
    if (text.alignment == NSTextAlignment::center) {
        return PANGO_ALIGN_CENTER;
    }
    return text.alignment == NSTextAlignment::right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
}

/// The engine counts lines by the paragraph, so a limit for the whole text is given to it as a height.
void cutAfter(PangoLayout* layout, int numberOfLines) {
    const Owned<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(layout));
    for (int skipped = 0; skipped < numberOfLines; ++skipped) {
        pango_layout_iter_next_line(line.get());
    }
    int top = 0;
    int bottom = 0;
    pango_layout_iter_get_line_yrange(line.get(), &top, &bottom);
    // A negative width means none is set, and Pango applies the height and the ellipsis only to a
    // layout that has one.
    if (pango_layout_get_width(layout) < 0) {
        pango_layout_set_width(layout, pango_units_from_double(largestWidth));
    }
    pango_layout_set_height(layout, top + (bottom - top) / 2);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
}

} // namespace

OwnedObject<PangoLayout> layOut(const Text& text, std::optional<CGFloat> width) {
    static Immortal<OwnedObject<PangoContext>> context(makeContext());
    OwnedObject<PangoLayout> layout(pango_layout_new(context->get()));
    setFont(layout.get(), text.font);
    setString(layout.get(), text);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (width) {
        pango_layout_set_width(layout.get(), units(*width, 0, largestWidth));
        pango_layout_set_alignment(layout.get(), alignmentOf(text));
    }
    // A limit of 0 matches neither branch and leaves the text uncut.
    if (text.numberOfLines == 1) {
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    } else if (text.numberOfLines > 1 && pango_layout_get_line_count(layout.get()) > text.numberOfLines) {
        cutAfter(layout.get(), text.numberOfLines);
    }
    return layout;
}

} // namespace platform
