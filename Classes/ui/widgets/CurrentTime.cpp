#include "ui/widgets/CurrentTime.h"

#include <ctime>

#include "util/TimeUtil.h"

CurrentTime::CurrentTime(int fontSize) {
  place(this).cascading();
  label_ = add(this, label("", fontSize));
  updateTime();
}

// Made a while before it came on the scene, it shows the time as it comes.
void CurrentTime::onEnter() {
  Sprite::onEnter();
  updateTime();
  schedule(&CurrentTime::updateTime, 60);
}

void CurrentTime::updateTime() {
  const std::time_t now = util::TimeUtil::MillisecondToNow() / 1000;
  std::tm local{};
  localtime_r(&now, &local);
  label_->setText(str_format("%02d:%02d", local.tm_hour, local.tm_min));
}
