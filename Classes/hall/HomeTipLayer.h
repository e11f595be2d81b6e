#pragma once

#include "records/Privy.h"
#include "ui/View.h"

// Tells in a short badge why a private table could not be made, joined or watched.
class HomeTipLayer : public Layer, public EventWrapper {
 public:
  void onEnter() override;
  void onExit() override;

 private:
  void onShowPrivyError(const QVPRIVYERROR& error);
  void onShowPrivyWatchError(const QVPRIVYERROR& error) { showErrorTip(error.message); }
  void onShowWatchError(Event* event);

  void showJoinError(int code);
  void showErrorTip(const std::string& text);
};
