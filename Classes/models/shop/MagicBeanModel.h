#pragma once

#include "models/Countdown.h"
#include "models/Model.h"
#include "records/Gift.h"

// The magic bean, a timed bonus. Its changes are announced by "NTF_MAGICBEAN_STATUS_CHANGE".
class MagicBeanModel : public Model {
 public:
  MagicBeanModel() : Model("MagicBeanModel") {}

  void reset() override { updateMagicBeanInfo({}); }

  QVMAGICBEANINFO getMagicBeanInfo() const { return info_; }
  // Without announcing it.
  void setMagicBeanInfo(const QVMAGICBEANINFO& info);
  void updateMagicBeanInfo(const QVMAGICBEANINFO& info);
  // Has it fetched again.
  void updateMagicBean() const;

  void setMagicBeanTime(int seconds) { time_.start(seconds); }
  int getMagicBeanTime() const { return time_.remaining(); }
  bool isMagicBeanTime() const { return getMagicBeanTime() > 0; }

 private:
  QVMAGICBEANINFO info_;
  Countdown time_;
};
