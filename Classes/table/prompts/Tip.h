#pragma once

#include "ui/View.h"

// One line of text on a plate that grows with it. Hidden at first.
class Tip : public Sprite {
 public:
  static constexpr float FontSize = 26;

  static Tip* create() { return make<Tip>(); }
  Tip();
  // Rasterises ahead the glyphs of texts that tips shown at this scale will write.
  static void preloadGlyphs(std::string_view characters, float scale) {
    Label::preloadGlyphs(characters, FontSize, 0, scale);
  }

  void setText(const std::string& text, bool hideBackground);
  // The height of its plate, whatever the text.
  float plateHeight() const;

 private:
  RefPtr<NineSlice> background_;
  RefPtr<Label> label_;
};
