/*
 * Copies the family of a user, with his own authority in it, into a message; without a family the
 * message is left untouched.
 */
#include "LocalServer/game/FamilyBadge.h"

#include "LocalServer/state/Families.h"
#include "zudedIvizodez.pb.h"

namespace server {

void fillFamilyBadge(World& world, uint64_t user, FamilyInfo& badge) {
  Families families(world, Families::AsTheyAre);
  const Family* family = families.of(user);
  if (!family) return;
  badge.set_short_(family->shortName);
  badge.set_name(family->name);
  badge.set_familylevel(family->level());
  badge.set_badgetype(family->badgeType);
  badge.set_authority(family->member(user)->authority);
  badge.set_familyid(family->id);
}

}  // namespace server
