/*
 * Formats an amount and shows it in a label, and takes on the label's size after each change of
 * text so that owners can measure and align it.
 */
#include "ui/amounts/MoneyCom.h"

#include "config/DisplayText.h"

MoneyCom::MoneyCom(uint64_t amount, int fontSize, Color color, bool format) : format_(format) {
  place(this).anchor(anchors::Center).cascading().color(color);
  label_ = add(this, label("", fontSize)).anchor(anchors::BottomLeft);
  updateMoney(amount);
}

std::string MoneyCom::calculateMoneyNum(uint64_t amount) const {
  return format_ ? config::getCalculateMoney(amount) : std::to_string(amount);
}

void MoneyCom::setString(const std::string& text) {
  label_->setText(text);
  setSize(label_->size());
}
