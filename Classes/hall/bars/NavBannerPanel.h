#pragma once

#include <vector>

#include "hall/bars/NavButtons.h"
#include "records/SelectMenu.h"
#include "ui/View.h"

// The small buttons at the top right of both banners: exclusive gift, mail, sign-in, help and settings. What does not
// fit beside the banner's title goes behind "更多". The red dots follow the mail, the sign-in, the gift and updates.
class NavBannerPanel : public Node, public EventWrapper {
 public:
  static NavBannerPanel* create() { return build<NavBannerPanel>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  static std::vector<NavBtnInfo> getBtnInfo();
  // How many fit on a window of that width at those scales, when the title is so wide and a button's cell so wide.
  static int getMaxBtnNum(int entries, float windowWidth, float sx, float fe, float f, float titleWidth,
                          float cellWidth);
  // The buttons shown and those behind "更多", for so many that fit.
  static std::vector<NavBtnInfo> getCurBtmBtnInfo(const std::vector<NavBtnInfo>& entries, int fit);
  static std::vector<NavBtnInfo> getReorganizeBtnInfo(const std::vector<NavBtnInfo>& entries, int fit);
  static QVSELECTIMGMENUOBJ getSelectImgMenuObj(const std::vector<NavBtnInfo>& hidden);

 private:
  int fitting() const;
  bool getMoreMenuNews() const;
  void updateTopMenu();
  void menuCall(int id);
  void shakeMail(float delay);
  void noticeMail();
  void updateMoreDot();
  void updateLabelNewStatus();
  void updateMailCount(Event* event);
  void updateExcGiftStatus();
  void updateSignLabel();
  void updateMoreMenu();

  RefPtr<MenuItem> moreButton_;
  RefPtr<Sprite> moreDot_;
  RefPtr<MenuItem> mailButton_;
  RefPtr<Sprite> mailDot_;
  Vec2 mailHome_;
  RefPtr<MenuItem> giftButton_;
  RefPtr<Sprite> giftDot_;
  RefPtr<Sprite> signDot_;
  RefPtr<Label> signDate_;
};
