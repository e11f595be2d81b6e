#pragma once

#include "Engine/widget/EditBox.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

class HornMenu;
class RichTextScrollPanel;
class SelectMenuPanel;
struct QVHORNINFO;
struct QVSELECTMENUOBJ;

// Where the player broadcasts a line to every player: the history of horns, an edit box of at most 30 characters, the
// send button with its price, two ready-made horns that need no text, and his horn count. Where free text is switched
// off, a bar of the ready-made horns stands in place of the edit box. The table's chat hosts this variant; the hall's
// is HornClassifiedLayer. Each is made once and kept for the whole run, so its history is the run's.
class HornLayer : public util::ModalLayer, public EventWrapper, public engine::EditBoxDelegate {
 public:
  static constexpr int MaxLength = 30;
  static constexpr int RateLimitSeconds = 5;
  static constexpr float ToastY = 345;
  static constexpr int ToastSeconds = 3;
  // The ready-made horns, as "NTF_SEND_HORN_TEXT" carries them.
  enum Shortcut { RedBagPassword = 1, ShowRecord = 4 };

  static HornLayer* getInstance();
  virtual bool init();
  void onEnter() override;
  void onExit() override;

  void appendHorn(const QVHORNINFO& horn);
  void setPresetText(const std::string& text);
  // A gold banner in the middle of the dialog that fades away by itself.
  void onTip(const std::string& text);
  // A toast at height `y` (in design units) over the page, which closes with it.
  void toast(const std::string& text, float y = ToastY);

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
  // The frame, from its bottom-left corner; content_ is laid out from its middle.
  RefPtr<Node> frame_;

 private:
  void initEditBox();
  void initDisableCustom();
  void initRecordPanel();
  void createQuickHornCtn();
  void fillQuickHorns();
  void updateTriangleVisible();
  void onSelect();
  void onSend();
  void onSendHornText(int shortcut);
  // The checks that a typed and a ready-made horn share once the horns are counted. False when one refused.
  bool mayBroadcast();
  void initHornConfigLayer();
  void onUpdateState();
  void onUseResult(Event* event);
  void onShowHornShield();
  void onHideHornShield();
  void onResetSelectPanel();
  void onCreditLowDialog();
  void onUpdataUseHornTimes();

  RefPtr<RichTextScrollPanel> record_;
  RefPtr<engine::EditBox> editBox_;
  RefPtr<HornMenu> sendButton_;
  RefPtr<Sprite> upArrow_;
  RefPtr<Sprite> downArrow_;
  RefPtr<SelectMenuPanel> quickHorns_;
  RefPtr<NineSlice> playerShield_;
  RefPtr<Node> tipNode_;
  RefPtr<Node> stateNode_;
  RefPtr<Node> costNode_;
};

// The hall's horn dialog: a title and a framed, shorter history; it closes itself, and its horn button buys horns.
class HornClassifiedLayer : public HornLayer {
 public:
  static HornClassifiedLayer* getInstance();
  // Over the hall it shades the window as the other dialogs do.
  bool init() override;

 protected:
  void initBg() override;
  Size recordSize() const override { return {790, 305}; }
  void onClose() override;
  void onHornClicked() override { lackHorn(); }
};
