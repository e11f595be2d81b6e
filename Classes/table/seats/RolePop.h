#pragma once

#include <string>

#include "ui/View.h"

// A speech bubble of one line, which rises, stays a few seconds and fades. A longer text scrolls to its second line.
class RolePop : public Node, public EventWrapper {
 public:
  enum Type : int { Yellow, Green, Black };
  enum TEXT : int {
    Declare,
    NotDeclare,
    Revolt,
    OpenPoint,
    NoPoint,
    Goki,
    BigJoker,
    SmallJoker,
    Burn,
    Guide,
  };

  // A mirrored bubble grows to the left.
  static RolePop* create(int type, bool mirrored);
  bool init(int type, bool mirrored);

  // Where the bubble comes to rest.
  void setLocation(Vec2 location);
  void pop(TEXT text);
  void popCount(int count) { setText(str_format("%d张", count)); }
  void popChatInfo(const std::string& text) { setText(text); }

  // The factor on all its durations.
  float getSpeed() const { return speed_; }
  float getValidWidth(const std::string& text) const;
  // Rasterises ahead the glyphs of its call-outs and of a card count, at the scale at which it stands: a seat's bubble
  // does so as its table opens, since one pops at a hand's end, over the last effects and under the settlement.
  void preloadGlyphs() const;

  void onEnter() override;
  void onExit() override;

 private:
  void setText(const std::string& text);

  Vec2 location_;
  Label* text_ = nullptr;
  NineSlice* background_ = nullptr;
  Size baseSize_;
  float speed_ = 1;
};
