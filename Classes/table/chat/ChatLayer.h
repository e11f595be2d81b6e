#pragma once

#include <string>
#include <vector>

#include "Engine/widget/EditBox.h"
#include "Engine/widget/TableView.h"
#include "ui/View.h"
#include "util/ModalLayer.h"

class ChatRecPanel;

// A line of the phrase list.
class ChatTableViewCell : public engine::TableViewCell {
 public:
  static ChatTableViewCell* create(int chatId);
  int getChatId() const { return chatId_; }

 private:
  int chatId_ = 0;
};

// The preset phrases in the order that the table wants: the opening lines first until a hand has started.
class ChatTableViewDataSource : public engine::TableViewDataSource {
 public:
  explicit ChatTableViewDataSource(bool handStarted);

  int numberOfCellsInTableView(engine::TableView*) override { return static_cast<int>(ids_.size()); }
  Size cellSizeForTable(engine::TableView*) override { return {370, 60}; }
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

  const std::vector<int>& ids() const { return ids_; }

 private:
  std::vector<int> ids_;
};

// The chat panel of the table: faces and members' faces at the left; phrases and the chat record at the right; a line
// to type in below. What is picked goes to the game server, whose echo the seats draw.
class ChatLayer : public util::ModalLayer,
                  public engine::TableViewDelegate,
                  public engine::EditBoxDelegate,
                  public EventWrapper {
 public:
  enum MsgType : int { kMsgTypePreset = 0, kMsgTypeExp = 1, kMsgTypeVipExp = 2, kMsgTypeCustom = 3 };
  // The tags of the four tabs.
  enum Tab : int { Phrases = 0, Record = 1, Faces = 2, MemberFaces = 3 };

  explicit ChatLayer(bool handStarted) : handStarted_(handStarted), phrases_(handStarted) {}
  static ChatLayer* create(bool handStarted) { return build<ChatLayer>(handStarted); }
  // The faces that the window shows as it opens, before a member's are asked for.
  static std::vector<std::string> openingFacePictures();
  bool init();

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void sendChatMsg(const std::string& text, int id, MsgType type);
  void setVipMenuVisible(bool show);
  void selectExp(int tag);
  void onTouchTab(int tag);
  void onClose();

  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;

 private:
  void initPanels();
  void initInput();
  void initDisabledInput();
  void initFaces(const std::vector<std::pair<int, int>>& faces, bool member);
  void initTabs();
  void onTouchExp(int id);
  void onTouchVipExp(int id);
  void onMenuExp(int tag);
  void initVipMenu();
  void onUpdateState();
  void sendNormalPreset(int id);
  void sendVipPreset(int id);
  void sendCustomText(const std::string& text);
  void onShowToBeVipTip();
  void onMyCustomChat(Event* event);
  void onSend();
  void onMenuBeVip();
  MenuItem* makeTab(const std::string& text, int tag, MenuCallback callback);

  bool handStarted_;
  ChatTableViewDataSource phrases_;
  float m_fScale = 1;
  float m_fPanelWidth = 370;
  float m_fPanelHeight = 324;
  std::string m_strPlaceHolder = "请输入聊天信息......";
  bool m_bPresetPicked = false;
  bool m_bTouchOutside = false;
  bool m_bMayClose = true;

  RefPtr<Node> box_;
  RefPtr<NineSlice> facesPanel_;
  RefPtr<NineSlice> chatPanel_;
  RefPtr<engine::EditBox> input_;
  RefPtr<MenuItem> sendButton_;
  RefPtr<Sprite> shieldHolder_;
  RefPtr<engine::TableView> phraseList_;
  RefPtr<Node> phraseSlide_;
  RefPtr<ChatRecPanel> record_;
  RefPtr<Node> facesGrid_;
  RefPtr<Node> memberFacesGrid_;
  RefPtr<MenuItem> vipButton_;
  RefPtr<Node> vipFrame_;
  RefPtr<Layer> tipLayer_;
  std::vector<RefPtr<MenuItem>> tabs_;
};
