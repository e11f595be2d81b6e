/*
 * Shows a card about one player, placed beside that player's seat or in the middle of the window,
 * with either the full details or a rating in stars. initLayer stores who and how, then showView
 * empties the panel, builds one of the two views and positions it, and the switch button on the
 * player's own card runs showView again. In the detail view the buttons are made first and
 * applyActions then decides which show and work. A kick may first open the price bubble instead of
 * being sent. Closing goes through removeLayer, which also lets others drop their shield.
 */
#include "table/online/player/UserInfoLayer.h"

#include <array>

#include "Net/Socket/Services/TableService.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Degrees.h"
#include "config/DisplayText.h"
#include "game/GameConfig.h"
#include "models/table/ChatModel.h"
#include "models/table/GameModel.h"
#include "models/table/GameTableModel.h"
#include "models/table/KickUserModel.h"
#include "models/table/RoomModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/UserValueGroup.h"
#include "models/user/ViewerModel.h"
#include "table/online/player/KickConfigLayer.h"
#include "table/online/player/ManagerPanel.h"
#include "table/thrown/CIExpPanel.h"
#include "ui/amounts/MoneyCom.h"
#include "ui/user/Avatar.h"
#include "ui/user/FamilyIcon.h"
#include "ui/user/Nickname.h"
#include "ui/widgets/RecordHelpBubble.h"
#include "util/platform/PlatformFunction.h"
#include "web/Developer.h"

namespace {

constexpr float ManagerPanelWidth = 155;

// Where the card stands from its seat's head, by seat.
std::array<Vec2, 6> offsets() {
  const float x = win::scaleX;
  const float y = win::scaleY;
  return {{{0, 20 * y}, {-60 * x, 0}, {-60 * x, -60 * y}, {0, -10 * y}, {60 * x, -60 * y}, {60 * x, 0}}};
}

constexpr const char* Training = "努力修炼中";

}  // namespace

UserInfoLayer* UserInfoLayer::create(const QVDETAILINFO& player, int seat, bool flag, TouchType touchType) {
  UserInfoLayer* layer = make<UserInfoLayer>();
  // Null when the base class refuses the seat, which is the one way initLayer fails.
  return layer->initLayer(player, seat, flag, touchType) ? layer : nullptr;
}

bool UserInfoLayer::initLayer(const QVDETAILINFO& player, int seat, bool flag, TouchType touchType) {
  if (!MutexBase::init(seat)) return false;
  player_ = player;
  seat_ = seat;
  flag_ = flag;
  touchType_ = touchType;
  setSize(engine::stage().size());
  panel_ = add(this, group()).scale(win::scaleFit);
  initView();
  // setLayerPosition drops the panel for a seat number it can't place, so it may be gone by now.
  if (panel_) {
    panel_->setOpacity(0);
    panel_->setCascadesOpacity(true);
    panel_->runAction(act::spawn(act::fadeTo(0.3f, 255), act::moveBy(0.3f, {0, 20})));
    // The panel starts 20 below the place that setLayerPosition chose, and the move up brings it
    // exactly there.
    panel_->setPosition(panel_->position() - Vec2(0, 20));
  }
  return true;
}

void UserInfoLayer::onEnter() {
  MutexBase::onEnter();
  addEventListener("NTF_REPORT_CHAT", [this](Event* event) {
    const Value& report = event->value();
    // Just this player's own report against the player on the card counts. The rating view has no
    // report button, so the pointer is checked too.
    if (static_cast<uint64_t>(report["fromid"].asInt64()) == app->userModel->getMyUserId() &&
        static_cast<uint64_t>(report["toid"].asInt64()) == player_.displayed.id && reportItem_) {
      reportItem_->setEnabled(false);
    }
  });
  addEventListener("NTF_EXP_CLOSE_USER_INFO", &UserInfoLayer::removeLayer);
  addEventListener("NTF_PREPAY_LEAVE", [this](Event* event) {
    // Without the interaction panel there is nothing to cover, so the notice is ignored.
    if (static_cast<uint64_t>(event->asInt64()) == player_.displayed.id && expPanel_) createShield();
  });
  engine::TouchHandlers touches;
  // Each touch is taken here, and its release decides: one outside the panel closes the card.
  touches.began = [](const Touch&) { return true; };
  touches.ended = [this](const Touch& touch) {
    // The panel's bounds are in its parent's coordinates, so the touch is converted through the
    // parent. A card without a panel, or a hidden one, closes at any tap.
    if (!panel_ || !panel_->parent() || !isVisible() ||
        !panel_->bounds().contains(panel_->parent()->toLocal(touch.location))) {
      removeLayer();
    }
  };
  touches.swallows = true;
  touchListener_ = listenToTouches(std::move(touches));
}

void UserInfoLayer::onExit() {
  if (touchListener_) touchListener_->remove();
  touchListener_ = nullptr;
  MutexBase::onExit();
}

void UserInfoLayer::removeLayer() {
  // Sent before the removal, which may free the layer; nothing may touch the card after that.
  dispatchEvent("NTF_HIDE_PLAYER_SHIELD");
  removeFromParent();
}

bool UserInfoLayer::isMe() const { return player_.displayed.id == app->userModel->getMyUserId(); }

// Interaction needs another player on the card, a seat for the viewer, and a card that was opened
// neither from a list nor for seat -1.
bool UserInfoLayer::isShowTheIntexp() const {
  return !isMe() && seat_ != -1 && !app->viewerModel->isWatching() && touchType_ != List && touchType_ != FamilyList &&
         app->userModel->getMySeatId() >= 0;
}

bool UserInfoLayer::showsFigures() const {
  if (app->userModel->getManagerValid() || isMe() || seat_ < 0) return true;
  const QVDISPLAYEDINFO& user = player_.displayed;
  const RoomModel& room = *app->roomModel;
  // One limited attribute is enough to hide the figures. A moderator, the player in person and a
  // card without a seat have already passed above.
  return !room.isAttributeLimited("score", user.score, true) && !room.isAttributeLimited("game", user.game, true) &&
         !room.isAttributeLimited("escape", user.escape, false);
}

void UserInfoLayer::initView() {
  // One of these conditions is enough for the details; the rating is left for another player's
  // card at a table that keeps details closed.
  const bool detail = app->gameModel->isDetailEnabled() || app->userModel->getManagerValid() || touchType_ == List ||
                      touchType_ == FamilyList || isMe();
  showView(detail);
}

void UserInfoLayer::showView(bool detail) {
  if (!panel_) return;
  panel_->removeAllChildren();
  // These nodes leave with the panel's children. Null tells the other methods that the piece isn't
  // there, and the detail view fills them again.
  reportItem_ = kickItem_ = nullptr;
  explanationHolder_ = nullptr;
  expPanel_ = shield_ = nullptr;
  if (detail) {
    initDetailView();
  } else {
    initCommentView();
  }
  // Comes after the build, because the two views may differ in height.
  setLayerPosition();
}

void UserInfoLayer::initCommentView() {
  panel_->setSize({Width, Height});
  add(panel_, nineSlice("bg/dg_bg.png", panel_->size())).centered();
  const float middle = Height / 2;
  add(panel_, label("玩家评级", 34)).at(Width / 2, middle + 125);
  add(panel_, sprite("bg/bg_share_line.png")).size(560, 4).at(Width / 2, middle + 98);
  const QVDISPLAYEDINFO& user = player_.displayed;
  const std::array<const char*, 3> stars{"icon/icon_star_outline.png", "icon/icon_star.png", "icon/icon_star_gray.png"};
  const std::array<const char*, 3> dirt{"icon/icon_shit_outline.png", "icon/icon_shit.png", "icon/icon_shit_gray.png"};
  const std::tuple<const char*, int, std::array<const char*, 3>> rows[] = {
      {"游戏积分:", config::getCommentGradeScore(user.score), stars},
      {"游戏胜率:", config::getCommentGradeWinRate(user.winrate), stars},
      {"逃跑频率:", config::getCommentGradeEscapeRate(user.escaperate), dirt},
  };
  // The three rows stand at 30 above the middle, then 40 and 110 below it.
  float y = middle + 30;
  for (const auto& [name, grade, pictures] : rows) {
    add(panel_, label(name, 26)).anchor(anchors::Left).at(40, y).textColor(palette::Mint);
    add(panel_, commentGrade(grade, pictures[0], pictures[1], pictures[2])).at(177, y - 22);
    y -= 70;
  }
  if (isMe()) {
    createSwitchButton(false);
    return;
  }
  // This button isn't kept in kickItem_, so the rules in applyActions don't reach it.
  MenuItem* kick = menuItem(sprite("button/btn_kick.png"), sprite("button/btn_kick.png"), [this] { onKickUser(); });
  if (!kick) return;
  if (Node* pressed = kick->pressedLook()) pressed->setColor(palette::Pressed);
  add(panel_, menuAtOrigin({kick})).z(2);
  place(kick).at(Width - 16, Height - 16);
}

// Five pictures stand for ten grade points, two to a picture. Grade 7 gives three full ones, then
// an empty one with the half laid over it, because 7 = 2 * 4 - 1, then an empty one. Zero or less
// leaves five empty, and ten or more fills them.
Node* UserInfoLayer::commentGrade(int grade, const char* half, const char* full, const char* empty) {
  // Four steps of 88 and the last picture's 64.
  Node* holder = group({352 + 64, 64});
  for (int k = 1; k <= 5; ++k) {
    const float x = 88 * (k - 1);
    if (grade >= 2 * k) {
      add(holder, sprite(full)).anchor(0, 0).at(x, 0);
      continue;
    }
    add(holder, sprite(empty)).anchor(0, 0).at(x, 0);
    if (grade == 2 * k - 1) add(holder, sprite(half)).anchor(0, 0).at(x, 0);
  }
  place(holder).anchor(0, 0);
  return holder;
}

void UserInfoLayer::createSwitchButton(bool toRating) {
  Node* look = group({100, 100});
  Sprite* picture = add(look, sprite("button/btn_switch.png")).centered();
  Node* pressedLook = group({100, 100});
  add(pressedLook, sprite("button/btn_switch.png")).centered().color(palette::Pressed);
  MenuItem* item = menuItem(look, pressedLook, [this, toRating] {
    playClick();
    // The argument names the view to go to, while showView asks for details, hence the negation.
    showView(!toRating);
  });
  if (!item || !picture) return;
  add(panel_, menuAtOrigin({item})).z(2);
  place(item).at(panel_->size().width - 15, panel_->size().height - 15);
}

void UserInfoLayer::initDetailView() {
  const bool withExp = isShowTheIntexp();
  // The interaction panel takes the bottom of the card. Everything above is placed from this base,
  // so the layout is the same with and without it.
  const float base = withExp ? CIExpPanel::BG_HEIGHT : 0;
  panel_->setSize({Width, Height + base});
  add(panel_, nineSlice("bg/dg_bg.png", panel_->size())).centered();
  add(panel_, sprite("bg/bg_player_detail.png")).at(115, base + 200);
  Avatar* avatar =
      add(panel_, Avatar::create(player_.displayed.avatar, player_.displayed.avatarurl)).at(115, base + 200);
  // Brings the picture to a width of 150, so one 100 wide is scaled by 1.5. A picture without a
  // width keeps its scale, as the division would fail.
  if (avatar && avatar->size().width > 0) avatar->setScale(150 / avatar->size().width);

  add(panel_, sprite("icon/icon_bean_small.png")).at(239, base + 245).scale(0.6f);
  const std::string number = str_format("%llu", static_cast<unsigned long long>(player_.displayed.id));
  // The callback holds its own copy of the text and doesn't depend on the card's data.
  MenuItem* copy = menuItem(label(number, 26), nullptr, [number] {
    playClick();
    engine::setClipboardText(number);
    toast("沐禾号复制成功", 345 * win::scaleY, 3);
  });
  Menu* menu = add(panel_, menuAtOrigin({copy})).z(2);
  place(copy).at(115, base + 300);

  if (developer::isOpenCredit()) {
    const int tint = player_.displayed.creditcolor;
    NineSlice* credit = add(panel_, nineSlice("bg/bg_credit_score.png", {150, 36}, {40, 0, 6, 36}))
                            .anchor(anchors::Top)
                            .at(115, base + 122)
                            .color(Color(tint >> 16 & 0xFF, tint >> 8 & 0xFF, tint & 0xFF));
    add(credit, label(str_format("信用:%s", player_.displayed.creditdesc.c_str()), 24)).centered();
  }
  Nickname* nick = add(panel_, Nickname::create(player_.displayed.nick, 1, 26, colors::White, true))
                       .anchor(0, 0)
                       .at(273, base + 275);
  const int gender = player_.displayed.gender;
  add(panel_, sprite(gender != 0 ? "icon/icon_girl.png" : "icon/icon_boy.png"))
      .at(239, base + 295)
      .visible(gender <= 1);
  add(panel_, MoneyCom::create(player_.displayed.money, 26, palette::Figure, true)).anchor(0, 0).at(273, base + 229);
  Sprite* charm = add(panel_, sprite("icon/icon_charm_big.png")).scale(0.7f).anchor(0, 0.5f).at(430, base + 245);
  add(panel_, label(std::to_string(player_.displayed.charm), 26))
      .anchor(0, 0.5f)
      .at(430 + (charm ? 55 : 0), base + 245);
  addFigures(base);

  Label* reportText = label("举报聊天", 24);
  MenuItem* report = menuItem(sprite("button/btn_report.png"), sprite("button/btn_report.png"),
                              sprite("button/btn_report_gray.png"), [id = player_.displayed.id] {
                                playClick();
                                PlatformFunction::reportClickEvent("对局-玩家头像-举报聊天-点击");
                                dispatchEvent("SHOW_REPORT_DIALOG", static_cast<int64_t>(id));
                              });
  if (report) {
    if (Node* pressed = report->pressedLook()) pressed->setColor(palette::Pressed);
    add(report, reportText).centered(12, 0);
    add(report, sprite("icon/icon_hand.png")).anchor(anchors::Left).atFraction(anchors::Left, 12, 0);
    menu->addChild(report);
    // The button is level with the middle of the nickname; 288 stands in when there is no nickname
    // node.
    const float nickMiddle = nick ? nick->position().y + nick->size().height / 2 : base + 288;
    place(report).anchor(anchors::Right).at(Width - 20, nickMiddle);
    // A player already reported starts with the gray button; one reported while the card is open
    // is handled by the listener in onEnter.
    report->setEnabled(!app->chatModel->isReported(player_.displayed.id));
    reportItem_ = report;
  }

  Node* kickNormal = nineSlice("button/btn_round_border_3.png", {210, 80});
  Node* kickPressed = nineSlice("button/btn_round_border_3.png", {210, 80});
  if (kickPressed) kickPressed->setColor(palette::Pressed);
  Node* kickDisabled = nineSlice("button/btn_round_border_4.png", {210, 80});
  MenuItem* kick = menuItem(kickNormal, kickPressed, kickDisabled, [this] { onKickUser(); });
  if (kick) {
    add(kick, kickLabel()).at(105, 40 + 3);
    menu->addChild(kick);
    place(kick).scale(0.8f).at(115, base + (developer::isOpenCredit() ? 55 : 66));
    kickItem_ = kick;
  }
  // The player's own card offers membership, and closes after the offer.
  constexpr int EntryOfUserInfo = 0;
  // It takes the kick button's place, which is free because applyActions hides that button on the
  // player's own card whatever the touch type.
  if (isMe()) {
    add(panel_, screens::createMemberEntry(EntryOfUserInfo, "NTF_EXP_CLOSE_USER_INFO"))
        .anchor(anchors::Center)
        .at(115, base + 55)
        .z(2);
  }
  // Above the menu and the shield, so that the price bubble lies over both.
  explanationHolder_ = add(panel_, group()).anchor(0, 0).at(0, 0).z(5);
  // Has to follow the creation of both buttons, whose visibility it sets.
  applyActions();
  initManagerPanel(withExp);

  if (withExp) {
    // The target is static, shared by the whole class, so it is set before the panel is created
    // and filled.
    CIExpPanel::setTargetUserID(player_.displayed.id);
    CIExpPanel* exp = add(panel_, CIExpPanel::create()).anchor(0, 0).at((Width - CIExpPanel::BG_WIDTH) / 2, 10);
    if (exp) exp->updateData();
    expPanel_ = exp;
    // Covers a player who had left before the card opened; a later departure comes by event.
    if (app->gameTableModel->isPrepayUser(player_.displayed.id)) createShield();
  }
}

// A moderator's punishments stick out of the card's edge that faces away from the seat.
void UserInfoLayer::initManagerPanel(bool withExp) {
  if (!app->userModel->getManagerValid() || isMe()) return;
  const QVMANAGERPUNISHINFO record{.nick = player_.displayed.nick, .show = player_.show};
  // Below the card's other pieces, so that the folded panel is hidden behind the card's
  // background. It copies the record, so the local one may go.
  ManagerPanel* manager = add(panel_, ManagerPanel::create({ManagerPanelWidth, withExp ? 380.f : 280.f}, record)).z(-1);
  if (!manager) return;
  if (touchType_ == FamilyList) manager->setMuteEnable(false);
  // Cards at seats 1 and 2 stand to the left of the seat, which makes their left edge the outer
  // one. A card not opened from a seat uses the left as well.
  const bool left = touchType_ != Seat || seat_ == 1 || seat_ == 2;
  const float middle = panel_->size().height / 2;
  if (left) return manager->updatePanelPos(ManagerPanel::OpensLeft, {5, middle});
  manager->updatePanelPos(ManagerPanel::OpensRight, {panel_->size().width - 5, middle});
}

void UserInfoLayer::addFigures(float base) {
  const QVDISPLAYEDINFO& user = player_.displayed;
  const QVUSERSHOWINFO& show = player_.show;
  auto figure = [this](const std::string& text, float y) {
    return add(panel_, label(text, 26)).anchor(0, 0).at(212, y).textColor(palette::Mint).get();
  };
  Label* family = figure("家族：", base + 186);
  if (family && show.familyid > 0) {
    float x = 212 + family->size().width;
    FamilyIcon* badge = add(panel_, FamilyIcon::create(show.familyshort, show.familylevel, show.badgetype,
                                                       FamilyIcon::Small, show.authority == 1))
                            .anchor(0, 0)
                            .scale(0.8f)
                            .at(x, base + 186);
    // The badge is drawn at 0.8, so its scaled width counts: one 50 wide moves the name by 40 + 6
    // = 46.
    if (badge) x += badge->size().width * 0.8f + 6;
    Label* name = add(panel_, label(show.familyname, 26)).anchor(0, 0).at(x, base + 186).textColor(palette::Mint);
    const char* title = show.authority == 1 ? "【族长】" : show.authority == 2 ? "【管理】" : nullptr;
    if (title && name) {
      add(panel_, label(title, 26)).anchor(0, 0).at(x + name->size().width, base + 186).textColor(palette::Figure);
    }
  } else if (family) {
    family->setText("家族：无");
  }
  // Governs the score and the win rate alone; card age and the number of escapes are printed
  // either way.
  const bool shown = showsFigures();
  Label* score = figure(shown ? str_format("积分：%d (%s)", user.score, config::getDegreeName(user.degreelevel).c_str())
                              : str_format("积分：%s", Training),
                        base + 146);
  figure("牌龄：" + config::getCardAge(user.cardage), base + 106);
  Label* winRate = figure(
      shown ? str_format("胜率：%d%%(%d胜)", user.winrate, user.win) : str_format("胜率：%s", Training), base + 66);
  figure(str_format("逃跑次数：%d", user.escape), base + 26);
  // What follows is for the player's own card, and is placed by the widths of these two labels.
  if (!isMe() || !score || !winRate) return;
  add(panel_, WinRateCount::create(user.win, user.game, user.winrate))
      .anchor(0, 0)
      .at(212 + winRate->size().width + 20, base + 66);
  MenuItem* help = menuItem(sprite("button/btn_privy_guide.png"), nullptr, [this] {
    playClick();
    dispatchEvent("NTF_SCORE_DIALOG");
    removeLayer();
  });
  if (!help) return;
  add(panel_, menuAtOrigin({help})).z(2);
  place(help).anchor(0, 0).at(212 + score->size().width + 20, base + 146);
}

// Works in layers, each overruling the one before: seats and watching, how the card was opened,
// the two identities, and last the right of a moderator or owner. Nothing is set on the buttons
// until the end, so the order of the blocks decides the result.
void UserInfoLayer::applyActions() {
  UserModel& users = *app->userModel;
  const uint64_t me = users.getMyUserId();
  const uint64_t target = player_.displayed.id;
  const bool bothSeated = users.getMySeatId() >= 0 && users.getRealSeatId(target) >= 0;
  const bool watching = app->viewerModel->isWatching();
  bool reportVisible = true;
  bool kickVisible = bothSeated;
  bool kickEnabled = true;
  if (watching) {
    kickEnabled = false;
    reportVisible = false;
  }
  switch (touchType_) {
    case List:
    case FamilyList: reportVisible = kickVisible = false; break;
    case Onlooker:
      reportVisible = !isMe() && !watching;
      kickVisible = !isMe() && bothSeated;
      break;
    case Seat:
      if (isMe()) {
        reportVisible = kickVisible = false;
        createSwitchButton(true);
      }
      break;
  }
  const int myIdentity = users.getUserIdentity(me);
  if (myIdentity == UserValueGroup::Spectator) {
    // A spectator can't kick. A player may kick a spectator even during a game, but another player
    // just before it starts; so between two seated players in a running game the button is visible
    // but gray.
    kickEnabled = false;
  } else if (myIdentity == UserValueGroup::Player && users.getUserIdentity(target) == UserValueGroup::Spectator) {
    kickEnabled = kickEnabled && bothSeated;
  } else {
    kickEnabled = kickEnabled && !app->gameModel->isStarted() && bothSeated;
  }
  const bool ownerKicks =
      app->userShowInfoModel->findUserShowInfo(me).owner == 1 && app->roomModel->getCurrentRoomInfo().ownerkick;
  // Must stay after the rules above, because it sets both flags outright, even where the two
  // aren't both seated. During a game it reaches a card with seat -1 but not one at a seat.
  if ((users.getManagerValid() || ownerKicks) && !isMe() && (!app->gameModel->isStarted() || seat_ == -1) &&
      touchType_ != List && touchType_ != FamilyList && !watching) {
    kickEnabled = kickVisible = true;
  }
  if (reportItem_) reportItem_->setVisible(reportVisible);
  if (kickItem_) {
    kickItem_->setVisible(kickVisible);
    kickItem_->setEnabled(kickEnabled);
  }
}

void UserInfoLayer::setLayerPosition() {
  if (!panel_) return;
  if (seat_ == -1) {
    place(panel_).anchor(anchors::Center).at(win::center());
    return;
  }
  // Other numbers would run past the six-entry tables below, so the panel is given up. The pointer
  // is cleared because later code takes it as the sign that there is no card to show.
  if (seat_ < 0 || seat_ > 5) {
    panel_->removeFromParent();
    panel_ = nullptr;
    return;
  }
  const Vec2 head = game::GameConfig::posRoles[seat_] + offsets()[seat_];
  // A flagged card at seat 0 has a fixed place instead of one beside the head.
  if (seat_ == 0 && flag_) {
    place(panel_).anchor(0, 0).at(win::point(110, 60));
    return;
  }
  // The anchor is the side of the card that faces the seat: at seat 0 the card stands above the
  // head, at 1 and 2 to its left, at 3 below, at 4 and 5 to its right.
  static constexpr std::array<Vec2, 6> anchorBySeat{anchors::Bottom, anchors::Right, anchors::Right,
                                                    anchors::Top,    anchors::Left,  anchors::Left};
  place(panel_).anchor(anchorBySeat[seat_]).at(head);
}

bool UserInfoLayer::kickCosts() const {
  const QVPROPCOSTCONFIG config = app->propsDataModel->getPropCostConfig(KickConfigLayer::KickCard);
  // A price applies to a valid member when the kick card's setup exists and is in force. Otherwise
  // the label names no price and no bubble opens.
  return app->memberModel->getMyMemberValid() && config.propid > 0 && config.isvalid;
}

Node* UserInfoLayer::kickLabel() const {
  if (!kickCosts()) return label("踢　走", 36);
  const QVPROPCOSTCONFIG config = app->propsDataModel->getPropCostConfig(KickConfigLayer::KickCard);
  // The price of the next kick: after two today it is looked up for the third.
  const int cost = PropsDataModel::getPropCost(config.costs, config.usednum + 1);
  Label* price = label(str_format(" %d张/次", cost), 28);
  return row({label("踢走", 36), price});
}

void UserInfoLayer::onKickUser() {
  playClick();
  const QVPROPCOSTCONFIG config = app->propsDataModel->getPropCostConfig(KickConfigLayer::KickCard);
  // While the cost notice is due, the tap opens the price bubble and kicks nobody; the notice is
  // switched off in the same step. The rating view has no holder for the bubble, so there the tap
  // goes straight to the kick.
  if (kickCosts() && config.costchanges && !config.costs.empty() && explanationHolder_) {
    app->propsDataModel->updatePropCostTip(KickConfigLayer::KickCard, false);
    add(explanationHolder_, KickConfigLayer::create()).anchor(0, 0).at(20, expPanel_ ? 256 : 94);
    return;
  }
  if (app->tableService) app->tableService->SendKickUser(player_.displayed.id);
  app->kickUserModel->setKickUserId(player_.displayed.id);
  // Last, since it may free the card whose data the lines above read.
  removeLayer();
}

void UserInfoLayer::createShield() {
  // There is one shield at most, although the build and the departure event can both ask for it.
  if (!expPanel_ || shield_) return;
  Node* shield = add(panel_, touchArea({Width, 170}, {})).anchor(0, 0).at(0, 0).z(3);
  add(shield, nineSlice("bg/bg_part_shield.png", {610, 170})).anchor(0, 0).at(10, 10);
  Label* text = label("对方已提前离开游戏，不能互动", 30);
  if (text) text->setTextColor(palette::Figure);
  MenuItem* help = menuItem(sprite("guesscards/btn_help.png"), nullptr,
                            [] { toast("走科玩家可以预交银票提前离开游戏，快速开始下一场", 345 * win::scaleY, 3); });
  // The help button belongs to the shield itself, so it can still be tapped while the interaction
  // panel is covered.
  add(shield, row({text, menuAtOrigin({help})}, 10)).at(315, 100);
  shield_ = shield;
}
