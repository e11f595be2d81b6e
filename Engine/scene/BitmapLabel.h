#pragma once

#include <memory>

#include "Engine/scene/TextNode.h"

namespace engine {

struct BitmapFont;

// Text in the pictures of a ".fnt" font, anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public TextNode {
 public:
  explicit BitmapLabel(std::string text = {});

  // False, with a logged error, when the font cannot be loaded.
  bool setFont(const std::string& path);
  // Extra room between characters; may be negative.
  void setKerning(float kerning);
  void setAlign(Align align);

 protected:
  void layOut() override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Letter {
    Rect source;
    Rect place;
  };

  std::shared_ptr<const BitmapFont> font_;
  float kerning_ = 0;
  Align align_ = Align::Left;
  std::vector<Letter> letters_;
};

}  // namespace engine
