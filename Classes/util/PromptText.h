#pragma once

#include <string>

#include "Engine/scene/Node.h"

namespace engine {
class Label;
class NineSlice;
}  // namespace engine

// Shows a toast above everything in `parent`, at height `y`. A parent has one toast, so a new text cuts the last one
// off. A null text hides it, and a null parent does nothing.
void PromptText(engine::Node* parent, float y, const char* text, int seconds);
inline void PromptText(engine::Node* parent, float y, const std::string& text, int seconds) {
  PromptText(parent, y, text.c_str(), seconds);
}
void PromptTextClear(engine::Node* parent);

// A text on a dark plate, which stays for some seconds and fades.
class PromptTextSprite : public engine::Node {
 public:
  static constexpr int Tag = 3003;

  static PromptTextSprite* create() { return engine::make<PromptTextSprite>(); }
  PromptTextSprite();

  void Prompt(const char* text, int seconds);
  void Hide();

 private:
  engine::NineSlice* plate_ = nullptr;
  engine::Label* label_ = nullptr;
};
