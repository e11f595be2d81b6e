#pragma once

#include <string>

#include "Engine/widget/EditorDialog.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

// A Weibo post about the game: the invitation to write, the maker's tag with the player's number, the text written so
// far, which a tap edits, and the button that posts it.
class WeiboShareDialog : public util::ModalLayer, public EventWrapper {
 public:
  static WeiboShareDialog* create() { return build<WeiboShareDialog>(); }
  bool init();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch&) override { return true; }
  void onTouchEnded(const Touch& touch) override;

  void editAreaEditFinish(const std::string& text);
  const std::string& postText() const { return text_; }

 private:
  void initView();
  void onMenuInsert();
  void onMenuCall();
  void close();

  RefPtr<Node> content_;
  RefPtr<Label> label_;
  RefPtr<engine::EditorDialog> editor_;
  std::string text_;
};
