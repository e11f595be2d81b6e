/*
 * Keeps the portrait in a node of its own above the background, so changing or clearing the face
 * leaves the background alone. A known face name is drawn from a local file, and otherwise the
 * address goes to the image loader.
 */
#include "ui/user/Avatar.h"

#include "Engine/core/Files.h"
#include "Engine/scene/Clipper.h"
#include "config/Faces.h"
#include "web/ImageLoader.h"

namespace {

constexpr Size FaceSize{300, 300};
constexpr const char* RoundStencil = "bg/bg_shade_circle_160.png";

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
  // Checked before clearing, so a face without a usable file leaves the present picture in place.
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

// The disc is the stencil, and the portrait is scaled on its own to the same width: a disc 160
// wide is scaled by 0.5 for a width of 80. The width checks avoid dividing by zero.
Node* roundFace(const std::string& faceName, const std::string& imgUrl, float width) {
  Sprite* disc = sprite(RoundStencil);
  if (disc && disc->width() > 0) disc->setScale(width / disc->width());
  auto* face = make<engine::Clipper>(disc);
  face->setAlphaThreshold(0);
  Avatar* avatar = add(face, Avatar::create(faceName, imgUrl)).get();
  if (avatar->width() > 0) avatar->setScale(width / avatar->width());
  return face;
}
