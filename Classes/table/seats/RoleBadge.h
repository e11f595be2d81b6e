#pragma once

#include "records/DisplayedInfo.h"
#include "ui/View.h"

class MemberNameplateNode;
class PersonalNameplate;

// A player's member badge below the head and personal nameplate above it. Side 1 puts the badge lower left and the
// nameplate upper right; -1 mirrors them.
class RoleBadge : public Sprite {
 public:
  static RoleBadge* create() { return make<RoleBadge>(); }

  void displayRoleBadge(const QVUSERSHOWINFO& info, int side);
  void addMemberBadge(const QVUSERSHOWINFO& info, int side);
  void addPersonalNameplate(const QVUSERSHOWINFO& info, int side);
  // Redraws both from a new record where they stand.
  void updateRoleBadge(const QVUSERSHOWINFO& info);
  void updateBadgePos(int side);
  void removeRoleBadge();

 private:
  RefPtr<MemberNameplateNode> badge_;
  RefPtr<PersonalNameplate> nameplate_;
};

// The member ring over a member's head.
class RoleCircle : public Sprite {
 public:
  static RoleCircle* create();

  // Shows the player's ring in place of the one shown.
  void displayRoleCircle(const QVUSERSHOWINFO& info, int kind) {
    removeRoleCircle();
    addMemberCircle(info, kind);
  }
  // Adds the ring beside whatever the circle holds.
  void addMemberCircle(const QVUSERSHOWINFO& info, int kind);
  // Takes every ring off; the circle stays ready for the next.
  void removeRoleCircle() { holder_->removeAllChildren(); }

 private:
  RefPtr<Sprite> holder_;
};
