#pragma once

#include "ui/View.h"

// A player's name, white or in a member's colour, and cut short with "..." if asked. Anchored at its centre.
class Nickname : public Node {
 public:
  enum Type : int { Plain = 0, Colored = 1 };

  Nickname(std::string nick, int nickType, int fontSize, Color color, bool truncate);
  // `truncate` keeps five Chinese characters or ten letters.
  static Nickname* create(const std::string& nick, int nickType, int fontSize, Color color, bool truncate) {
    return make<Nickname>(nick, nickType, fontSize, color, truncate);
  }

  void updateNick(const std::string& nick) { updateAll(nick, nickType_, color_); }
  void updateType(int nickType) { updateAll(nick_, nickType, color_); }
  // A plain name forgets any colour, so set the type first.
  void updateColor(Color color) { updateAll(nick_, nickType_, color); }
  void updateAll(const std::string& nick, int nickType, Color color);
  // Cuts by width in place of by count; 0 switches that off.
  void setNickCutSize(float size);

  Color getColor() const { return color_; }

 private:
  std::string shownText() const;
  void updateView();

  std::string nick_;
  int nickType_;
  Color color_;
  bool truncate_;
  float nickCutSize_ = 0;
  RefPtr<Label> label_;
};
