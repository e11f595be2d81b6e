#pragma once

#include "ui/View.h"

// An amount, in full or in the short form ("12.34万"). Anchored at its centre.
class MoneyCom : public Node {
 public:
  MoneyCom(uint64_t amount, int fontSize, Color color, bool format);
  static MoneyCom* create(uint64_t amount, int fontSize, Color color, bool format) {
    return make<MoneyCom>(amount, fontSize, color, format);
  }

  void updateMoney(uint64_t amount) { setString(calculateMoneyNum(amount)); }
  // Whether the next amount takes the short form.
  void setFormat(bool format) { format_ = format; }
  std::string calculateMoneyNum(uint64_t amount) const;

  void setString(const std::string& text);
  const std::string& getString() const { return label_->text(); }

 private:
  RefPtr<Label> label_;
  bool format_;
};
