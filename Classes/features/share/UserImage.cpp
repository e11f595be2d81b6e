/*
 * Builds the portrait in layers: a clipper shaped by the default head holds that head and the
 * avatar over it, and the tinted ring lies on top, outside the clipper.
 */
#include "features/share/UserImage.h"

#include "Engine/scene/Clipper.h"
#include "ui/user/Avatar.h"

namespace {

constexpr float HeadSize = 105;

}  // namespace

UserImage* UserImage::create(const QVDISPLAYEDINFO& info, Color ring) {
  UserImage* image = make<UserImage>();
  return image->init(info, ring) ? image : nullptr;
}

bool UserImage::init(const QVDISPLAYEDINFO& info, Color ring) {
  engine::Clipper* clip = add(this, make<engine::Clipper>(sprite("bg/head_default.png")));
  clip->setAlphaThreshold(0);
  add(clip, sprite("bg/head_default.png"));
  Avatar* avatar = add(clip, Avatar::create(info.avatar, info.avatarurl));
  // An avatar 210 wide is scaled by 0.5; one without width is left unscaled to avoid dividing by
  // zero.
  if (avatar->size().width > 0) avatar->setScale(HeadSize / avatar->size().width);
  add(this, sprite("bg/bg_role_circle.png")).color(ring);
  return true;
}
