#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

namespace engine {
class Progress;
}

// The overlay that shows how far the download of a new version has come: a filling bar and its percentage.
class ProgressBar : public util::ModalLayer, public EventWrapper {
 public:
  ProgressBar(std::string framePicture, std::string fillPicture, float fillInset)
      : framePicture_(std::move(framePicture)), fillPicture_(std::move(fillPicture)), fillInset_(fillInset) {}
  // Null when a picture is missing.
  static ProgressBar* create(const std::string& framePicture, const std::string& fillPicture, float fillInset) {
    return build<ProgressBar>(framePicture, fillPicture, fillInset);
  }
  bool init();

  // Up to 100; more is ignored.
  void setProgressValue(float percent);
  void setLabelVisible(bool visible);

 private:
  std::string framePicture_;
  std::string fillPicture_;
  float fillInset_;
  RefPtr<engine::Progress> progressTimer_;
  RefPtr<Label> progressLabel_;
};
