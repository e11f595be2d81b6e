#pragma once

#include "records/User.h"
#include "ui/user/Nickname.h"

// A name in its member's colour, the member's badge, and the user number if asked. Empty until updateData().
class VIPNickname : public Node {
 public:
  VIPNickname(int fontSize, bool showId, int cutSize) : fontSize_(fontSize), showId_(showId), cutSize_(cutSize) {}
  // `cutSize` is the widest that the name may be, or 0.
  static VIPNickname* create(int fontSize, bool showId, int cutSize) {
    return place(make<VIPNickname>(fontSize, showId, cutSize)).cascading();
  }

  static Nickname::Type getNicknameType(int memberType);
  static Color getNicknameColor(int memberType, int level);

  void updateData(const QVCOMMONVIPINFO& info, int maxShowLevel);
  void updateNickColor(Color color);

 private:
  void append(Node* node);

  int fontSize_;
  bool showId_;
  int cutSize_;
  RefPtr<Nickname> nickname_;
};
