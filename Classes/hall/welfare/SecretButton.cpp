#include "hall/welfare/SecretButton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/core/Clock.h"
#include "hall/HallKit.h"
#include "web/ImageLoader.h"

namespace {

constexpr Size ButtonSize{100, 100};
constexpr int Day = 86400;
constexpr int Hour = 3600;
const std::string Placeholder = "button/btn_secret_task.png";
constexpr double SecondSlack = 0.05;

}  // namespace

std::string SecretButton::countdownText(int seconds) {
  if (seconds >= Day) return str_format("%d天", (seconds + Day - 1) / Day);
  if (seconds >= Hour) return str_format("%d小时", (seconds + Hour - 1) / Hour);
  return str_format("%02d:%02d", seconds / 60, seconds % 60);
}

int SecretButton::nextTextChange(int seconds) {
  const int unit = seconds >= Day ? Day : seconds >= Hour ? Hour : 1;
  // The whole units started, one fewer; from the last of them, the next unit down.
  return std::max((seconds + unit - 1) / unit - 1, 0) * unit + (seconds == unit ? unit - 1 : 0);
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
  if (task_.duration >= 1) {
    // On the button, under its picture, where the container's (50, -8) falls.
    countdown_ = add(item, label(countdownText(task_.duration), 18)).at(icon.width / 2, -8);
    startedAt_ = engine::clock::steadySeconds();
  }
  return true;
}

void SecretButton::followShowing() {
  if (!countdown_) return;
  unschedule(&SecretButton::tick);
  tick();
}

double SecretButton::secondsSinceStart() const {
  // A timer fires within a frame of its time, and may do so a little before it on the wall clock.
  return engine::clock::steadySeconds() - startedAt_ + SecondSlack;
}

void SecretButton::tick() {
  const double since = secondsSinceStart();
  const int left = task_.duration - static_cast<int>(since);
  // The last second stays until the tasks come again.
  if (isShown()) countdown_->setText(countdownText(std::max(left, 1)));
  if (left <= 1) {
    if (!std::exchange(ended_, true)) dispatchEvent("EVT_GET_SECRET_TASKS", 0);
    return;
  }
  // The second at which the text next changes, or the start of the last one.
  const double next = task_.duration - (isShown() ? std::max(nextTextChange(left), 1) : 1);
  scheduleOnce(&SecretButton::tick, static_cast<float>(next - since + SecondSlack));
}

void SecretButton::onEnter() {
  Sprite::onEnter();
  followShowing();
}

void SecretButton::onExit() {
  unscheduleAll();
  Sprite::onExit();
}
