/*
 * Builds a row of a rank list and refills it when the table reuses it for another player. The
 * labels are laid out once in init; updataView then writes the player's data and replaces the
 * parts that depend on it, such as the avatar, the nameplates and the medal. Which texts a row
 * shows follows the current list type, which is read from the shared RankInfoModel and not kept in
 * the row. A tap that begins and ends on the avatar goes out as an event with the player's id. The
 * cell at the end wraps such a row for the table.
 */
#include "features/rank/RankInfoSprite.h"

#include "app/Application.h"
#include "config/Degrees.h"
#include "config/DisplayText.h"
#include "models/social/RankInfoModel.h"
#include "models/user/MemberModel.h"
#include "records/Unset.h"
#include "ui/user/Avatar.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/PersonalNameplate.h"
#include "ui/user/UserShowPanel.h"

namespace {

constexpr float AvatarWidth = 79.5F;

}  // namespace

const std::array<std::string, 6> rank::Medals = {"rank/top_1.png",    "rank/top_2.png",    "rank/top_3.png",
                                                 "rank/tryant_1.png", "rank/tryant_2.png", "rank/tryant_3.png"};

std::pair<std::string, std::string> rank::changeOf(int rankChange) {
  if (rankChange > 0) return {str_format("上升%d名", rankChange), "icon/icon_rise.png"};
  // The value is widened before it is negated, because the smallest int has no positive
  // counterpart: -2147483648 becomes 2147483648 only as a long long. A change of -3 gives "下降3名".
  if (rankChange < 0) return {str_format("下降%lld名", -static_cast<long long>(rankChange)), "icon/icon_decline.png"};
  return {"无变化", "icon/icon_draw.png"};
}

std::string rank::yesterdayOf(int scoreChange) {
  // Only a gain needs its sign written out. A loss brings its own minus, so 12 reads "+12", -5
  // reads "-5" and zero stays "0".
  return scoreChange > 0 ? str_format("昨日积分：+%d", scoreChange) : str_format("昨日积分：%d", scoreChange);
}

bool RankInfoSprite::init() {
  setSize(size_);
  initView();
  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                   .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
  return true;
}

Color RankInfoSprite::getNickStyle(const RankInfo& info) {
  return MemberModel::getMemberNickColor(info.viptype, info.viplevel);
}

// The order matters: displayCurView sets the title's text and places the value behind it,
// integralView places the degree from the value, and updataView comes last because it writes to
// labels that must exist by then.
void RankInfoSprite::initView() {
  const float h = size_.height;
  const float sx = win::scaleX;
  const float sf = win::scaleFit;
  row_ = add(this, group(size_));
  rankLabel_ = add(row_, label("未入榜", 30)).scale(sf).at(85 * sx, h / 2).outline(colors::White, 1);
  nick_ = add(row_, UserShowPanel::create(info_.nick, 1, 26, colors::White, false))
              .scale(sf)
              .anchor(anchors::Left)
              .at(310 * sx, h - 45 * sf);
  userNumber_ = add(row_, label("", 26)).scale(sf).anchor(anchors::Left);
  title_ = add(row_, label("", 26)).scale(sf).anchor(anchors::Left).at(310 * sx, h - 90 * sf);
  value_ = add(row_, label("0", 26)).scale(sf).anchor(anchors::Left);
  displayCurView();
  updataView(info_);
}

// Runs once per row, so the three extra labels of the score list are made only if that list is the
// current one while the row is built.
void RankInfoSprite::displayCurView() {
  const int type = app->rankInfoModel->getCurRankType();
  updateScoreTitle(type);
  if (type == rank::Score) integralView();
}

void RankInfoSprite::updateScoreTitle(int type) {
  if (type == rank::Wealth) title_->setText("游戏豆：");
  if (type == rank::Score) title_->setText("积分：");
  // The value starts where the scaled title ends, so it has to be placed again after a change of
  // the title's text. A title 80 wide at a scale of 1.5 moves it 120 to the right.
  value_->setPosition(title_->x() + title_->width() * win::scaleFit, size_.height - 90 * win::scaleFit);
}

void RankInfoSprite::integralView() {
  const float h = size_.height;
  const float sf = win::scaleFit;
  degree_ = add(row_, label("", 26)).scale(sf).anchor(anchors::Left).at(value_->x() + 100 * sf, h - 90 * sf);
  yesterday_ = add(row_, label("", 26))
                   .scale(sf)
                   .anchor(anchors::Left)
                   .at(750 * win::scaleX, h - 45 * sf)
                   .color(palette::Figure);
  change_ = add(row_, label("", 26))
                .scale(sf)
                .anchor(anchors::Left)
                .at(750 * win::scaleX, h - 90 * sf)
                .color(palette::Figure);
}

// Serves both the first fill and later reuse. Nodes made from the player's data are removed before
// their successors are added; otherwise a reused row would stack them.
void RankInfoSprite::updataView(const RankInfo& info) {
  info_ = info;
  const float h = size_.height;
  const float sx = win::scaleX;
  const float sf = win::scaleFit;
  // A reused row that showed a place before must not keep it.
  rankLabel_->setText(info.rank > 0 ? str_format("%d", info.rank) : "未入榜");

  if (avatar_) avatar_->removeFromParent();
  Avatar* avatar = Avatar::create(info.avatar, info.avatarurl);
  avatar_ = add(row_, avatar).at(225 * sx, h / 2);
  // Scales the picture to the same width on screen whatever its own size: one 159 wide gets half
  // of sf. The check on the width keeps a picture without one from dividing by zero.
  if (avatar && avatar->width() > 0) avatar->setScale(AvatarWidth * sf / avatar->width());
  if (nameplate_) nameplate_->removeFromParent();
  const bool hasPlate = !info.nameplates.empty();
  nameplate_ = add(row_, PersonalNameplate::create(hasPlate ? info.nameplates.front().id : Unset,
                                                   hasPlate ? info.nameplates.front().nameplateurl : ""))
                   .scale(0.77F * sf)
                   .anchor(anchors::Center)
                   .at(225 * sx + 40 * sf, h / 2 + 25 * sf);

  const Color nickColor = getNickStyle(info);
  nick_->updateNick(info.nick);
  nick_->updateColor(nickColor);
  nick_->updateFamily(info.familyShort, info.familylevel, info.badgetype, info.authority == 1, 0);

  if (frame_) frame_->removeFromParent();
  // The rest of the name line is chained from left to right: the frame stands after the nick's new
  // width, and the number after the frame's. The nick and its family badge must therefore be
  // updated before this, and the frame filled before the number is placed.
  frame_ = add(row_, MemberNameplateNode::create())
               .scale(sf)
               .anchor(anchors::Left)
               .at(nick_->x() + nick_->width() * sf + 10 * sx, nick_->y());
  frame_->updateNameplateFrame(info.viptype, info.viplevel, info.yearflag, app->memberModel->getMaxShowLevel());
  userNumber_->setText(str_format("（ %llu ）", static_cast<unsigned long long>(info.userid)));
  userNumber_->setPosition(frame_->x() + frame_->width() * sf - 5 * sx, frame_->y());
  userNumber_->setColor(nickColor);

  const int type = app->rankInfoModel->getCurRankType();
  updateScoreTitle(type);
  // Wealth is formatted from an unsigned number, so a negative score is raised to 0 first; cast
  // directly, -1 would turn into a number of twenty digits. The score list prints the signed value
  // as it is.
  value_->setText(type == rank::Wealth
                      ? config::getCalculateMoney(static_cast<uint64_t>(std::max<int64_t>(info.score, 0)))
                      : str_format("%lld", static_cast<long long>(info.score)));
  if (type == rank::Score) updateIntegralInfo(info);
  displayBadge(type, info.rank);
}

void RankInfoSprite::updateIntegralInfo(const RankInfo& info) {
  // A row built while another list was current has none of these labels, and there is nothing to
  // fill.
  if (!degree_) return;
  const float sf = win::scaleFit;
  degree_->setText(config::getDegreeName(config::getDegreeLevelbBylld(info.score)));
  degree_->setPosition(value_->x() + value_->width() * sf + 10 * sf, degree_->y());
  yesterday_->setText(rank::yesterdayOf(info.scorech));
  const auto [text, picture] = rank::changeOf(info.rankch);
  change_->setText(text);
  if (arrow_) arrow_->removeFromParent();
  arrow_ = add(row_, sprite(picture)).scale(sf).anchor(anchors::Left).at(720 * win::scaleX, change_->y());
}

// The old medal goes first, so a row reused for place 4 or for a player without a place shows
// none. Places 1 to 3 map to the entries 0 to 2, and the medal lies over the place's number.
void RankInfoSprite::displayBadge(int, int rank) {
  if (medal_) medal_->removeFromParent();
  medal_ = nullptr;
  if (rank < 1 || rank > 3) return;
  medal_ = add(row_, sprite(rank::Medals[rank - 1])).scale(win::scaleFit).at(rankLabel_->position());
}

bool RankInfoSprite::isOnAvatar(const Touch& touch) const {
  // The touch is converted to the space of the avatar's parent, because bounds() is compared
  // there; this keeps the test right while the table scrolls.
  return avatar_ && avatar_->bounds().contains(avatar_->parent()->toLocal(touch.location));
}

bool RankInfoSprite::onTouchBegan(const Touch& touch) {
  if (!isOnAvatar(touch)) return false;
  avatar_->setColor(palette::Pressed);
  return true;
}

void RankInfoSprite::onTouchEnded(const Touch& touch) {
  avatar_->setColor(colors::White);
  // A finger that slid off the avatar gets the tint removed above but opens no card.
  if (!isOnAvatar(touch)) return;
  playClick();
  dispatchEvent("EVT_RANK_PLAYER_INFO", static_cast<int>(info_.userid));
}

RankInfoViewCell* RankInfoViewCell::create(int, Size size, const RankInfo& info) {
  auto* cell = make<RankInfoViewCell>();
  cell->setSize(size);
  cell->row_ = add(cell, RankInfoSprite::create(size, info)).anchor(anchors::Center).centered();
  if (!cell->row_) return nullptr;
  // The anchor of 0.8 on the cell's top edge leaves a fifth of the line's height above the cell
  // and four fifths inside it.
  NineSlice* line = add(cell, nineSlice("bg/bg_rank_line.png")).anchor(0.5F, 0.8F).at(size.width / 2, size.height);
  if (line) line->setSize({size.width, line->height()});
  return cell;
}
