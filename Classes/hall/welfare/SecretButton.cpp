#include "hall/welfare/SecretButton.h"

#include "hall/HallKit.h"
#include "web/ImageLoader.h"

namespace {

constexpr Size ButtonSize{100, 100};
constexpr int Day = 86400;
constexpr int Hour = 3600;
constexpr const char* Countdown = "countdown";
const std::string Placeholder = "button/btn_secret_task.png";

}  // namespace

std::string SecretButton::countdownText(int seconds) {
  if (seconds >= Day) return str_format("%d天", (seconds + Day - 1) / Day);
  if (seconds >= Hour) return str_format("%d小时", (seconds + Hour - 1) / Hour);
  return str_format("%02d:%02d", seconds / 60, seconds % 60);
}

bool SecretButton::init() {
  setSize(ButtonSize);
  Node* container = add(this, group(ButtonSize)).anchor(0, 0).at(0, 0);
  const Size icon = pictureSize(Placeholder);
  const auto face = [&](bool pressed) {
    Node* node = place(group(icon)).cascading();
    Node* holder = add(node, group()).at(icon.width / 2, 0);
    ImageLoader::getInstance()->loadImage(holder, task_.iconurl, anchors::Bottom, Placeholder);
    if (pressed) setPressedLook(node, true);
    return node;
  };
  MenuItem* item = place(menuItem(face(false), face(true),
                                  [this] {
                                    playClick();
                                    dispatchEvent("NTF_SHOW_WEBVIEW", ValueMap{{"url", task_.content}, {"title", ""}});
                                    dispatchEvent("NTF_WELFAREPANLE_HIDE");
                                  }))
                       .anchor(anchors::Bottom)
                       .at(ButtonSize.width / 2, 0);
  add(container, menuAtOrigin({item}));
  if (secondsLeft_ >= 1) {
    // On the button, under its picture, where the container's (50, -8) falls.
    countdown_ = add(item, label("00:00", 18)).at(icon.width / 2, -8);
    tick();
    schedule(Countdown, 1, [this](float) { tick(); });
  }
  return true;
}

void SecretButton::tick() {
  countdown_->setText(countdownText(secondsLeft_));
  if (--secondsLeft_ > 0) return;
  unschedule(Countdown);
  dispatchEvent("EVT_GET_SECRET_TASKS", 0);
}

void SecretButton::onExit() {
  unscheduleAll();
  Sprite::onExit();
}
