/*
 * Loads interface descriptions written as JSON into a temporary folder and checks the views,
 * constraints, outlets and images that come out. The fixture holds the folder, one image and an
 * owner; each load writes the description, then instantiates it with the owner, whose title is set
 * through its setter method. Faulty descriptions must give no views, leave the owner untouched and
 * name the fault in the log.
 */
#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/UI/UIButton.hpp"
#include "platform/UI/UINib.hpp"
#include "tests/platform/UIViews/Fixtures.hpp"
#include "tests/support/TemporaryFolder.hpp"

namespace platform {
namespace {

class Owner : public NSObject {
public:
    static Class& staticClass() {
        static Class& cls = ClassBuilder<Owner, NSObject>().method("setTitle:", &Owner::setTitle).build();
        return cls;
    }

    // A view that is not a label leaves the title null, because the cast fails.
    void setTitle(std::shared_ptr<UIView> view) { title = std::dynamic_pointer_cast<UILabel>(view); }

    std::shared_ptr<UILabel> title;
};

class Badge : public UIView {
public:
    using UIView::UIView;

    static Class& staticClass() {
        static Class& cls = ClassBuilder<Badge, UIView>().initializer<NSCoder>("initWithCoder:").build();
        return cls;
    }

    // Records whether the superview and the background colour were already there at the time of
    // the call, which a check after loading could not tell.
    void awakeFromNib() override { wasInPlaceWhenAwoken = isFromNib() && superview() && backgroundColor(); }

    bool wasInPlaceWhenAwoken = false;
};

class Nib : public testing::Test {
protected:
    Nib() { folder.write("Images/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="12"/>)"); }

    std::vector<std::shared_ptr<UIView>> load(std::string_view contents) {
        // Overwrites the description of an earlier load, so one test can load many in turn.
        folder.write("Row.nib", contents);
        return UINib("Row", NSBundle(folder.path())).instantiate(owner.get());
    }

    support::TemporaryFolder folder;
    std::shared_ptr<Owner> owner = make<Owner>();
};

TEST_F(Nib, MakesViewsConstraintsAndOutlets) {
    // Called only for its effect: the class has to be built before the description can ask for it
    // by name.
    Badge::staticClass();
    const auto views = load(R"({"views": [{"id": "row", "class": "UIControl", "frame": [0, 0, 200, 40], "subviews": [
            {"id": "icon", "class": "UIImageView", "image": "dot", "template": true},
            {"id": "title", "class": "UILabel", "outlet": "title", "text": "Hi", "textColor": "#FF000033",
             "font": {"name": "Unheard", "size": 11, "weight": "bold"}},
            {"class": "Badge", "frame": [1, 2, 3, 4], "backgroundColor": "#00ff00"}]}],
        "constraints": [
            {"first": "icon.centerY", "second": "row.centerY"},
            {"first": "icon.leading", "second": "row.leading", "constant": 8},
            {"first": "title.width", "second": "row.width", "multiplier": 0.5, "priority": 900},
            {"first": "title.width", "relation": "<=", "constant": 90}]})");
    ASSERT_EQ(views.size(), 1U);
    ASSERT_TRUE(owner->title);
    views[0]->layoutIfNeeded();
    const auto& subviews = views[0]->subviews();

    EXPECT_EQ(views[0]->className(), "UIControl");
    // The image gives the size of 24 by 12. Centred in a row 40 high, that puts y at (40 - 12) / 2
    // = 14.
    EXPECT_EQ(subviews[0]->frame(), CGRect(8, 14, 24, 12));
    EXPECT_EQ(dynamic_cast<UIImageView&>(*subviews[0]).image()->renderingMode(),
              UIImage::RenderingMode::alwaysTemplate);
    // Half of the row's 200 would be 100, but at priority 900 it gives way to the required limit
    // of 90.
    EXPECT_EQ(owner->title->frame().width(), 90);
    EXPECT_EQ(owner->title->text(), "Hi");
    // The last two digits are the alpha: hexadecimal 33 is 51, and 51 / 255 = 0.2.
    EXPECT_EQ(owner->title->textColor(), (UIColor{1, 0, 0, 0.2}));
    // A font name that is not known falls back to the system font and keeps the size and weight.
    EXPECT_EQ(owner->title->font(), UIFont::systemFont(11, UIFont::Weight::bold));
    EXPECT_EQ(subviews[2]->frame(), CGRect(1, 2, 3, 4));
    EXPECT_TRUE(dynamic_cast<Badge&>(*subviews[2]).wasInPlaceWhenAwoken);
}

TEST_F(Nib, AFaultIsLoggedAndGivesNoViewsAndNoOutlets) {
    // The faulty view comes second, after a good one with an outlet. That is why messages name
    // views[1], and why an outlet connected too early would show in the owner.
    const auto withView = [](const std::string& view) {
        return R"({"views": [{"id": "a", "class": "UILabel", "outlet": "title"}, )" + view + "]}";
    };
    const auto withConstraint = [&](const std::string& constraint) {
        // Ends the list of views early and opens the list of constraints, which the closing
        // brackets added by withView then end.
        return withView(R"({"id": "b"}], "constraints": [)" + constraint);
    };
    // Each fault is paired with a part of the message it must log. For instance, a top edge
    // without a second item would compare a position with a plain number, which counts as
    // different kinds.
    const std::vector<std::pair<std::string, const char*>> cases{
        {"{", "not JSON"},
        {"[]", "Cannot load"},
        {withView("7"), "views[1]"},
        {withView(R"({"class": "Unheard"})"), "no class of views"},
        {withView(R"({"class": "Owner"})"), "no class of views"},
        {withView(R"({"id": "a"})"), "is taken"},
        {withView(R"({"outlet": "icon"})"), "setIcon:"},
        {withView(R"({"backgroundColor": "#12345G"})"), "views[1].backgroundColor"},
        {withView(R"({"frame": [1, 2]})"), "views[1].frame"},
        {withConstraint(R"({"first": "c.width"})"), "constraints[0].first"},
        {withConstraint(R"({"first": "a.middle"})"), "\"middle\" is not known"},
        {withConstraint(R"({"first": "a.top"})"), "different kinds"},
        {withConstraint(R"({"first": "a.top", "second": "a.leading"})"), "different kinds"},
        {withConstraint(R"({"first": "a.top", "second": "b.top"})"), "no common ancestor"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT(logOf([&] { EXPECT_TRUE(load(fault.first).empty()); }), testing::HasSubstr(fault.second));
        EXPECT_FALSE(owner->title) << fault.first;
    }
    EXPECT_THAT(logOf([&] { UINib("Absent", NSBundle(folder.path())).instantiate(nullptr); }),
                testing::HasSubstr("no such file"));
}

TEST_F(Nib, AMissingOrMalformedImageIsAbsent) {
    folder.write("Images/broken.svg", "<svg");
    folder.write("Images/text.png", "no picture");
    folder.write("Images/empty.png", "");
    // The last two names check that a path leading out of the image folder and back finds nothing,
    // although the file exists, and that an empty name finds nothing.
    for (const char* name : {"absent", "broken", "text", "empty", "../Images/dot", ""}) {
        EXPECT_FALSE(UIImage::named(name, NSBundle(folder.path()))) << name;
    }
    // Unlike the faults above, an image that cannot be read does not stop the view from being
    // made.
    EXPECT_EQ(load(R"({"views": [{"class": "UIImageView", "image": "broken"}]})").size(), 1U);
}

} // namespace
} // namespace platform
