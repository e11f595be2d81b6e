// The head picture on the information page: the photo picker, and the answers to a change.

#include "Engine/core/Files.h"
#include "Engine/render/TextureCache.h"
#include "features/account/usercenter/UserCenterLayer.h"
#include "features/account/usercenter/avatar/AvatarDialogs.h"
#include "records/User.h"
#include "ui/user/Avatar.h"
#include "util/platform/PhotoPicker.h"
#include "web/Developer.h"

namespace {

constexpr int PhotoSide = 300;

}  // namespace

void UserCenterLayer::onAvatarCustom() { picker_ = PhotoPicker::open(1, 1, PhotoSide, PhotoSide, this); }

void UserCenterLayer::picked(const std::string& path, bool ok) {
  // A new photo may come under the name of the last.
  if (!path.empty() && engine::files::exists(path)) engine::textures().forget(path);
  if (ok && !path.empty()) {
    const std::string url = developer::getServerHost() + "/modify/avatar/custom";
    if (UploadImageDialog* upload = UploadImageDialog::create(path, url, "EVT_AVATAR_RESULT")) showOnScene(upload);
  }
  picker_ = nullptr;
}

void UserCenterLayer::onModifyUserAvatarFinish(const QVIMGUPLOAD& result) {
  tip("修改头像成功！");
  avatar_->update(result.avatar, result.avatarurl);
}
