#pragma once

#include "Engine/widget/EditBox.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

class HornMenu;
class RichTextScrollPanel;
struct QVHORNINFO;

// Where the player broadcasts a line to every player: the history of horns, an edit box of at most 30 characters, the
// send button with its price, and his horn count. The table's chat hosts this variant; the hall's is
// HornClassifiedLayer. Each is made once and kept for the whole run, so its history is the run's.
class HornLayer : public util::ModalLayer, public EventWrapper, public engine::EditBoxDelegate {
 public:
  static constexpr int MaxLength = 30;
  static constexpr int RateLimitSeconds = 5;

  static HornLayer* getInstance();
  virtual bool init();
  void onEnter() override;
  void onExit() override;

  void appendHorn(const QVHORNINFO& horn);
  void setPresetText(const std::string& text);

  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;

 protected:
  virtual void initView();
  virtual void initBg() {}
  virtual Size recordSize() const { return {790, 350}; }
  virtual void onClose();
  virtual void onHornClicked() {}
  virtual void lackHorn();

  RefPtr<Node> content_;

 private:
  void initEditBox();
  void initRecordPanel();
  void onSend();
  void initHornConfigLayer();
  void onUpdateState();
  void onUseResult(Event* event);

  RefPtr<RichTextScrollPanel> record_;
  RefPtr<engine::EditBox> editBox_;
  RefPtr<HornMenu> sendButton_;
  RefPtr<Node> stateNode_;
  RefPtr<Node> costNode_;
};

// The hall's horn dialog: a title and a framed, shorter history; it closes itself, and its horn button buys horns.
class HornClassifiedLayer : public HornLayer {
 public:
  static HornClassifiedLayer* getInstance();

 protected:
  void initBg() override;
  Size recordSize() const override { return {790, 305}; }
  void onClose() override;
  void onHornClicked() override { lackHorn(); }
};
