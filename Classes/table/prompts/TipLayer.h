#pragma once

#include <array>
#include <string>

#include "records/Process.h"
#include "table/prompts/Tip.h"
#include "table/prompts/TipViewer.h"

// Every passing text and banner of the table that belongs to no seat: the phase of the hand, warnings and tips.
class TipLayer : public Layer, public EventWrapper {
 public:
  static TipLayer* create() { return make<TipLayer>(); }
  TipLayer();

  // The events of the warnings that flash just clear of the hand, and how long one stands there, from the start of
  // its fading in to the end of its fading out.
  static constexpr std::array<const char*, 3> WarningEvents{"SHOW_GOKI_INVALID", "SHOW_PATTERN_UNDEFINED",
                                                            "SHOW_UNBEATABLE"};
  static constexpr float WarningSeconds = 1.7f;
  // The window's box of the warning about a play that the rules refuse, which stands over the turn's buttons and clock.
  static Rect refusedPlayWarning();

  void onEnter() override;
  void onExit() override;

 private:
  void onProcess(const QVPROCESS& process);
  void onVideoProcess(const QVPROCESS& process);
  void onMyProcess(const QVPROCESS& process);
  void onCommonProcess(const QVPROCESS& process, const std::string& text);
  void onBurnSelect(const QVPROCESS& process);
  void onFirstPlay();
  void clearView();
  void preloadGlyphs();
  // Works out where the phase's plate and the dark band are opaque and where clear, in the frames that draw nothing
  // once the table has read them ahead: else the frame that first shows one would.
  void learnPicturesAhead();

  // Counts the phase's seconds down to the right of a line that is centred on a banner.
  void startCountdown(const QVPROCESS& process, Node* banner, float lineWidth);
  void tickCountdown();

  void showPhaseTip(const std::string& text, float seconds);
  void showTip(const std::string& text);
  void showBigTip(const std::string& text, float y);
  void showSchedule(Event* event);
  void updateMobileFeeSchedule();

  RefPtr<Label> tipLabel_;
  RefPtr<Label> feeLabel_;
  RefPtr<Label> countLabel_;
  int countLeft_ = 0;
  RefPtr<Tip> phaseTip_;
  RefPtr<TipViewer> viewerTip_;
  // The watcher's band is asked for, and steps aside while the watched seat's hand is dealt, which it would cover.
  bool watchTipWanted_ = false;
  bool dealing_ = false;
  void updateViewerTip() { viewerTip_->setVisible(watchTipWanted_ && !dealing_); }
  RefPtr<Node> gokiInvalid_;
  RefPtr<Node> patternUndefined_;
  RefPtr<Node> unbeatable_;
  RefPtr<Node> burnTip_;
  RefPtr<Node> processBox_;
  RefPtr<Node> bigTipBox_;
  RefPtr<Node> scheduleBox_;
};
