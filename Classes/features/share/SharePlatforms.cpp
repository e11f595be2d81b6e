/*
 * Turns a platform into a menu item in two steps: lookOf finds its icon and caption, and itemLook
 * builds a node from them, once for each state of the item.
 */
#include "features/share/SharePlatforms.h"

namespace shareplatforms {
namespace {

constexpr Color Caption{0, 0, 0, 153};

Node* itemLook(const Look& look, float iconScale, float fontSize, float captionGap, bool pressed) {
  Sprite* icon = sprite(look.icon);
  if (!icon) return nullptr;
  const Size size = icon->size() * iconScale;
  // The group has the scaled icon's size; the caption hangs captionGap below it, outside that
  // size.
  Node* holder = group(size);
  add(holder, icon).scale(iconScale).centered().color(pressed ? palette::Pressed : colors::White);
  add(holder, label(look.caption, fontSize))
      .anchor(anchors::Top)
      .at(size.width / 2, -captionGap)
      .textColor(Caption.withAlpha(255))
      .opacity(Caption.a);
  return holder;
}

}  // namespace

bool lookOf(SOCIALPLATFORM platform, Look& look) {
  switch (platform) {
    case SOCIALPLATFORM::WeChat: look = {"icon/share/wechatsession.png", "微信群"}; return true;
    case SOCIALPLATFORM::WeChatMoments: look = {"icon/share/wechattimeline.png", "朋友圈"}; return true;
    case SOCIALPLATFORM::QQ: look = {"icon/share/qq.png", "QQ好友"}; return true;
    case SOCIALPLATFORM::QQZone: look = {"icon/share/qzone.png", "QQ空间"}; return true;
    case SOCIALPLATFORM::Weibo: look = {"icon/share/sina.png", "微博"}; return true;
    case SOCIALPLATFORM::PhotoAlbum: look = {"icon/share/photo.png", "保存到相册"}; return true;
  }
  return false;
}

MenuItem* createItem(SOCIALPLATFORM platform, float iconScale, float fontSize, float captionGap,
                     MenuCallback callback) {
  Look look;
  // Callers must expect null for a platform without a look, as ShareLayer's panel does by skipping
  // it.
  if (!lookOf(platform, look)) return nullptr;
  return menuItem(itemLook(look, iconScale, fontSize, captionGap, false),
                  itemLook(look, iconScale, fontSize, captionGap, true), std::move(callback));
}

}  // namespace shareplatforms
