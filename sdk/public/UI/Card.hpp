#pragma once

#include "sdk/public/UI/CardAppearance.hpp"

namespace vosket {

/// A view of the class `Base`, drawn as a card. Main thread only.
template <std::derived_from<platform::UIView> Base>
class Card : public Base, public CardAppearance {
public:
    explicit Card(platform::CGRect frame = {}) : Base(frame), CardAppearance(static_cast<Base&>(*this)) {}
    explicit Card(const platform::NSCoder& coder) : Base(coder), CardAppearance(static_cast<Base&>(*this)) {}

    void awakeFromNib() override {
        Base::awakeFromNib();
        prepareView();
    }

    /// The view goes into the inner container.
    void addSubview(std::shared_ptr<platform::UIView> view) override { containerView_->addSubview(std::move(view)); }

    void layoutSubviews() override {
        Base::layoutSubviews();
        layOutCard();
    }

protected:
    void init() override {
        Base::init();
        commonInit();
        if (!this->isFromNib()) {
            prepareView();
        }
    }
};

} // namespace vosket
