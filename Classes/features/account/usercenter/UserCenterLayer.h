#pragma once

#include <string>
#include <vector>

#include "Engine/widget/EditBox.h"
#include "features/account/usercenter/info/UserCenterNickButton.h"
#include "ui/View.h"
#include "util/ModalLayer.h"
#include "util/platform/PhotoPicker.h"

class Avatar;
class CardAgeCount;
class CurrencyPanel;
class WinRateCount;
struct QVDISPLAYEDINFO;
struct QVIMGUPLOAD;

// The player's own profile, full screen, in four tabs: my information, my credit, my privileges and my props. It slides
// in from the left and out again; the pages are built once and kept while the player switches between them.
class UserCenterLayer : public util::ModalLayer,
                        public engine::EditBoxDelegate,
                        public EventWrapper,
                        public PhotoPickerDelegate {
 public:
  enum Tab { InfoTab = 0, CreditTab = 1, MemberTab = 2, PropTab = 3, TabCount = 4 };

  static UserCenterLayer* create(int tab) {
    auto* layer = make<UserCenterLayer>();
    return layer->init(tab) ? layer : nullptr;
  }
  virtual bool init(int tab);

  void editBoxEditingDidBegin(engine::EditBox*) override {}
  void editBoxEditingDidEnd(engine::EditBox* box) override;
  void editBoxTextChanged(engine::EditBox*, const std::string&) override {}
  void editBoxReturn(engine::EditBox* box) override;
  // The photo picker's answer: the path of the picture it made, and whether the player chose one.
  void picked(const std::string& path, bool ok) override;

  void onEnter() override;
  void onExit() override;

  void SelectPage(int tab);
  int currentTab() const { return tab_; }
  Node* page(int tab) const { return pages_.at(tab); }

  // A toast on the running scene.
  static void tip(const std::string& text);

 private:
  // The frame (UserCenterLayer.cpp).
  void initFrame();
  MenuItem* createTab(const std::string& text, int tag);
  void InitUI();
  void onMenuTagCall(MenuItem* item);
  void MenuBackCall();
  void doMoveToScene();
  void doBackToScene();
  void listen();

  // The information page (UserCenterInfo.cpp).
  void initItemLayer();
  void InitUserInfoLeft();
  void InitUserInfoRight();
  void InitUserInfoBind();
  void initUserInfo(const QVDISPLAYEDINFO& info);
  void updateGameInfo();
  void onUpdateUserInfo();
  void onUpdateUserImage();
  void onUpdateRealNameInfo();
  void updateDisplayFace(const std::string& avatar, const std::string& avatarUrl);
  void updateDisplayId(uint64_t userId);
  void updateDisplayInfo(const QVDISPLAYEDINFO& info);
  void updateDisplayEscape(int escapes);
  void updateDisplayScore(int score, int toNextLevel);
  void updateHideUserInfo();
  void updateQdouOrCoin();
  void onMenuCall(int tag);
  void onBuy(int currency);
  static void onBuyProp(int propId);
  static void onMenuSafety();
  static void onMenuRecord();
  static bool isCanModifyFace();
  Node* createIconNode(const std::string& picture, const std::string& text, std::function<void()> callback);
  void onResignFinish();

  // The nick and the gender (UserCenterNick.cpp).
  void initTopInfo();
  void updataVipEnterance();
  void updateDisplayNick(const std::string& text);
  void updateDisplayGender(int gender);
  void onMenuChange();
  void onMenuKeep();
  void onMenuModifyGender();
  void onMenuGender(int gender);
  void onMenuWechatRefresh();
  void onModifyGiveUp();
  void onModifyFailed();
  Node* nickButton(NickButton kind, int cost, const std::string& waitText);
  std::string filteredNick() const;

  // The head picture (UserCenterAvatar.cpp).
  void onAvatarCustom();
  void onModifyUserAvatarFinish(const QVIMGUPLOAD& result);

  int tab_ = InfoTab;
  bool leaving_ = false;
  std::vector<RefPtr<MenuItem>> tabs_;
  std::vector<RefPtr<Node>> pages_;
  RefPtr<Layer> container_;
  RefPtr<NineSlice> frame_;

  // The information page.
  float margin_ = 0;
  RefPtr<Node> topPanel_;
  RefPtr<Node> bindPanel_;
  RefPtr<Label> userId_;
  RefPtr<Avatar> avatar_;
  RefPtr<Node> changeStrip_;
  RefPtr<MenuItem> headButton_;
  RefPtr<Label> accountKind_;
  RefPtr<CurrencyPanel> beans_;
  RefPtr<CurrencyPanel> coins_;
  RefPtr<Label> cardAge_;
  RefPtr<CardAgeCount> cardAgeCount_;
  RefPtr<Label> charm_;
  RefPtr<Label> winRate_;
  RefPtr<WinRateCount> winRateCount_;
  RefPtr<Label> escape_;
  RefPtr<NineSlice> scoreTrack_;
  RefPtr<NineSlice> scoreFill_;
  RefPtr<Label> score_;
  RefPtr<Label> level_;
  RefPtr<MenuItem> escapeClear_;
  RefPtr<MenuItem> scoreClear_;
  RefPtr<Node> realNameHolder_;

  // The nick and the gender.
  RefPtr<Node> nickEdit_;
  RefPtr<Node> nickDisplay_;
  RefPtr<Node> genderDisplay_;
  RefPtr<Node> genderEdit_;
  RefPtr<engine::EditBox> nickBox_;
  std::vector<RefPtr<MenuItem>> genderBoxes_;
  RefPtr<Sprite> genderCheck_;
  RefPtr<MenuItem> genderModify_;
  int gender_ = 0;
  std::string editedNick_;
  bool mayChangeNick_ = false;

  // The head picture.
  RefPtr<PhotoPicker> picker_;
};
