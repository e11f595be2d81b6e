#pragma once

#include <string>
#include <vector>

#include "records/Share.h"
#include "ui/View.h"

// The icon and caption of each platform that a share can go to.
namespace shareplatforms {

struct Look {
  std::string icon;
  std::string caption;
};

// False for a value without icon and caption.
bool lookOf(SOCIALPLATFORM platform, Look& look);
// The platform's icon, scaled, with its caption below it; the pressed one is darker.
MenuItem* createItem(SOCIALPLATFORM platform, float iconScale, float fontSize, float captionGap, MenuCallback callback);

}  // namespace shareplatforms
