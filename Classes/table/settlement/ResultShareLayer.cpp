/*
 * Fills a modal layer with one of four posters: a family battle, a top-three win, a plain win or a
 * duel. A create method stores the data, then runs one init method, which lays shared pieces from
 * back to front. result_ and details_ must be set before that, because the family poster and
 * creatHead read them. A duel leaves result_ null, and creatHead then prints the date in place of
 * the gains. Backdrops stretch by scaleX and scaleY, while most pictures use scaleFit on both axes
 * to keep their proportions.
 */
#include "table/settlement/ResultShareLayer.h"

#include <cstdlib>

#include "Engine/core/Random.h"
#include "app/Application.h"
#include "config/DisplayText.h"
#include "models/social/FamilyModel.h"
#include "models/table/GameModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "ui/user/Avatar.h"
#include "ui/user/VIPNickname.h"
#include "util/TimeUtil.h"

namespace {

constexpr float BandHeight = 105;
constexpr int SloganCount = 2;

// Only a positive value needs a sign added: 5 gives "+5", -5 brings its own minus, and zero stays
// "0". The cast matches %lld on platforms where int64_t is a plain long.
std::string signedText(int64_t value) { return str_format(value > 0 ? "+%lld" : "%lld", (long long)value); }

// A player's portrait cut round in its white ring, at the size of a seat's head, times `scale`.
Node* portrait(const QVDISPLAYEDINFO& info, float scale) {
  constexpr float HeadSize = 105;
  Node* head = group();
  add(head, roundFace(info.avatar, info.avatarurl, HeadSize));
  add(head, sprite("bg/bg_role_circle.png"));
  // Scaling the group keeps face and ring together; at 0.8 the 105 head comes out 84 wide.
  head->setScale(scale);
  return head;
}

QVCOMMONVIPINFO memberInfo(uint64_t user, const std::string& nick, const QVUSERSHOWINFO& show) {
  // The values are matched by position, so this order has to follow the field order of
  // QVCOMMONVIPINFO.
  return {user, nick, show.viptype, show.viplevel, show.yearflag};
}

}  // namespace

// A null result gives no poster. The family battle is tested before the kind of win, because
// initFamily picks between the two titles itself; every kind other than WonTop3 falls to the plain
// win poster.
ResultShareLayer* ResultShareLayer::create(ResultVO* result, const std::vector<QVDETAILINFO>& details) {
  auto* layer = make<ResultShareLayer>();
  if (!result || !layer->init()) return nullptr;
  // The layer holds its own reference to the result and its own copy of the details, so it does
  // not depend on the caller's keeping them.
  layer->result_ = result;
  layer->details_ = details;
  if (app->gameModel->getFamilyBattle()) {
    layer->initFamily();
  } else if (result->getRltTypeA() == TeamResult::WonTop3) {
    layer->initTop3();
  } else {
    layer->initWin();
  }
  return layer;
}

ResultShareLayer* ResultShareLayer::createDuel(int64_t amount) {
  auto* layer = make<ResultShareLayer>();
  if (!layer->init()) return nullptr;
  layer->initDuel(amount);
  return layer;
}

void ResultShareLayer::onEnter() {
  ModalLayer::onEnter();
  // The handler captures `this`, so onExit has to drop it before the layer can go away.
  addEventListener("NTF_CLOSE_RLT_SHARE", [this] { removeFromParent(); });
}

void ResultShareLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

void ResultShareLayer::initWin() {
  creatBg("bg/bg_result_share_win.jpg");
  creatPeople();
  creatSlogan("txt/txt_rlt_share_win_%d.png", false);
  creatLine("txt/txt_rlt_win.png", "bg/bg_rlt_share_line_win.png");
  creatHead();
}

void ResultShareLayer::initTop3() {
  creatBg("bg/bg_result_share_top3.jpg");
  creatPeople();
  creatSlogan("txt/txt_rlt_share_top_%d.png", false);
  creatLine("txt/txt_rlt_top3.png", "bg/bg_rlt_share_line_top3.png");
  creatHead();
}

void ResultShareLayer::initDuel(int64_t amount) {
  creatBg("bg/bg_result_share_win.jpg");
  creatPeople();
  creatSlogan("txt/txt_rlt_share_win_%d.png", false);
  creatBattleHead("生死局");
  add(this, createMoney(amount)).anchor(anchors::Center).scale(win::scaleFit).at(win::width() / 2, 76 * win::scaleY);
  // The empty title leaves the middle of the band to the amount, which was placed at height 76
  // within the band's 105.
  creatLine("", "bg/bg_rlt_share_line_top3.png");
  creatHead();
}

void ResultShareLayer::initFamily() {
  const float fit = win::scaleFit;
  const float w = win::width();
  creatBg("bg/bg_result_share_family.jpg");
  add(this, sprite("bg/bg_result_share_crack.png")).scale(fit).at(w / 2 - 100 * fit, 290 * win::scaleY);
  Sprite* badge = add(this, sprite("bg/bg_result_share_badge.png"))
                      .anchor(anchors::Bottom)
                      .scale(fit)
                      .at(w / 2 - 100 * fit, 285 * win::scaleY);
  // The short name is centred by the badge's own size and scales along with it, so without the
  // picture there is nothing to place it on.
  if (badge) {
    add(badge, label(app->familyModel->getMyFamily().short_, 150))
        .at(badge->size().width / 2, badge->size().height / 2 + 15)
        .textColor({254, 90, 0});
  }
  add(this, sprite("bg/bg_rlt_share_right.png")).anchor(anchors::TopLeft).scale(fit).at(0, win::height());
  add(this, sprite("bg/bg_rlt_share_left.png")).anchor(anchors::BottomLeft).scale(fit).at(w / 2 - 80 * fit, 0);
  // The three places step down and to the left, 70 across and 120 down each time, before scaling.
  const Vec2 friendAt[] = {{w / 2 + 220 * fit, 540 * win::scaleY},
                           {w / 2 + 150 * fit, 420 * win::scaleY},
                           {w / 2 + 80 * fit, 300 * win::scaleY}};
  const auto& ranks = result_->getResultRanks();
  // Details and ranks are paired by index, so both lists must run in the same order. The shorter
  // one sets the limit: two details and four ranks give two cards.
  for (size_t i = 0; i < 3 && i < details_.size() && i < ranks.size(); ++i) {
    add(this, creatFriend(details_[i], ranks[i]->getNickname(), ranks[i]->getScoreTotal()))
        .anchor(anchors::Left)
        .scale(fit)
        .at(friendAt[i]);
  }
  creatBattleHead("家族战");
  creatSlogan("txt/txt_rlt_share_family_%d.png", true);
  const bool top3 = result_->getRltTypeA() == TeamResult::WonTop3;
  creatLine(top3 ? "txt/txt_rlt_top3.png" : "txt/txt_rlt_win.png", "bg/bg_rlt_share_line_family.png");
  creatHead();
}

void ResultShareLayer::creatBg(const std::string& picture) {
  // Each axis has its own factor, so the backdrop follows the window's shape even where that
  // distorts it a little.
  add(this, sprite(picture)).anchor(anchors::BottomLeft).at(0, 0).scale(win::scaleX, win::scaleY);
}

void ResultShareLayer::creatPeople() {
  add(this, sprite("bg/bg_rlt_share_people.png"))
      .anchor(anchors::BottomLeft)
      .scale(win::scaleFit)
      .at(win::width() / 2 - 164 * win::scaleFit, 0);
}

// `pattern` is used as a format and must hold exactly one %d. The number drawn is 0 or 1, so every
// pattern needs a picture for both.
void ResultShareLayer::creatSlogan(const std::string& pattern, bool family) {
  Sprite* slogan =
      add(this, sprite(str_format(pattern.c_str(), engine::random::between(0, SloganCount - 1)))).scale(win::scaleFit);
  if (family) {
    place(slogan).at(170 * win::scaleFit, win::height() - 320 * win::scaleY);
  } else {
    place(slogan).anchor(anchors::Top).at(200 * win::scaleX, win::height() - 30 * win::scaleY);
  }
}

void ResultShareLayer::creatLine(const std::string& title, const std::string& line) {
  const float fit = win::scaleFit;
  add(this, colorBlock({0, 0, 0, 76}, {win::width(), BandHeight * win::scaleY})).at(0, 0);
  // The line lies on the band's upper edge and stretches only sideways, which keeps its thickness.
  add(this, nineSlice(line)).anchor(anchors::Left).scale(win::scaleX, 1).at(0, BandHeight * win::scaleY);
  // Kept within the 2 : 1 area of a very wide window, where it would otherwise fall off the edge.
  add(this, sprite("bg/bg_logo.png"))
      .anchor(anchors::TopRight)
      .scale(0.43f * fit)
      .at(win::width() + 80 * 0.43f * fit - win::adaptX, win::height());
  // The title stands whole in the band, in its middle: lower, the window's edge would cut its ribbon.
  if (!title.empty()) {
    add(this, sprite(title)).scale(fit).at(win::width() / 2 + 130 * fit, BandHeight / 2 * win::scaleY);
  }
}

// The head has three layouts: name and date for a duel, the name alone when beans and score are
// equal, and otherwise the name above both gains. The gains come from the first rank, not from a
// search for my seat.
void ResultShareLayer::creatHead() {
  const float fit = win::scaleFit;
  const float x = win::adaptX;
  const QVDISPLAYEDINFO mine = app->userModel->getMyDisplayedInfo();
  // Half of the band's 105 centres the portrait in its height. The horizontal inset uses scaleY
  // too, so it stays equal to the vertical one.
  add(this, portrait(mine, 0.8f * fit)).at(x + 52.5f * win::scaleY, 52.5f * win::scaleY);
  const uint64_t me = app->userModel->getMyUserId();
  VIPNickname* nick =
      add(this, VIPNickname::create(24, false, 0)).anchor(anchors::Left).scale(fit).at(x + 106 * fit, 66 * win::scaleY);
  nick->updateData(memberInfo(me, mine.nick, app->userShowInfoModel->findUserShowInfo(me)),
                   app->memberModel->getMaxShowLevel());
  const float y = 30 * win::scaleY;
  if (!result_) {
    add(this, label(util::TimeUtil::GetYYYYMMDDStr(), 24)).anchor(anchors::Left).scale(fit).at(x + 106 * fit, y);
    return;
  }
  const auto& ranks = result_->getResultRanks();
  const int64_t beans = ranks.empty() ? 0 : ranks.front()->getScoreTotal();
  const int64_t score = ranks.empty() ? 0 : ranks.front()->getChangeScore();
  // An empty rank list also ends here, since both figures are then 0. With no second row to leave
  // room for, the name moves from 66 to the band's middle at 52.5.
  if (beans == score) {
    place(nick).at(x + 106 * fit, 52.5f * win::scaleY);
    return;
  }
  Sprite* bean =
      add(this, sprite("icon/icon_bean_small.png")).anchor(anchors::Left).scale(0.7f * fit).at(x + 100 * fit, y);
  // The icon is drawn at 0.7 but measured at full width, and the 15 taken off closes most of the
  // difference. At fit 1, a picture 60 wide ends 42 from its left edge and the text starts at 45.
  const float beanRight = bean ? bean->position().x + fit * bean->size().width - 15 * fit : x + 100 * fit;
  Label* beanText = add(this, label(signedText(beans), 24))
                        .anchor(anchors::Left)
                        .textColor(palette::Figure)
                        .scale(fit)
                        .at(beanRight, y);
  // The place depends on the measured width of the bean text, so a longer number pushes the score
  // to the right instead of running under it.
  Sprite* scoreIcon = add(this, sprite("icon/icon_score.png"))
                          .anchor(anchors::Left)
                          .scale(0.7f * fit)
                          .at(beanText->position().x + fit * beanText->size().width + 10 * fit, y);
  const float scoreRight = scoreIcon ? scoreIcon->bounds().right() - 15 * fit : beanText->bounds().right();
  add(this, label(signedText(score), 24)).anchor(anchors::Left).textColor(palette::Figure).scale(fit).at(scoreRight, y);
}

// Positions inside the card are unscaled, because initFamily scales the finished card as a whole.
// The name comes from the rank, the portrait and membership from the detail.
Node* ResultShareLayer::creatFriend(const QVDETAILINFO& detail, const std::string& nickname, int beans) {
  Sprite* card = sprite("bg/bg_rlt_share_line_head.png");
  if (!card) return nullptr;
  const float height = card->size().height;
  add(card, portrait(detail.displayed, 0.9f)).at(0, height / 2 + 10);
  VIPNickname* nick = add(card, VIPNickname::create(24, false, 0)).anchor(anchors::Left).at(64, 66);
  nick->updateData(memberInfo(detail.displayed.id, nickname, detail.show), app->memberModel->getMaxShowLevel());
  Sprite* bean = add(card, sprite("icon/icon_bean_small.png")).anchor(anchors::Left).scale(0.7f).at(54, 30);
  const float textX = bean ? 54 + bean->size().width - 15 : 54;
  add(card, label(signedText(beans), 24)).anchor(anchors::Left).textColor(palette::Figure).at(textX, 30);
  return card;
}

void ResultShareLayer::creatBattleHead(const std::string& caption) {
  const float fit = win::scaleFit;
  const float y = 630 * win::scaleY;
  add(this, sprite("bg/bg_rlt_share_line_head.png")).anchor(anchors::Right).scale(0.7f * fit).at(win::width(), y);
  add(this, label(caption, 30)).anchor(anchors::Left).scale(fit).at(win::width() - 230 * fit, y);
}

// Everything but digits and the point is dropped, a unit included: "12.5万" becomes "12:5". The
// colon works as the point because it follows "9" in ASCII.
std::string ResultShareLayer::getNumericText(const std::string& money) {
  std::string digits;
  for (char c : money) {
    if (c >= '0' && c <= '9') digits += c;
    if (c == '.') digits += ':';
  }
  return digits;
}

Node* ResultShareLayer::createMoney(int64_t amount) {
  Node* node = group();
  const uint64_t magnitude = static_cast<uint64_t>(std::llabs(amount));
  Sprite* ticket = add(node, sprite("icon/shop/2003.png")).anchor(anchors::BottomLeft).at(0, 0);
  // `w` is the right edge so far, and a missing picture adds nothing to it. With a ticket 60 wide
  // and a plus 30 wide, the digits start at 60 + 2 + 30 + 4 = 96.
  float w = ticket ? ticket->size().width + 2 : 0;
  if (Sprite* plus = add(node, sprite("num/num_yellow_+.png")).anchor(anchors::Left).at(w, 40)) {
    w += plus->size().width + 4;
  }
  if (AtlasLabel* digits = add(node, atlasLabel(getNumericText(config::getCalculateMoney(magnitude)),
                                                "num/num_yellow_sign.png", {29, 40}))
                               .anchor(anchors::Left)
                               .at(w, 40)) {
    w += digits->size().width;
  }
  // getNumericText has stripped the unit from the text, so a shortened amount gets it back as a
  // picture.
  if (config::isMoneyFormat(magnitude)) {
    const char* unit = config::isBillionMoney(magnitude) ? "txt/txt_num_billion.png" : "txt/txt_num_ten_thousand.png";
    if (Sprite* picture = add(node, sprite(unit)).anchor(anchors::Left).at(w, 40)) w += picture->size().width;
  }
  // The size is set last, when the full width is known, because initDuel centres the node by it.
  // The fallback of 80 is twice the 40 on which the pieces are lined up.
  node->setSize({w, ticket ? ticket->size().height : 80});
  return node;
}
