/*
 * Draws one row of the free-bean list and carries out what its button offers. The cell owns a row
 * and passes new data to it when the table reuses the cell, so everything that depends on the data
 * is set again in updataView. The button carries the row's type as its tag, and onMenuCall chooses
 * the action by it. Most actions are events for other parts of the program; those that lead away
 * from the page also close it, while claims and sharing leave it open.
 */
#include "features/welfare/freebeans/GetMoneySprite.h"

#include "app/Application.h"
#include "models/games/DozezModel.h"
#include "models/rewards/FreeMoneyModel.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "records/Dialog.h"
#include "records/Share.h"
#include "records/Task.h"
#include "ui/widgets/LabelButton.h"
#include "util/MusicUtil.h"

using namespace freebeans;

namespace {

constexpr int CloseScene = 5;
constexpr int UpgradeDialog = 3;
constexpr int BindCheck = 1;
constexpr int NotLoggedInPrompt = 0;
constexpr int BeanShop = 0;
constexpr int DailyShareId = 2;
// Has to equal the constant of the same name in GetMoneyInfo.cpp, which is local to that file.
constexpr int Claimable = 1;

float fit() { return win::scaleFit; }

// Callers send the event of their action first and close the page after it.
void close() { EventWrapper::dispatchEvent("NTF_TASK_FINISH", CloseScene); }

// The task page turns to its game tasks; a false value keeps the hall from opening another page.
void showGameTasks() {
  const QVTASKDATA ask{QVTASKDATA::kGameTasks, false};
  EventWrapper::dispatchEvent("EVT_TASK", &ask);
}

}  // namespace

GetMoneySprite* GetMoneySprite::create(int index, Size size, const GetMoneyInfo& info) {
  auto* row = make<GetMoneySprite>();
  return row->init(index, size, info) ? row : nullptr;
}

bool GetMoneySprite::init(int index, Size size, const GetMoneyInfo& info) {
  // Kept because updateStatus places the button by it, both in the updataView call below and on
  // later reuse.
  size_ = size;
  setSize(size);
  const float x = 180 * win::scaleX * win::scaleExtra;
  // Centred in the height above the cell's dividing line of 2 units: a row 135 high at scale 1
  // puts the icon at 66.5.
  icon_ = add(this, group()).scale(fit()).at(90 * win::scaleX, (size.height - 2 * fit()) / 2);
  title_ = add(this, label("", 30)).scale(fit()).anchor(anchors::Left).at(x, size.height / 2 + 25 * fit());
  desc_ = add(this, label("", 26)).scale(fit()).anchor(anchors::Left).at(x, size.height / 2 - 20 * fit());
  extra_ = add(this, label("", 26)).scale(fit()).anchor(anchors::Left).color(palette::Figure);
  buttons_ = add(this, group(size)).anchor(anchors::BottomLeft).at(0, 0).z(4);
  updataView(index, info);
  return true;
}

// Replaces the whole record, then sets each part again, so nothing of the row shown before remains
// in a reused cell.
void GetMoneySprite::updataView(int index, const GetMoneyInfo& info) {
  index_ = index;
  info_ = info;
  updateIcon();
  updateTaskTitle();
  updateDesc();
  updateStatus();
}

void GetMoneySprite::updateIcon() {
  icon_->removeAllChildren();
  add(icon_.get(), sprite(info_.icon));
}

void GetMoneySprite::updateTaskTitle() { title_->setText(info_.title); }

void GetMoneySprite::updateDesc() {
  desc_->setText(info_.desc);
  desc_->setColor(info_.descColor);
  extra_->setText(info_.extra);
  // Needs the new description text to be set, as its width decides the place. Width is unscaled,
  // hence the factor: a description at x = 180, 200 wide and scaled by 1.5, puts the yellow text
  // at 180 + 300 = 480.
  extra_->setPosition(desc_->x() + desc_->width() * fit(), desc_->y());
}

void GetMoneySprite::updateStatus() {
  // The button is made anew each time because its text and tag both come from the row. In a row
  // 720 wide with scales of 1, its centre is at 720 - 20 - 125 = 575.
  buttons_->removeAllChildren();
  Menu* menu = add(buttons_.get(), menuAtOrigin());
  add(menu, LabelButton::create(LabelButtonStyle::Green, info_.buttonText, 250,
                                [this](MenuItem* sender) { onMenuCall(sender); }))
      .tag(info_.type)
      .scale(0.9F * fit())
      .at(size_.width - 20 * win::scaleX * win::scaleExtra - 125 * fit(), size_.height / 2);
}

void GetMoneySprite::onMenuCall(MenuItem* sender) {
  util::MusicUtil::PlayEffectMusic("music/sfx_click.mp3");
  // Read at the press and not kept from the drawing, so the cases that test the status see the
  // model's current one.
  const QVGETMONETITENINFO offer = app->freeMoneyModel->getFreeMoneyDataById(info_.id);
  switch (sender->tag()) {
    case Upgrade: dispatchEvent("NTF_LOGIN_RELATED_DIALOG", UpgradeDialog); return close();
    case Bind:
      // The list offers this row to a common login, but the state is asked again here because it
      // may have changed since the row was drawn.
      if (app->remoteModel->isGuestLogin()) {
        app->userModel->notifyUpgradeAccount("游客需升级账号后才能绑定哦");
      } else {
        dispatchEvent("EVT_ACCOUNT_PRECHECK", BindCheck);
      }
      return close();
    case InviteCode:
    case InviteShare: dispatchEvent("EVT_INVITE_STATUS"); return close();
    case SignIn: return dispatchEvent("EVT_GET_SIGNINFO", 0);
    case Share: {
      const QVSHARECONF share{
          .shareid = DailyShareId, .action = "dailyshare", .finishevent = "NTF_GET_SHAREREWARD_MONEY"};
      return dispatchEvent("EVT_SHARE_INFO", &share);
    }
    case Charge:
      // Goes by the text that adjust gave the button, not by the offer's status, so the press does
      // what the label says.
      if (info_.buttonText == "领取") return dispatchEvent("NTF_GET_CHARGEREWARD_MONEY");
      dispatchEvent("NTF_SHOW_SHOP", BeanShop);
      return close();
    case GameTasks: return showGameTasks();
    case WeekTrial:
      // A claim keeps the page open, since GetMoneyLayer listens for its result, refreshes the
      // rows and shows the award. Otherwise the player still has games to play and is sent to a
      // table, or to a prompt when not online.
      if (offer.status == Claimable) return dispatchEvent("EVT_GET_MEMBER_EXPERIENCE");
      dispatchEvent(app->remoteModel->isOnline() ? "EVT_QUICK_ENTER" : "NTF_SHOW_FEEDBACK_DIALOG",
                    app->remoteModel->isOnline() ? engine::Payload() : engine::Payload(NotLoggedInPrompt));
      return close();
    case Dozez:
      // The type is set before the event goes out, so that its listeners already find it in the
      // model.
      if (offer.status == Claimable) app->dozezModel->setDozezType(1);
      dispatchEvent("EVT_DOZEZ_CONFIG", 1);
      return close();
    case GoodComment: {
      // The reward text that adjust put in extra becomes part of the sentence:
      // "五星好评沐禾够级，即可获赠500豆。另外". The record is a local, so listeners may use the pointer only
      // during the dispatch.
      const COMMONCONTENT content{.title = "提示",
                                  .line1 = "五星好评沐禾够级，即可" + info_.extra + "。另外",
                                  .line2 = "认真评论15字以上，截图给游戏客服，审核",
                                  .line3 = "确认后额外获赠10000豆哦！",
                                  .confirmText = "去好评",
                                  .type = COMMONCONTENT::kGoodComment};
      return dispatchEvent("NTF_TIP_TO_SHOW_GOOD_COMMON", &content);
    }
    case MagicBean:
      // When the reward is already taken the button reads "已完成", and a press does nothing beyond
      // its sound.
      if (offer.status == Claimable) showGameTasks();
      return;
    case Weibo: return dispatchEvent("NTF_SHOW_WEIBO_SHARE");
    default: return;
  }
}

GetMoneyViewCell* GetMoneyViewCell::create(int index, Size size, const GetMoneyInfo& info) {
  auto* cell = make<GetMoneyViewCell>();
  return cell->init(index, size, info) ? cell : nullptr;
}

bool GetMoneyViewCell::init(int index, Size size, const GetMoneyInfo& info) {
  setSize(size);
  // The row is kept so that updateCellView can refill it instead of building a new one.
  row_ = add(this, GetMoneySprite::create(index, size, info)).centered();
  add(this, nineSlice("bg/bg_085e52.png", {size.width - 70 * win::scaleX, 2 * fit()}))
      .anchor(anchors::Bottom)
      .at(size.width / 2, 0);
  return true;
}
