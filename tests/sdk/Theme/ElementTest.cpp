#include "sdk/internal/DataObjects/VAnchor.hpp"
#include "sdk/public/Theme/VBorder.hpp"
#include "sdk/public/Theme/VClipCorner.hpp"
#include "sdk/public/Theme/VShadow.hpp"
#include "tests/sdk/Theme/ThemeJSON.hpp"
#include "tests/support/LogCapture.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ThemeElement, AValueThatIsNoObjectGivesTheInactiveDefault) {
    for (const char* json : {"null", "3", R"("thin")", "true", "[1]"}) {
        SCOPED_TRACE(json);
        const auto border = decodeJSON<VBorder>(json);
        EXPECT_FALSE(border->active());
        EXPECT_EQ(border->width(), 0);
        EXPECT_EQ(border->color(), UIColor::clear());

        const auto shadow = decodeJSON<VShadow>(json);
        EXPECT_FALSE(shadow->active());
        EXPECT_EQ(shadow->color(), UIColor::clear());

        const auto corners = decodeJSON<VClipCorner>(json);
        EXPECT_FALSE(corners->active());
        EXPECT_EQ(corners->corners(), UIRectCorner::allCorners);
    }
}

TEST(ThemeElement, ABorderIsActiveUnlessItSaysOtherwiseAndKeepsItsValues) {
    EXPECT_TRUE(decodeJSON<VBorder>(R"({"width": 2, "color": "#FF0000"})")->active());
    EXPECT_TRUE(decodeJSON<VBorder>(R"({"width": 2, "color": "#FF0000", "active": null})")->active());

    const auto border = decodeJSON<VBorder>(R"({"width": 2.5, "color": "#FF0000", "active": false})");
    EXPECT_FALSE(border->active());
    EXPECT_EQ(border->width(), 2.5);
    EXPECT_EQ(border->color(), UIColor::rgb(0xFF0000));
}

TEST(ThemeElement, ATextThatIsNoColourGivesBlack) {
    EXPECT_EQ(decodeJSON<VBorder>(R"({"width": 1, "color": "red"})")->color(), UIColor::black());
    EXPECT_EQ(decodeJSON<VBorder>(R"({"width": 1, "color": "#FFFFF"})")->color(), UIColor::black());
}

TEST(ThemeElement, AShadowTakesItsOffsetFromANestedObject) {
    const auto shadow = decodeJSON<VShadow>(
        R"({"opacity": 0.7, "offset": {"width": -1, "height": 7}, "radius": 10, "color": "#00000080"})");
    EXPECT_TRUE(shadow->active());
    EXPECT_EQ(shadow->opacity(), 0.7F);
    EXPECT_EQ(shadow->offset(), (CGSize{-1, 7}));
    EXPECT_EQ(shadow->radius(), 10);
    EXPECT_EQ(shadow->color(), UIColor::black().withAlphaComponent(128 / 255.0));
}

TEST(ThemeElement, CornersRoundOnlyWhatTheFileNamesAndAreAlwaysActive) {
    const std::pair<std::string, CACornerMask> cases[] = {
        {R"("clipTopLeft": true)", CACornerMask::layerMinXMinYCorner},
        {R"("clipTopRight": true, "clipTopLeft": false)", CACornerMask::layerMaxXMinYCorner},
        {R"("clipBottomLeft": true, "clipTopLeft": null)", CACornerMask::layerMinXMaxYCorner},
        {R"("clip_bottom_right": true)", CACornerMask::layerMaxXMaxYCorner},
        {R"("active": false)", CACornerMask{}},
    };
    for (const auto& [entries, mask] : cases) {
        SCOPED_TRACE(entries);
        const auto corners = decodeJSON<VClipCorner>(R"({"radius": 16, )" + entries + "}");
        EXPECT_TRUE(corners->active());
        EXPECT_EQ(corners->radius(), 16);
        EXPECT_EQ(corners->maskedCorners(), mask);
    }
}

TEST(ThemeElement, ACornerFlagChangesOnlyItsOwnCorner) {
    const auto corners = make<VClipCorner>();
    corners->setShouldClipTopRight(false);
    EXPECT_EQ(corners->maskedCorners(), without(CACornerMask::all, CACornerMask::layerMaxXMinYCorner));
    corners->setShouldClipTopRight(true);
    EXPECT_EQ(corners->corners(), UIRectCorner::allCorners);
}

TEST(ThemeElement, EachClassOfAnElementLogsItsEndAndAFailedDecodingLogsNothing) {
    const support::LogCapture log;
    EXPECT_THROW(decodeJSON<VBorder>(R"({"color": "#000000"})"), DecodingError);
    EXPECT_THAT(log.messages(), IsEmpty());

    make<VBorder>();
    EXPECT_THAT(log.messages(VLogger::Level::debug, Tag::dealloc()),
                ElementsAre("📢 VBorder was deallocated", "📢 VBorder was deallocated"));
}

TEST(Anchor, NamesAndRawValuesLeadBackToTheirAnchor) {
    for (const VAnchor anchor : allAnchors) {
        EXPECT_EQ(anchorWithStringValue(description(anchor)), anchor);
        EXPECT_EQ(Decoder(encode(anchor)).decode<VAnchor>(), anchor);
    }
    EXPECT_EQ(anchorWithStringValue("bottomCenter"), anchorWithRawValue(128));
    EXPECT_EQ(anchorWithStringValue("none"), VAnchor::none);
}

TEST(Anchor, NothingElseIsAnAnchor) {
    for (const char* name : {"", "BottomRight", " bottomRight", "bottom_right"}) {
        EXPECT_EQ(anchorWithStringValue(name), std::nullopt) << name;
    }
    for (const Value number : {3, 512, -1}) {
        EXPECT_THROW(Decoder(number).decode<VAnchor>(), DecodingError) << number.description();
    }
}

} // namespace
} // namespace vosket
