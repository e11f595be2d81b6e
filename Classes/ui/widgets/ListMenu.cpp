/*
 * Builds a tappable header whose caption and arrow share one centred line. create hands everything
 * to init, which lays the parts out once and listens for touches; update later swaps the arrow
 * inside its holder, and setText moves the parts to places the caller gives.
 */
#include "ui/widgets/ListMenu.h"

#include "Engine/scene/Listeners.h"

ListMenu* ListMenu::create(const std::string& text, const std::string& picture, float fontSize, Size size, int gap,
                           Sprite* arrow, Callback callback) {
  if (!arrow) return nullptr;
  ListMenu* menu = make<ListMenu>(gap, std::move(callback));
  return menu->init(text, picture, fontSize, size, arrow) ? menu : nullptr;
}

bool ListMenu::init(const std::string& text, const std::string& picture, float fontSize, Size size, Sprite* arrow) {
  setSize(size);
  add(this, nineSlice(picture, size)).anchor(anchors::BottomLeft);
  arrowWidth_ = arrow->width();
  label_ = add(this, label(text, fontSize)).anchor(anchors::Right);
  // Centres caption, gap and arrow as one run. With width 200, caption 80, gap 10 and arrow 20,
  // the caption ends at 125 and the arrow's middle is at 145, leaving 45 free on either side.
  const float textRight = size.width / 2 - (label_->width() + gap_ + arrowWidth_) / 2 + label_->width();
  const float y = size.height / 2 + 3;
  place(label_.get()).at(textRight, y);
  arrowHolder_ = add(this, group()).at(textRight + gap_ + arrowWidth_ / 2, y);
  update(arrow);

  listenToTouches({
      .began =
          [this](const Touch& touch) {
            if (!enabled_ || !contains(touch.location)) return false;
            setColor(palette::Pressed);
            return true;
          },
      .ended =
          [this](const Touch& touch) {
            setColor(colors::White);
            // Checked again on release, as the finger may have slid off or the header been
            // disabled since the touch began.
            if (contains(touch.location) && callback_ && enabled_) callback_(this);
          },
      .cancelled = [this](const Touch&) { setColor(colors::White); },
      .swallows = true,
  });
  return true;
}

void ListMenu::update(Sprite* arrow) {
  arrowHolder_->removeAllChildren();
  if (arrow) add(arrowHolder_.get(), arrow);
  setCascadesColor(true);
  arrowHolder_->setCascadesColor(true);
}

void ListMenu::setText(const std::string& text, Vec2 anchor, float textX, float arrowX) {
  label_->setText(text);
  label_->setAnchor(anchor);
  label_->setX(textX);
  arrowHolder_->setX(arrowX);
}
