#include "ui/user/Avatar.h"

#include "Engine/core/Files.h"
#include "config/Faces.h"
#include "web/ImageLoader.h"

namespace {

constexpr Size FaceSize{300, 300};

}  // namespace

Avatar::Avatar(const std::string& faceName, const std::string& imgUrl) {
  Sprite* background = sprite("bg/bg_avatar.png");
  place(this).size(background->size()).anchor(anchors::Center).cascading();
  add(this, background).centered();
  face_ = add(this, group()).centered().cascading();
  update(faceName, imgUrl);
}

void Avatar::update(const std::string& faceName, const std::string& imgUrl) {
  if (!faceName.empty() && config::isHaveAvatarName(faceName)) return updateName(faceName);
  updateImgUrl(imgUrl);
}

void Avatar::updateName(const std::string& faceName) {
  const std::string file = config::getFaceInfoByAvatarName(faceName).file;
  if (file.empty() || !engine::files::exists(file)) return;
  clearFace();
  add(face_, sprite(file));
}

void Avatar::updateImgUrl(const std::string& url) {
  if (url.empty()) return;
  clearFace();
  // Each download has its own holder, so a late one cannot replace the face of the next player.
  ImageLoader::getInstance()->loadImage(add(face_, group()).cascading(), url, anchors::Center, "", "", FaceSize);
}
