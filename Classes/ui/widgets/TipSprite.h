#pragma once

#include "ui/View.h"

// A banner with one or two lines of text, centred on the node's position.
class TipSprite : public Sprite {
 public:
  enum Look : int { Black = 0, Gold = 1 };

  TipSprite(int look, const std::string& text);
  static TipSprite* create(int look, const std::string& text) { return make<TipSprite>(look, text); }

  // Fades in, stays, fades out and removes itself.
  void showBriefly(float fadeSeconds, float staySeconds);

  // Of the first line.
  void setLabelSize(float fontSize) { firstLabel_->setFontSize(fontSize); }
  void setHorizontalAlignment(Align alignment) { firstLabel_->setAlign(alignment); }

  void setFirstStringContent(const std::string& text) { firstLabel_->setText(text); }
  void setSecondStringContent(const std::string& text) { secondLabel_->setText(text); }
  // These stack the lines around the middle, for labels that the caller has anchored at their left.
  void setFirstPosition();
  void setSecondPositon();
  void setBgSize(float height) { bgSprite_->setSize({bgSprite_->width(), height}); }

  Label* getFirstLabel() const { return firstLabel_; }
  Label* getSecondLabel() const { return secondLabel_; }
  NineSlice* getBgSprite() const { return bgSprite_; }

 private:
  RefPtr<NineSlice> bgSprite_;
  RefPtr<Label> firstLabel_;
  RefPtr<Label> secondLabel_;
};
