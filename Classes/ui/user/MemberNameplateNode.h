#pragma once

#include "ui/View.h"

// The badge of a membership. It has no size when there is nothing to show, shimmers for the highest year members, and
// wears a crown from the level that the server names.
class MemberNameplateNode : public Node {
 public:
  MemberNameplateNode();
  static MemberNameplateNode* create() { return make<MemberNameplateNode>(); }

  // The bare picture, or null when such a player has none.
  static Sprite* getNameplateFrame(int memberType, int level, int yearFlag);

  // A `maxShowLevel` of 0 crowns nobody.
  void updateNameplateFrame(int memberType, int level, int yearFlag, int maxShowLevel);
  void updateNameplateFrame(const std::string& picture);

 private:
  void showShimmer(const std::string& picture, int level);
};
