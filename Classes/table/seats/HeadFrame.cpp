/*
 * Shows a face clipped to the default head's shape, under a ring and a hidden highlight. The
 * default head also lies behind the face, so it shows when there is none.
 */
#include "table/seats/HeadFrame.h"

#include "Engine/scene/Clipper.h"

namespace {
constexpr float FaceWidth = 105;
constexpr const char* DefaultHead = "bg/head_default.png";
}  // namespace

HeadFrame::HeadFrame() {
  engine::Clipper* clipper = add(this, make<engine::Clipper>(sprite(DefaultHead)));
  clipper->setAlphaThreshold(0);
  inside_ = clipper;
  defaultHead_ = add(inside_, sprite(DefaultHead)).z(-2);
  face_ = add(inside_, group());
  ring_ = add(this, sprite("bg/bg_role_circle.png"));
  highlight_ = add(this, sprite("bg/bg_select_head.png")).hidden();
}

Sprite* HeadFrame::wordMark(const char* word) {
  Sprite* mark = sprite("bg/bg_privy_circle.png");
  if (mark) add(mark, label(word, 30)).centered();
  return mark;
}

void HeadFrame::setFace(const std::string& key, const std::function<Node*()>& make) {
  if (key == faceKey_) return;
  // This call resets faceKey_, so the key is stored after it.
  setFace(make());
  faceKey_ = key;
}

void HeadFrame::setFace(Node* picture) {
  faceKey_.reset();
  face_->removeAllChildren();
  // A picture 210 wide is scaled by 0.5; one without width is left out, avoiding a division by
  // zero.
  if (picture && picture->width() > 0) add(face_, picture).anchor(anchors::Center).scale(FaceWidth / picture->width());
}
