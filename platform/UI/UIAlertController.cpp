/*
 * Builds an alert from texts and actions, and closes it through the controller that presents it.
 * Loading the view turns each action gathered so far into a button, so actions have to be added
 * first. The view stacks its labels, then its buttons, and derives the height of the box from
 * where that stack ends. A tap goes from the button's closure to the alert, which has the
 * presenter dismiss it and passes the action's handler along.
 */
#include "platform/UI/UIAlertController.hpp"

#include "platform/UI/UILabel.hpp"
#include "platform/UI/UIScreen.hpp"
#include "platform/UI/detail/Chrome.hpp"
#include "platform/UI/detail/ChromeButton.hpp"

#include <cmath>

namespace platform {
namespace {

constexpr CGFloat boxWidth = 300;
constexpr CGFloat padding = 22;
constexpr CGFloat textSpacing = 6;
constexpr CGFloat buttonHeight = 48;

/// The dimmed screen, and in its middle a box with texts above buttons.
class AlertView : public UIView {
public:
    using UIView::UIView;

    void addText(const std::string& string, const UIFont& font, UIColor color) {
        // An empty title or message gets no label, so it leaves no gap in the box either.
        if (string.empty()) {
            return;
        }
        const auto& label = labels_.emplace_back(make<UILabel>());
        label->setText(string);
        label->setFont(font);
        label->setTextColor(color);
        label->setTextAlignment(NSTextAlignment::center);
        label->setNumberOfLines(0);
        box_->addSubview(label);
    }

    void addButton(const std::string& title, std::function<void()> action) {
        const auto button =
            make<detail::ChromeButton>(UIFont::systemFont(16, UIFont::Weight::semibold), std::move(action));
        button->setTitle(title);
        const auto hairline = make<UIView>();
        hairline->setBackgroundColor(detail::chrome::hairline);
        // The hairline lies on the button's top edge and is added after it, so that the button
        // does not cover it.
        box_->addSubview(button);
        box_->addSubview(hairline);
        rows_.push_back({button, hairline});
    }

    void layoutSubviews() override {
        // The box keeps a margin on narrow screens: 320 wide gives 320 - 44 = 276, and 1280 is
        // capped at 300. The lower bound of 66 leaves the texts 22 after their own padding, never
        // a negative width.
        const CGFloat width = std::clamp(bounds().width() - 2 * padding, 3 * padding, boxWidth);
        CGFloat y = layoutTexts(width - 2 * padding);
        for (const auto& [button, hairline] : rows_) {
            hairline->setFrame({0, y, width, 1});
            button->setFrame({0, y, width, buttonHeight});
            y += buttonHeight;
        }
        box_->setFrame({std::round(bounds().midX() - width / 2), std::round(bounds().midY() - y / 2), width, y});
    }

protected:
    void init() override {
        UIView::init();
        setBackgroundColor(detail::chrome::shade);
        box_->setBackgroundColor(detail::chrome::background);
        box_->layer().setCornerRadius(16);
        addSubview(box_);
    }

private:
    struct Row {
        std::shared_ptr<UIView> button;
        std::shared_ptr<UIView> hairline;
    };

    /// Answers where the buttons begin.
    CGFloat layoutTexts(CGFloat width) {
        CGFloat y = padding;
        for (const auto& label : labels_) {
            // Has to use the label's font and unlimited lines, or the measured height would not
            // fit what the label draws. The text is present because addText sets it on each label.
            const Text text{.string = *label->text(), .font = label->font(), .numberOfLines = 0};
            label->setFrame({padding, y, width, std::ceil(text.measure(width).height)});
            y = label->frame().maxY() + textSpacing;
        }
        // Swaps the spacing after the last label for padding. Labels 20 and 34 high end at 42 and
        // 82, so y is 88 and the buttons begin at 104.
        return y - textSpacing + padding;
    }

    std::shared_ptr<UIView> box_ = make<UIView>();
    std::vector<std::shared_ptr<UILabel>> labels_;
    std::vector<Row> rows_;
};

} // namespace

UIAlertController::UIAlertController(std::string title, std::string message) : message_(std::move(message)) {
    setTitle(std::move(title));
    setModalPresentationStyle(UIModalPresentationStyle::overFullScreen);
    setModalTransitionStyle(UIModalTransitionStyle::crossDissolve);
}

void UIAlertController::addAction(UIAlertAction action) {
    actions_.push_back(std::move(action));
}

void UIAlertController::loadView() {
    const auto view = make<AlertView>(UIScreen::main().bounds());
    view->addText(title().value_or(""), UIFont::systemFont(17, UIFont::Weight::semibold), detail::chrome::text);
    view->addText(message_, UIFont::systemFont(14), detail::chrome::secondaryText);
    for (const auto& action : actions_) {
        // The alert holds the view, which holds this closure, so a strong reference to the alert
        // would keep all of them alive.
        view->addButton(action.title, [self = weak(this), action] {
            if (const auto alert = self.lock()) {
                alert->choose(action);
            }
        });
    }
    setView(view);
}

void UIAlertController::choose(const UIAlertAction& action) {
    // Without a presenter nothing closes, and the handler does not run.
    if (const auto presenter = presentingViewController()) {
        presenter->dismiss(true, action.handler);
    }
}

} // namespace platform
