#pragma once

#include <optional>

#include "records/DisplayedInfo.h"
#include "ui/View.h"

class MemberNameplateNode;
class PersonalNameplate;

// A player's member badge below the head and personal nameplate above it. Side 1 puts the badge lower left and the
// nameplate upper right; -1 mirrors them.
class RoleBadge : public Sprite {
 public:
  static RoleBadge* create() { return make<RoleBadge>(); }

  // Leaves what it shows be when that stays the same, but for a nameplate downloaded, which is fetched again in case it
  // did not come.
  void displayRoleBadge(const QVUSERSHOWINFO& info, int side);
  void addMemberBadge(const QVUSERSHOWINFO& info, int side);
  void addPersonalNameplate(const QVUSERSHOWINFO& info, int side);
  // Redraws both from a new record where they stand.
  void updateRoleBadge(const QVUSERSHOWINFO& info);
  void updateBadgePos(int side);
  void removeRoleBadge();
  // Whether a nameplate's picture stands over the head.
  bool showsNameplate() const;
  // The nameplate, the one shown and those to come, gives way to what needs its place for a while.
  void setNameplateHidden(bool hidden);

 private:
  // What displayRoleBadge() drew from.
  struct Shown {
    int viptype = 0;
    int viplevel = 0;
    int yearflag = 0;
    int maxShowLevel = 0;
    int nameplate = 0;
    int side = 0;
    bool operator==(const Shown&) const = default;
  };

  RefPtr<MemberNameplateNode> badge_;
  RefPtr<PersonalNameplate> nameplate_;
  std::optional<Shown> shown_;
  bool nameplateHidden_ = false;
};

// The member ring over a member's head.
class RoleCircle : public Sprite {
 public:
  static RoleCircle* create();

  // Shows the player's ring in place of the one shown, or leaves it be when it is the same.
  void displayRoleCircle(const QVUSERSHOWINFO& info, int kind);
  // Takes every ring off; the circle stays ready for the next.
  void removeRoleCircle();

 private:
  RefPtr<Sprite> holder_;
  std::optional<std::string> shown_;  // The picture of the ring that displayRoleCircle() showed.
};
