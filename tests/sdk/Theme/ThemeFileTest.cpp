/*
 * Decodes theme JSON into settings objects and checks what the readers return, what encodes back
 * and which key an error names. The decoding tests mostly start from one complete theme, change a
 * single member by its dotted path and decode the result, so a difference can be traced to that
 * member. Other tests build the built-in theme and compare it with literal values, either through
 * its readers or through its encoded form. The last test checks the image names of that theme and
 * of the bundled seed file against the files in the framework bundle.
 */
#include "platform/Foundation/JSON.hpp"
#include "sdk/internal/DataObjects/VSDKSettings.hpp"
#include "sdk/internal/FrameworkBundle.hpp"
#include "tests/sdk/Theme/ThemeJSON.hpp"
#include "tests/support/TemporaryFolder.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every key that a theme file can have, with values that tell the keys apart.
Value fullTheme() {
    // The fragments are bare members without enclosing braces, so that one text can be spliced
    // into several objects. None starts or ends with a comma; each join has to supply it.
    const std::string card = R"(
        "contentBorder": {"active": false, "width": 1.5, "color": "#FF0000"},
        "contentShadow": {"active": true, "opacity": 0.25, "radius": 3, "offset": {"width": 4, "height": 5},
                          "color": "#00FF0000"},
        "contentCorners": {"active": true, "radius": 6, "clipTopLeft": true, "clipTopRight": false,
                           "clipBottomLeft": false, "clipBottomRight": true})";
    const std::string title = R"(
        "titleText": "Title", "titleFont": {"name": "System-Bold", "size": 21}, "titleColor": "title colour",
        "iconImage": "icon", "iconColor": "icon colour")";
    const std::string screen = title + ", " + card + R"(,
        "actionImage": "action", "actionColor": "action colour",
        "contentProportions": {"width": 0.5, "height": 0.75},
        "contentPadding": {"top": 1, "left": 2, "bottom": 3, "right": 4},
        "shouldAutoComputeSafeArea": true, "supportedAnchors": ["topRight", "centerLeft"])";
    // Both screens share one text and differ just in the two snap flags, which are set the
    // opposite way round. Mixing up the flags, or the screens, therefore changes a result.
    return parseJSON(R"({"buttonTemplate": {)" + title + ", " + card + "}," + //
                     R"("minimizedScreen": {"shouldSnapToSource": true, "shouldSnapToAnchor": false, )" + screen +
                     "}," + R"("maximizedScreen": {"shouldSnapToSource": false, "shouldSnapToAnchor": true, )" +
                     screen + "}," + R"("snackbarView": {"backgroundColor": "background colour", )" + title + "}," +
                     R"("addItemAnimation": {"iconImage": "heart", "iconColor": "heart colour"}})")
        .value();
}

// Passed as the JSON of a member, this removes the member. The text "null" is something else: it
// keeps the key and gives it a null value.
constexpr std::optional<std::string_view> absent;

/// A copy in which the member at a path such as "a.b" is the given JSON, or is gone.
Value edited(const Value& object, std::string_view path, std::optional<std::string_view> json) {
    // The members are copied, so the object passed in stays as it was. Each step of the path
    // before the last must lead to a JSON object, because the result of asDictionary is
    // dereferenced unchecked.
    Dictionary members = *object.asDictionary();
    // Without a dot, find gives npos and substr takes the whole path as the key. For "a.b" the key
    // is "a", shorter than the path, and the rest, "b", starts one past the dot.
    const std::string key(path.substr(0, path.find('.')));
    if (key.size() < path.size()) {
        // Each level on the way down is rebuilt around its edited child, so the siblings along the
        // path keep their values.
        members[key] = edited(object[key], path.substr(key.size() + 1), json);
    } else if (json) {
        members[key] = parseJSON(*json).value();
    } else {
        members.erase(key);
    }
    return members;
}

// Starts from a value that is already parsed, so its keys must be in camel case as in fullTheme.
// Snake case keys need decodeJSON, which sets a conversion for them.
std::shared_ptr<const VSDKSettings> decode(const Value& theme) {
    return VSDKSettings::decode(Decoder(theme));
}

// Builds the full theme afresh for each call, so edits never add up between the cases of a loop. A
// DecodingError passes through to the caller, which the failure tests rely on.
std::shared_ptr<const VSDKSettings> themeWith(std::string_view path, std::optional<std::string_view> json) {
    return decode(edited(fullTheme(), path, json));
}

// The cast to a reference throws std::bad_cast if the fallback is of another type, so the test
// then ends with an error and reads nothing wrong.
Value builtInTheme() {
    return dynamic_cast<const VSDKSettings&>(*VSDKSettings::fallback()).encode();
}

TEST(ThemeFile, EncodesToWhatItWasDecodedFrom) {
    // A member that is dropped, renamed or altered on the way through the settings would show up
    // in the text.
    EXPECT_EQ(decode(fullTheme())->encode().description(), fullTheme().description());
}

TEST(ThemeFile, ReadersFindEachValueUnderItsName) {
    const auto theme = decode(fullTheme());
    const auto face = theme->minimizedScreen();
    // The six strings all differ, so a reader that returned its neighbour's value would break the
    // list.
    EXPECT_THAT((std::vector{face->titleText(), face->titleColor(), face->iconImage(), face->iconColor(),
                             face->actionImage(), face->actionColor()}),
                ElementsAre("Title", "title colour", "icon", "icon colour", "action", "action colour"));
    // The name "System-Bold" has to come out as the bold system font, with the size of 21 taken
    // from the file.
    EXPECT_EQ(face->titleFont(), UIFont::systemFont(21, UIFont::Weight::bold));
    EXPECT_EQ(face->contentProportions(), (CGSize{0.5, 0.75}));
    EXPECT_EQ(face->contentPadding(), (UIEdgeInsets{.top = 1, .left = 2, .bottom = 3, .right = 4}));
    EXPECT_TRUE(face->shouldSnapToSource());
    EXPECT_FALSE(face->shouldSnapToAnchor());
    EXPECT_TRUE(theme->maximizedScreen()->shouldSnapToAnchor());
    EXPECT_EQ(theme->buttonTemplate()->contentBorder()->width(), 1.5);
    EXPECT_EQ(theme->snackbarView()->backgroundColor(), "background colour");
    EXPECT_EQ(theme->addItemAnimation()->iconImage(), "heart");
}

TEST(ThemeFile, AMissingRequiredKeyFailsTheFileAndIsNamed) {
    // Each round removes one key from a complete theme. What is required depends on the part:
    // buttonTemplate fails without titleColor, while a later test decodes a snackbar that has no
    // keys. Missing also differs from null: minimizedScreen needs the key contentBorder, yet the
    // same later test accepts null as its value.
    for (const std::string path : {"buttonTemplate.titleColor",
                                   "buttonTemplate.iconImage",
                                   "buttonTemplate.iconColor",
                                   "buttonTemplate.contentBorder",
                                   "buttonTemplate.contentShadow",
                                   "buttonTemplate.contentCorners",
                                   "buttonTemplate.contentBorder.width",
                                   "buttonTemplate.contentBorder.color",
                                   "buttonTemplate.contentShadow.opacity",
                                   "buttonTemplate.contentShadow.radius",
                                   "buttonTemplate.contentShadow.offset.height",
                                   "buttonTemplate.contentShadow.color",
                                   "buttonTemplate.contentCorners.radius",
                                   "minimizedScreen.shouldAutoComputeSafeArea",
                                   "minimizedScreen.contentProportions.height",
                                   "minimizedScreen.contentPadding.left",
                                   "minimizedScreen.contentBorder",
                                   "minimizedScreen.contentShadow",
                                   "minimizedScreen.contentCorners",
                                   "maximizedScreen.shouldSnapToSource",
                                   "maximizedScreen.shouldSnapToAnchor",
                                   "maximizedScreen.supportedAnchors",
                                   "snackbarView.titleFont.name",
                                   "snackbarView.titleFont.size",
                                   "addItemAnimation.iconImage",
                                   "addItemAnimation.iconColor"}) {
        // The message must hold the whole dotted path from the root, not just the last key.
        // Decoding runs inside the lambda, so that the matcher can catch what it throws.
        EXPECT_THAT([&] { themeWith(path, absent); }, ThrowsMessage<DecodingError>(HasSubstr(path)));
    }
}

TEST(ThemeFile, AValueOfAnotherTypeFailsTheFileAndIsNamed) {
    // No value is converted to fit: 0 is not false, "2" is not a number and null is not a text.
    // The empty minimizedScreen is of the right type but fails for lack of its required keys. One
    // number among the anchors fails the whole file, whereas an unknown anchor name is merely
    // dropped, as a later test shows.
    const std::pair<std::string, const char*> cases[] = {
        {"buttonTemplate", "[]"},
        {"buttonTemplate.titleText", "7"},
        {"buttonTemplate.iconColor", "null"},
        {"buttonTemplate.titleFont", R"("Inter")"},
        {"buttonTemplate.contentBorder.width", R"("2")"},
        {"buttonTemplate.contentBorder.active", "0"},
        {"buttonTemplate.contentShadow.offset", "[0, 7]"},
        {"buttonTemplate.contentCorners.clipTopLeft", "1"},
        {"buttonTemplate.contentCorners.active", R"("yes")"},
        {"minimizedScreen", "{}"},
        {"minimizedScreen.actionImage", "false"},
        {"minimizedScreen.supportedAnchors", R"(["topLeft", 64])"},
        {"snackbarView", R"("dark")"},
        {"snackbarView.titleColor", "0"},
        {"addItemAnimation.iconImage", "1"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { themeWith(fault.first, fault.second); },
                    ThrowsMessage<DecodingError>(HasSubstr(fault.first)));
    }
    // Here the root itself has the wrong type. There is no key to name, so just the kind of error
    // is checked.
    EXPECT_THROW(decodeJSON<VSDKSettings>("[]"), DecodingError);
}

TEST(ThemeFile, APartThatIsAbsentOrNullIsTheBuiltInOne) {
    EXPECT_EQ(decodeJSON<VSDKSettings>("{}")->encode(), builtInTheme());
    // Keys are matched by case, so "SnackbarView" is an unknown key and its wrong type does no
    // harm. Null for a whole part counts as absent.
    EXPECT_EQ(decodeJSON<VSDKSettings>(R"({"SnackbarView": 1, "minimizedScreen": null})")->encode(), builtInTheme());

    // The fallback works part by part: the missing screen is the built-in one, while the other
    // keeps the values of the file.
    const Value theme = themeWith("maximizedScreen", absent)->encode();
    EXPECT_EQ(theme["maximizedScreen"], builtInTheme()["maximizedScreen"]);
    EXPECT_EQ(theme["minimizedScreen"], fullTheme()["minimizedScreen"]);
}

TEST(ThemeFile, APartThatIsPresentBorrowsNothingFromTheBuiltInOne) {
    // The screen holds a small set of keys, with titles, images, colours and padding left out. The
    // snake case names also exercise the key conversion of decodeJSON.
    const auto theme = decodeJSON<VSDKSettings>(R"({"snackbar_view": {}, "minimized_screen": {
        "should_auto_compute_safe_area": true, "content_proportions": {"width": 1, "height": 1},
        "content_border": null, "content_shadow": null, "content_corners": null,
        "should_snap_to_source": false, "should_snap_to_anchor": false, "supported_anchors": []}})");

    const auto snackbar = theme->snackbarView();
    // The empty icon is the telling value, since the built-in snackbar names "snackbar_alert". The
    // three colours are defaults of the decoder that happen to equal the built-in ones.
    EXPECT_THAT((std::vector{snackbar->titleText(), snackbar->titleColor(), snackbar->backgroundColor(),
                             snackbar->iconImage(), snackbar->iconColor()}),
                ElementsAre("", "#FFFFFFFF", "#FF3335FF", "", "#FFFFFFFF"));
    // The default title size belongs to the part: 12 for a snackbar, 16 for a screen.
    EXPECT_EQ(snackbar->titleFont(), UIFont::systemFont(12));

    const auto face = theme->minimizedScreen();
    // The joined text is empty only if each of the five texts is, so one comparison covers them
    // all.
    EXPECT_EQ(face->titleText() + face->titleColor() + face->iconImage() + face->iconColor() + face->actionImage(), "");
    EXPECT_EQ(face->contentPadding(), UIEdgeInsets());
    // A null shadow still yields an object, one that is switched off, so callers can read it
    // without a null check.
    EXPECT_FALSE(face->contentShadow()->active());
    EXPECT_EQ(face->titleFont(), UIFont::systemFont(16));
}

TEST(ThemeFile, PaddingThatIsNoObjectIsZeroAndUnknownAnchorsAreDropped) {
    // Just a padding that is an object is held to its keys: without "left" it fails the file, as
    // tested above, but null, a number or an array gives zero insets.
    for (const char* padding : {"null", "8", "[1, 2, 3, 4]"}) {
        EXPECT_EQ(themeWith("minimizedScreen.contentPadding", padding)->minimizedScreen()->contentPadding(),
                  UIEdgeInsets());
    }
    // Of four names three remain. "middle" is unknown and goes, "none" is an anchor of its own,
    // and the repeated "topRight" is kept in its place.
    const auto theme = themeWith("minimizedScreen.supportedAnchors", R"(["topRight", "middle", "none", "topRight"])");
    EXPECT_THAT(theme->minimizedScreen()->supportedAnchors(),
                ElementsAre(VAnchor::topRight, VAnchor::none, VAnchor::topRight));
}

TEST(ThemeFile, AFontThatIsNotInstalledAlsoLosesItsSize) {
    // The name carries its own quotes because themeWith parses it as JSON.
    const char* name = R"("No Such Font")";
    // The full theme asks for size 21. When the name finds no font, the size goes with it and the
    // default of the part applies: 16 for the button, 12 for the snackbar.
    EXPECT_EQ(themeWith("buttonTemplate.titleFont.name", name)->buttonTemplate()->titleFont(), UIFont::systemFont(16));
    EXPECT_EQ(themeWith("snackbarView.titleFont.name", name)->snackbarView()->titleFont(), UIFont::systemFont(12));
}

TEST(ThemeFile, TitlesAreLocalised) {
    // The title in a file serves as a lookup key for the localised text, while one such as "Title"
    // in fullTheme reads back unchanged.
    EXPECT_EQ(themeWith("snackbarView.titleText", R"("sdk_alert_action")")->snackbarView()->titleText(), "OK");
}

TEST(ThemeFile, ARootWithoutAPartEncodesItAsNull) {
    // A root made from parts does not fill in the built-in ones, as decoding does. What is left
    // out stays a null pointer, so readers of such a root must expect one.
    const auto theme = make<VSDKSettings>(VSDKSettings::Parts{.snackbarView = VSnackbarSettings::fallback()});
    EXPECT_EQ(theme->buttonTemplate(), nullptr);
    EXPECT_TRUE(theme->encode().asDictionary()->at("buttonTemplate").isNull());
}

TEST(BuiltInTheme, ShapesTheTwoFaces) {
    const auto theme = VSDKSettings::fallback();
    const auto minimized = theme->minimizedScreen();
    EXPECT_EQ(minimized->contentProportions(), (CGSize{0.176, 0.0812807881773399}));
    // The excluded corner is the top right one, so three corners of the small face are rounded and
    // that one stays square.
    EXPECT_EQ(minimized->contentCorners()->maskedCorners(),
              without(CACornerMask::all, CACornerMask::layerMaxXMinYCorner));
    EXPECT_TRUE(minimized->contentShadow()->active());
    EXPECT_THAT(minimized->supportedAnchors(), ElementsAre(VAnchor::bottomLeft, VAnchor::bottomRight));

    const auto maximized = theme->maximizedScreen();
    EXPECT_EQ(maximized->contentProportions(), (CGSize{0.928, 0.8411330049261084}));
    EXPECT_EQ(maximized->contentCorners()->maskedCorners(), CACornerMask::all);
    EXPECT_FALSE(maximized->shouldAutoComputeSafeArea());
    // Two calls give two different screens, so code must not compare built-in parts by pointer to
    // find out whether they are the same.
    EXPECT_NE(VSDKSettings::fallback()->maximizedScreen(), maximized);
}

/// The member at a path such as "a.b".
const Value& memberAt(const Value& object, std::string_view path) {
    // Splits the path as edited does. The result refers into the object passed in, which must
    // therefore outlive it.
    const std::string key(path.substr(0, path.find('.')));
    return key.size() < path.size() ? memberAt(object[key], path.substr(key.size() + 1)) : object[key];
}

TEST(BuiltInTheme, HoldsTheColoursImagesAndElementsOfEachPart) {
    // The expected values are JSON text, so strings carry their own quotes and an empty string is
    // a quoted nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"buttonTemplate.titleColor", R"("#704ADBFF")"},
        {"buttonTemplate.iconImage", R"("sdk/plan_icon")"},
        {"buttonTemplate.iconColor", R"("#704ADBFF")"},
        {"buttonTemplate.contentBorder.active", "false"},
        {"buttonTemplate.contentShadow.active", "false"},
        {"buttonTemplate.contentCorners.radius", "0"},
        {"minimizedScreen.titleColor", R"("#704ADBFF")"},
        {"minimizedScreen.iconImage", R"("minimized_state_icon")"},
        {"minimizedScreen.actionImage", R"("minimized_action_icon")"},
        {"minimizedScreen.actionColor", R"("")"},
        {"minimizedScreen.contentPadding", R"({"top": 25, "left": 16, "bottom": 25, "right": 16})"},
        {"minimizedScreen.contentShadow.offset", R"({"width": 0, "height": 7})"},
        {"minimizedScreen.contentShadow.radius", "10"},
        {"minimizedScreen.contentCorners.radius", "16"},
        {"minimizedScreen.shouldSnapToSource", "true"},
        {"minimizedScreen.shouldSnapToAnchor", "false"},
        {"maximizedScreen.titleColor", R"("#000000FF")"},
        {"maximizedScreen.iconImage", R"("")"},
        {"maximizedScreen.actionImage", R"("maximized_action_icon")"},
        {"maximizedScreen.contentPadding", R"({"top": 0, "left": 0, "bottom": 0, "right": 0})"},
        {"maximizedScreen.contentCorners.radius", "24"},
        {"maximizedScreen.supportedAnchors", R"(["centerCenter"])"},
        {"snackbarView.titleColor", R"("#FFFFFFFF")"},
        {"snackbarView.backgroundColor", R"("#FF3335FF")"},
        {"snackbarView.iconImage", R"("snackbar_alert")"},
        {"snackbarView.iconColor", R"("#FFFFFFFF")"},
        {"addItemAnimation.iconImage", R"("shape_heart")"},
        {"addItemAnimation.iconColor", R"("#FF2600FF")"},
    };
    // Kept in a local for the whole loop, because memberAt hands out references into it.
    const Value theme = builtInTheme();
    for (const auto& [path, json] : cases) {
        // The expected text is parsed and written out again, so that spacing, as in the insets,
        // cannot make equal values differ.
        EXPECT_EQ(memberAt(theme, path).description(), parseJSON(json).value().description()) << path;
    }
}

TEST(BuiltInTheme, TitlesFallBackToTheSystemFontOfSizeSixteenWithoutTheirOwnFont) {
    // The sizes below hold only where this font is not installed, so the test stops here if it is.
    ASSERT_EQ(UIFont::named("Sora-ExtraBold", 12), std::nullopt);
    const auto theme = VSDKSettings::fallback();
    for (const auto& font : {theme->buttonTemplate()->titleFont(), theme->minimizedScreen()->titleFont(),
                             theme->maximizedScreen()->titleFont(), theme->snackbarView()->titleFont()}) {
        // The snackbar is at 16 here too, unlike one decoded from a file without a usable font,
        // which gets 12.
        EXPECT_EQ(font, UIFont::systemFont(16));
    }
}

TEST(FrameworkResources, HoldEveryImageAndTitleThatTheSDKsOwnThemesName) {
    const auto seedFile = frameworkBundle().pathForResource("SDKSeed", "json").value();
    for (const Value& theme : {builtInTheme(), decodeJSON<VSDKSettings>(support::contentsOf(seedFile))->encode()}) {
        for (const auto& [partName, part] : *theme.asDictionary()) {
            SCOPED_TRACE(partName);
            EXPECT_FALSE(part["titleText"].description().starts_with("sdk_"));
            for (const char* key : {"iconImage", "actionImage"}) {
                // Parts without such a key give a null pointer, and an empty name means that no
                // image is wanted; both are passed over. The null test must come first.
                if (const std::string* image = part[key].asString(); image != nullptr && !image->empty()) {
                    // The suffix is appended to the name, and a slash in the name leads into a
                    // subfolder: "sdk/plan_icon" becomes Images/sdk/plan_icon.svg.
                    EXPECT_TRUE(exists(frameworkBundle().bundlePath() / "Images" / (*image + ".svg"))) << *image;
                }
            }
        }
    }
}

} // namespace
} // namespace vosket
