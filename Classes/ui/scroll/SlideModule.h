#pragma once

#include "Engine/widget/ScrollView.h"
#include "ui/View.h"

// The thin indicator beside a vertical scroll view, centred on its position. Its thumb shows while the content moves,
// and is squeezed when the content is pulled past an end.
class SlideModule : public Sprite {
 public:
  SlideModule(const std::string& trackPicture, const std::string& thumbPicture, float trackLength,
              engine::ScrollView* scrollView);
  // The track's picture may be empty.
  static SlideModule* create(const std::string& trackPicture, const std::string& thumbPicture, float trackLength,
                             engine::ScrollView* scrollView) {
    return make<SlideModule>(trackPicture, thumbPicture, trackLength, scrollView);
  }

  // `overflow` is how much longer the content is than the view; a negative one switches the indicator off. The thumb
  // is `span` long, divided by one more than the number of `step`s in the overflow, but at least `minThumb`.
  void setSlideView(float overflow, float step, float span, float minThumb);
  void setSlideByBlack(float overflow, float thumbLength);

  void setBlockVisable(bool show);
  // From 0, the bottom of the content, to 1, its top.
  void setSlideValue(float value);

  void onEnter() override;

 private:
  void follow();
  void showThumbWhileMoving();

  RefPtr<engine::ScrollView> scrollView_;
  RefPtr<Node> track_;
  RefPtr<NineSlice> thumb_;
  float thumbLength_ = 0;
  float lastOffsetY_;
  int stillFrames_ = 0;
  bool thumbShown_ = false;
  bool active_ = true;
};
