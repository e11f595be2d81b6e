/*
 * Draws the sign-in dialog from one record, info_, and rebuilds it whenever that record changes.
 * The static functions work out calendar cells, the next box, the progress fill and the missed
 * days from plain numbers, and the build methods turn their answers into nodes under content_.
 * Buttons only send events; the answers arrive through the listeners that onEnter adds, which hide
 * the waiting screen, announce rewards or fetch info_ again and lay the month out anew. A box's
 * reward pop-up lives apart in popups_, and openBox_ points at its button inside content_, so it
 * has to be closed before content_ is emptied.
 */
#include "features/welfare/sign/SignDialog.h"

#include <algorithm>
#include <chrono>

#include "app/Application.h"
#include "app/Screens.h"
#include "config/Props.h"
#include "features/member/trial/BecomeMember.h"
#include "models/rewards/SignModel.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "records/Shop.h"
#include "util/Sums.h"
#include "util/TimeUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr Size DialogSize{795, 538};
// The panel holds its title above the content, which keeps to the lower DialogSize.
constexpr Size FrameSize{795, 620};
constexpr Size CalendarSize{420, 315};
constexpr Size BoardSize{308, 195};
constexpr Color Figure = palette::Figure;
constexpr Color White = colors::White;
constexpr Color Link{255, 110, 100};
constexpr int SignInPrivilege = 3;
constexpr int TrialMember = 3;
constexpr int ShopPosition = 3;
constexpr int MemberPosition = 4;
constexpr int BuyFailedLeave = 1451;

// A reward box of the streak.
struct Box {
  int days;  // 0 for the whole month.
  const char* reward;
  const char* label;
  const char* highlight;
  const char* claimed;
  const char* marker;
};
// Kept in the order of the box numbers used by nextBox and maxreward, which count from 1: box n is
// Boxes[n - 1].
const Box Boxes[] = {
    {5, "sign/reward_5days.png", "5天", "sign/effect_5.png", "sign/gray_5.png", "sign/reward_box_5.png"},
    {10, "sign/reward_10days.png", "10天", "sign/effect_10 _15.png", "sign/gray_10.png", "sign/reward_box_10.png"},
    {15, "sign/reward_15days.png", "15天", "sign/effect_10 _15.png", "sign/gray_15.png", "sign/reward_box_15.png"},
    {0, "sign/reward_month.png", "满月", "sign/effect_m.png", "sign/gray_m.png", "sign/reward_box_month.png"},
};
// Indexed by the box number itself, so unlike Boxes it has a filler at 0.
const char* const Congratulations[] = {"", "恭喜获得连续五天签到奖励", "恭喜获得连续十天签到奖励",
                                       "恭喜获得连续十五天签到奖励", "恭喜获得连续满月签到奖励"};
// Where the four marks stand along the bar. progressOf starts each stretch 12 past one of these
// (94 + 12, 268 + 12, 442 + 12, 687 + 12), so the two must change together.
constexpr float Marks[] = {94, 268, 442, 687};

// Pieces of text side by side, anchored at the left middle of the holder.
Node* line(const std::vector<SIGNLABELDEF>& pieces, float size = 24) {
  Node* holder = group();
  float x = 0;
  float height = 0;
  for (const SIGNLABELDEF& piece : pieces) {
    Label* text = add(holder, label(piece.text, size)).color(piece.color).anchor(anchors::Left).at(x, 0);
    x += text->width();
    height = std::max(height, text->height());
  }
  holder->setSize({x, height});
  // The tallest piece is known only after all are measured, so the pieces are first laid at height
  // 0 and then lifted to the middle. Pieces 20 and 30 wide start at 0 and 20 and give a holder 50
  // wide, which callers can anchor as one node.
  for (Node* child : holder->children()) child->setPosition(child->position() + Vec2{0, height / 2});
  return holder;
}

std::string number(int64_t value) { return str_format("%lld", static_cast<long long>(value)); }

void report(const char* path) { PlatformFunction::reportClickEvent(path); }

}  // namespace

std::pair<int, int> SignDialog::cellOf(int firstWeekday, int day) {
  const int g = firstWeekday + day - 1;
  const int week = g / 7;
  return {g % 7, week <= 4 ? week + 1 : 1};
}

// Tries the boxes above t in order and takes the first whose day still falls in this month,
// supposing the streak goes on unbroken from day a. With a = 12, b = 3, c = 30 and t = 0, box 1
// needs two more days and lands on the 14th; with t = 1 the answer is box 2 on the 19th. A box
// whose length the streak has already reached is passed over, even if t doesn't count it as given.
std::optional<std::pair<int, int>> SignDialog::nextBox(int a, int b, int c, int t) {
  if (b < 1) return std::nullopt;
  // A negative t would make the loop below read before the start of steps.
  t = std::max(t, 0);
  if (t >= 4) return std::nullopt;
  const int steps[] = {5, 10, 15};
  for (int box = t + 1; box <= 3; ++box) {
    const int days = steps[box - 1];
    if (b >= days) continue;
    // The days come from the server as they are: a target before the 1st has no place on the calendar.
    const int64_t target = int64_t{a} + days - b;
    if (target < 1 || target > c) continue;
    return std::make_pair(box, static_cast<int>(target));
  }
  // The whole-month box stays possible only while the streak covers every day up to the last
  // signed one. With a = b = 20 in a month of 30 it is marked on the 30th; with a = 20 and b = 17
  // a day was missed, and there is no marker.
  if (b < c && a <= b) return std::make_pair(4, c);
  return std::nullopt;
}

// Each stretch stops short of the next mark until its day is reached: 4 days fill 87, under the
// mark at 94, and 5 days jump to 106 with one mark. In a month of 30 days, 15 days give 454 and
// three marks, 29 give 454 + 226 = 680, and 30 give 699 and all four. The last stretch divides by
// days - 16, so `days` must be above 16; layoutMonth passes on at least 28.
std::pair<float, int> SignDialog::progressOf(int f, int days) {
  const auto F = static_cast<float>(f);
  if (f < 5) return {F / 4 * 87, 0};
  if (f <= 9) return {94 + 12 + (F - 5) / 4 * 155, 1};
  if (f <= 14) return {268 + 12 + (F - 10) / 4 * 155, 2};
  if (f < days) {
    const auto span = static_cast<float>(days - 16);
    return {442 + 12 + std::min(F - 15, span) / span * 226, 3};
  }
  return {687 + 12, 4};
}

// The days before today that were not signed, from the first that counts.
int SignDialog::missedDays(int today, int firstDay, const std::vector<int>& signedDays) {
  // The upper bound is raised to 1 because std::clamp needs its bounds in order. A firstDay after
  // today becomes today, which leaves nothing missed. For today = 10, firstDay = 3 and signed days
  // 2, 3, 4 and 10, only 3 and 4 count, so 10 - 3 - 2 = 5 days are missed.
  const int first = std::clamp(firstDay, 1, std::max(today, 1));
  const auto before = std::ranges::count_if(signedDays, [&](int day) { return day >= first && day < today; });
  return std::max(today - first - static_cast<int>(before), 0);
}

std::pair<std::vector<SIGNLABELDEF>, bool> SignDialog::resignLine(int missed, int left) {
  if (missed < 1 || left < 1) return {{}, false};
  // When the allowance covers every missed day only the missed count is shown; 5 missed with 2
  // left shows both figures.
  if (left >= missed) return {{{"目前有", White}, {str_format("%d", missed), Figure}, {"天漏签", White}}, true};
  return {{{"漏签", White},
           {str_format("%d", missed), Figure},
           {"天/可补签", White},
           {str_format("%d", left), Figure},
           {"天", White}},
          true};
}

bool SignDialog::init() {
  // initView reads info_ through layoutMonth, so the record has to be here before the base class
  // sets the dialog up.
  info_ = app->signModel->getSignDataInfo();
  return BaseDialog::init();
}

void SignDialog::initView() {
  initBox(FrameSize, framing::fitScale(FrameSize, wideScale()));
  initTitle("每日签到");
  initMenu();
  initKey();
  content_ = add(container.get(), group(DialogSize)).anchor(anchors::BottomLeft).at(0, 0);
  // Made before layoutMonth, because buildProgress calls closePopup, which uses popups_ straight
  // away. It is a sibling of content_ and drawn above it, so a pop-up covers the boxes.
  popups_ = add(container.get(), group(DialogSize)).anchor(anchors::BottomLeft).at(0, 0).z(2);
  layoutMonth();
}

void SignDialog::layoutMonth() {
  // nextBox is given the last element as the latest signed day, which holds only for a sorted
  // list.
  std::ranges::sort(info_.signdetail);
  const std::tm now = util::TimeUtil::GetDatetimeFromFormatString(info_.time);
  year_ = now.tm_year + 1900;
  month_ = now.tm_mon + 1;
  today_ = std::max(now.tm_mday, 1);
  using namespace std::chrono;
  const year_month_day first{year{year_}, month{static_cast<unsigned>(month_)}, day{1}};
  // c_encoding counts from 0 for Sunday, matching the calendar's first column. A date that isn't
  // valid falls back to Sunday instead of being converted.
  firstWeekday_ = first.ok() ? static_cast<int>(weekday{sys_days{first}}.c_encoding()) : 0;
  // The floor of 28 keeps a month length of 0 from leaving the calendar without days and
  // progressOf with a bad divisor.
  daysInMonth_ = std::max(util::TimeUtil::GetDaysByYearAndMonth(year_, month_), 28);
  buildCalendar();
  buildBoard();
  buildProgress();
}

void SignDialog::buildCalendar() {
  const float W = CalendarSize.width;
  const float H = CalendarSize.height;
  Node* calendar =
      add(content_.get(), group(CalendarSize)).anchor(anchors::TopLeft).at(25, DialogSize.height - 30).get();
  add(calendar, nineSlice("sign/s_rect1.png", CalendarSize)).anchor(anchors::BottomLeft).at(0, 0);
  add(calendar, nineSlice("sign/s_rect2.png", {410, 35})).at(W / 2, 11 * H / 14);
  add(calendar, label(str_format("%d年%d月", year_, month_), 24)).anchor(anchors::Left).at(W / 14 - 24, 13 * H / 14);
  add(calendar, line({{"连续签到", White}, {str_format(" %d ", info_.signdays), Figure}, {"天", White}}))
      .anchor(anchors::Right)
      .at(W - W / 14 + 24, 13 * H / 14);
  const char* names[] = {"日", "一", "二", "三", "四", "五", "六"};
  for (int i = 0; i < 7; ++i)
    add(calendar, label(names[i], 24)).at(W / 14 + static_cast<float>(i) * W / 7, 11 * H / 14);
  // The member-day tag stands over the 三 column between the title and the weekdays' strip, short of the run of days
  // signed, which reaches leftwards as its figure grows.
  add(calendar, sprite("member/icon_member_day.png")).at(W / 14 + 3 * W / 7, 13 * H / 14 - 10);

  dayPlaces_.assign(static_cast<size_t>(daysInMonth_) + 1, {});
  for (int k = 1; k <= daysInMonth_; ++k) {
    const auto [column, row] = cellOf(firstWeekday_, k);
    const Vec2 at{static_cast<float>(2 * column + 1) * W / 14, 11 * H / 14 - H / 7 * static_cast<float>(row)};
    dayPlaces_[static_cast<size_t>(k)] = at;
    add(calendar, label(str_format("%d", k), 24)).color(k > today_ ? palette::Mint : White).at(at);
  }
  for (const int day : info_.signdetail) {
    // Days outside the month are skipped, since they have no entry in dayPlaces_.
    if (day >= 1 && day <= daysInMonth_)
      add(calendar, sprite("sign/circle.png")).at(dayPlaces_[static_cast<size_t>(day)]);
  }
  // back() below needs at least one element.
  if (info_.signdetail.empty()) return;
  if (const auto box = nextBox(info_.signdetail.back(), info_.signdays, daysInMonth_, info_.maxreward)) {
    add(calendar, sprite(Boxes[box->first - 1].marker)).scale(0.7F).at(dayPlaces_[static_cast<size_t>(box->second)]);
  }
}

void SignDialog::buildBoard() {
  Node* board = add(content_.get(), group(BoardSize))
                    .anchor(anchors::TopRight)
                    .at(DialogSize.width - 25, DialogSize.height - 30)
                    .get();
  add(board, nineSlice("sign/s_rect1.png", BoardSize)).anchor(anchors::BottomLeft).at(0, 0);
  add(board, sprite("sign/T_nowsign.png")).at(BoardSize.width / 2, BoardSize.height - 25);
  const bool member = app->memberModel->getMyMemberValid();
  // The level alone decides between renewing and joining, so someone whose membership isn't valid
  // but whose level is above 0 is offered renewal.
  const bool level = app->memberModel->getMyMemberLevel() > 0;
  const int memberButton = level ? Renew : BecomeMember;
  const std::string memberText = level ? "立即续费" : "开通会员";
  Menu* menu = add(board, menuAtOrigin());
  // The limit comes before the other two states: the sign button is then a mere picture without a
  // callback, and the link under it leads to membership.
  if (info_.limit) {
    add(board, label(info_.limitdesc, 24)).at(BoardSize.width / 2, BoardSize.height - 55);
    add(board, LabelButton::createButtonSprite("button/btn_round_border_4.png", "签到", 300, 36, White))
        .scale(0.8F)
        .at(BoardSize.width / 2, BoardSize.height - 90);
    add(menu,
        LabelButton::createLabelButton(
            "成为会员立即签到>", [this, memberButton] { onMenuClick(memberButton); }, Link, 24, false, false, 0, false))
        .at(BoardSize.width / 2, BoardSize.height - 152);
  } else if (app->signModel->hasSigned()) {
    buildResignView(board);
  } else {
    buildSignView(board);
  }

  const float below = DialogSize.height - 30 - BoardSize.height;
  const float x = DialogSize.width - 25 - BoardSize.width / 2;
  Menu* under = add(content_.get(), menuAtOrigin());
  if (member) {
    add(under, LabelButton::createClickedGrayButton("member/banner_member_day.png", [this] { onMenuClick(MemberDay); }))
        .anchor(anchors::Top)
        .at(x, below - 10);
    return;
  }
  add(content_.get(), sprite("bg/bg_tip_rectangle.png")).anchor(anchors::Top).at(x, below - 10);
  const int best = app->memberModel->getMaxConfigShowLevel();
  add(content_.get(),
      line({{"会员日最多领", White},
            {str_format("%llu", static_cast<unsigned long long>(app->memberModel->getMemberGiftBagInfo(best).money)),
             Figure},
            {"豆", White}}))
      .anchor(anchors::Center)
      .at(x, below - 30);
  add(under, LabelButton::createLabelButton(
                 memberText, [this, memberButton] { onMenuClick(memberButton); }, Figure, 28, false, false, 0, false))
      .at(x, below - 66);
}

void SignDialog::buildSignView(Node* board) {
  const float x = BoardSize.width / 15 - 15;
  int64_t daily = 0;
  for (const QVSIGNMONEY& step : info_.moneylist) {
    // Step 0 holds the plain daily reward; steps 1 to 4 belong to the boxes. Without such an entry
    // the amount shown is 0.
    if (step.step == 0) daily = step.money;
  }
  const int best = app->memberModel->getMaxConfigShowLevel();
  const int64_t bestBonus = app->memberModel->getPrivilegeInfo(best, SignInPrivilege).money;
  std::vector<SIGNLABELDEF> first;
  std::vector<SIGNLABELDEF> second;
  if (app->memberModel->getMyMemberValid()) {
    const int v = app->memberModel->getMyMemberLevel();
    // A level above the highest one configured uses that highest level's bonus: level 7 with best
    // = 6 shows what level 6 gets.
    const int64_t bonus = best >= v ? app->memberModel->getPrivilegeInfo(v, SignInPrivilege).money : bestBonus;
    first = {{str_format("您是%d级会员玩家：", v), White}};
    second = {{"签到得", White}, {number(daily), Figure}, {"豆 (+", White}, {number(bonus), Figure}, {")", White}};
  } else {
    first = {{"您签到只能得", White}, {number(daily), Figure}, {"豆", White}};
    second = {{"成为会员每日最多得", White}, {number(util::addSaturated(daily, bestBonus)), Figure}, {"豆", White}};
  }
  add(board, line(first)).anchor(anchors::Left).at(x, BoardSize.height - 55);
  add(board, line(second)).anchor(anchors::Left).at(x, BoardSize.height - 85);
  Menu* menu = add(board, menuAtOrigin());
  add(menu, LabelButton::createDisabledButton(LabelButtonStyle::Green, "签到", 300, [this] { onMenuClick(Sign); }))
      .scale(0.8F)
      .at(BoardSize.width / 2, BoardSize.height - 140);
}

void SignDialog::buildResignView(Node* board) {
  const float x = BoardSize.width / 15 - 10;
  const int64_t cards = app->propsDataModel->getPropItemNumByPropId(prop::SignInCard);
  add(board, line({{"拥有补签卡：", White}, {number(cards), Figure}, {"张", White}}))
      .anchor(anchors::Left)
      .at(x, BoardSize.height - 55);
  Menu* menu = add(board, menuAtOrigin());
  MenuItem* buyCards = LabelButton::createLabelButton(
      "购买>", [this] { onMenuClick(BuyCards); }, Link, 24, false, false, 0, false);
  add(menu, buyCards).anchor(anchors::Right).at(BoardSize.width - 10, BoardSize.height - 55);

  const int missed = missedDays(today_, info_.firstday, info_.signdetail);
  const int left = info_.resignleftday;
  const auto [pieces, offered] = resignLine(missed, left);
  const float y = BoardSize.height - 85;
  if (!pieces.empty()) {
    add(board, line(pieces)).anchor(anchors::Left).at(x, y);
  } else {
    // Two lines, hanging below the first line's so as not to meet it.
    const char* text = missed < 1 ? "当前没有漏签，真是棒棒\n的，继续加油！" : "您当月可补签次数用完不\n能补签了。";
    add(board, label(text, 24)).align(engine::Align::Left).anchor(anchors::TopLeft).at(x, BoardSize.height - 72);
  }
  // Hidden and disabled together when nothing may be re-signed. The card count above is for
  // display and plays no part in `offered`.
  MenuItem* resign =
      add(menu, LabelButton::createDisabledButton(LabelButtonStyle::Blue, "补签", 300, [this] { onMenuClick(Resign); }))
          .scale(0.8F)
          .at(BoardSize.width / 2, BoardSize.height - 140)
          .visible(offered)
          .get();
  resign->setEnabled(offered);
}

void SignDialog::buildProgress() {
  closePopup();
  const float w = DialogSize.width;
  const float h = DialogSize.height;
  add(content_.get(), line({{"连续签到进度：", palette::Mint},
                            {str_format("%d", info_.signdays), Figure},
                            {str_format("／%d天", daysInMonth_), palette::Mint}}))
      .anchor(anchors::TopLeft)
      .at(w / 26, h - 360);
  add(content_.get(), label("连续签到可领取礼包，每月1号清零！", 24))
      .color(Figure)
      .anchor(anchors::TopRight)
      .at(w - w / 26, h - 360);

  Menu* menu = add(content_.get(), menuAtOrigin()).z(1);
  for (int i = 0; i < 4; ++i) {
    const Box& box = Boxes[i];
    // With maxreward = 2 the first two boxes show their claimed pictures. They keep their buttons,
    // so their contents can still be looked up.
    Sprite* picture = add(content_.get(), sprite(i < info_.maxreward ? box.claimed : box.reward))
                          .anchor(anchors::BottomLeft)
                          .at(2 + (w - 744) / 2 + 186 * static_cast<float>(i), 21)
                          .get();
    if (!picture) continue;
    add(picture, label(box.label, 24)).anchor(anchors::Left).at(118, 45);
    Sprite* look = sprite(box.highlight);
    const Size size = look ? look->size() : picture->size();
    // An empty node of the highlight's size stands for the normal look, so the picture below shows
    // through.
    Node* normal = group(size);
    MenuItem* button = menuItem(normal, sprite(box.highlight), sprite(box.highlight), nullptr);
    const Vec2 at = picture->position();
    // Set after creation because the callback has to capture the button itself. `at` is the
    // picture's bottom left corner, from which the pop-up is placed, and step is the box number
    // that is looked up in moneylist.
    button->setCallback([this, button, at, step = i + 1] { onMenuGift(button, at, step); });
    add(menu, button).at(picture->position() + Vec2{picture->width() / 2, picture->height() / 2});
  }

  NineSlice* bar = add(content_.get(), nineSlice("sign/T_tip3.png")).at(w / 2, 125).get();
  // A streak longer than the month is cut to its length, so it counts as a full month.
  const int f = std::min(info_.signdays, daysInMonth_);
  if (!bar || f <= 0) return;
  const auto [length, marks] = progressOf(f, daysInMonth_);
  NineSlice* fill = add(bar, nineSlice("sign/T_tip2.png")).anchor(anchors::Left).at(0, 22).get();
  // The fill is never set narrower than its picture's own width; one day alone would ask for
  // 21.75.
  if (fill) fill->setSize({std::max(fill->width(), length), fill->height()});
  for (int mark = 0; mark < marks; ++mark) add(bar, sprite("sign/T_tip1.png")).at(Marks[mark], 22);
}

void SignDialog::onMenuClick(int type) {
  playClick();
  closePopup();
  switch (type) {
    case Sign: report("签到界面-签到-点击"); return dispatchEvent("EVT_SIGN");
    case Resign: report("大厅-签到-补签-点击"); return dispatchEvent("EVT_RESIGN");
    case MemberDay:
      // Clearing signedHere_ lets onMemberConfigFinish open the gift bag on any day, as the
      // member-day check there applies only after signing in.
      signedHere_ = false;
      bannerPressed_ = true;
      return dispatchEvent("EVT_GET_MEMBER_CONFIG");
    case Renew: {
      const bool year = app->memberModel->getYearMemberStatus() == -1;
      buy(year ? app->shopModel->getShopVipYearInfo() : app->shopModel->getShopVipMonthInfo(), MemberPosition);
      // Leaving the parent may end the dialog's life, so it comes after the purchase request and
      // nothing touches the dialog afterwards. Buying cards, by contrast, leaves it open.
      return removeFromParent();
    }
    case BecomeMember: buy(app->shopModel->getShopVipMonthInfo(), MemberPosition); return removeFromParent();
    case BuyCards: return buy(app->shopModel->getShopItemInfoByBuyPropId(prop::SignInCard), ShopPosition);
    default: return;
  }
}

void SignDialog::buy(const QVSHOPITEMINFO& item, int position) {
  // The request lives on the stack and only its address is sent, so a listener must not keep the
  // pointer after the dispatch.
  const BuyRequest request{item, position, ShopModel::getDefaultBuyType(item) ? 1 : 0};
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

void SignDialog::onMenuGift(MenuItem* box, Vec2 at, int step) {
  playClick();
  closePopup();
  // A box without an entry in moneylist opens nothing.
  const auto reward = std::ranges::find(info_.moneylist, step, &QVSIGNMONEY::step);
  if (reward == info_.moneylist.end()) return;
  std::vector<std::pair<int, int64_t>> entries{{prop::Beans, reward->money}};
  for (const QVPROPNUM& item : reward->props) entries.emplace_back(item.propid, item.num);
  // Each entry takes a column of 105. Two make a width of 210 with centres at 52.5 and 157.5 and a
  // divider at 105; a single one gets the minimum of 205 and is centred at 102.5. The right edge
  // is fixed, so more entries widen the pop-up leftwards.
  const float width = std::max(105.0F * static_cast<float>(entries.size()), 205.0F);
  Node* popup = add(popups_.get(), group({width, 160})).anchor(anchors::BottomRight).at(at + Vec2{186, 72}).get();
  add(popup, nineSlice("sign/reward_QV.png", {width, 160}, {101, 35, 3, 3}))
      .anchor(anchors::BottomLeft)
      .flippedX()
      .at(0, 0);
  const bool single = entries.size() == 1;
  for (size_t i = 0; i < entries.size(); ++i) {
    const float x = single ? 102.5F : 52.5F + 105 * static_cast<float>(i);
    if (i > 0) add(popup, nineSlice("bg/bg_div_line.png")).scale(1, 5).at(105 * static_cast<float>(i), 112);
    add(popup, sprite("sign/s_light.png")).scale(0.8F).at(x, 115);
    add(popup, sprite(config::getPropIconFile(entries[i].first))).scale(0.6F).at(x, 115);
    add(popup, label(str_format("×%lld", static_cast<long long>(entries[i].second)), 20)).at(x, 60);
  }
  // Disabled while its pop-up is open; closePopup enables it again.
  box->setEnabled(false);
  openBox_ = box;
}

// Harmless when nothing is open, so callers needn't ask first. At most one box is open at a time
// because onMenuGift starts by calling this.
void SignDialog::closePopup() {
  popups_->removeAllChildren();
  if (openBox_) openBox_->setEnabled(true);
  openBox_ = nullptr;
}

void SignDialog::onTouchEnded(const Touch& touch) {
  // The base class still gets the touch after the pop-up has closed.
  if (openBox_ && container->contains(touch.location)) closePopup();
  BaseDialog::onTouchEnded(touch);
}

void SignDialog::onEnter() {
  BaseDialog::onEnter();
  // Every request that shows the waiting screen here has both a failure and a finish listener that
  // hide it; a new one needs the same pair. onExit drops all listeners, so entering again doesn't
  // double them.
  for (const char* begin : {"NTF_SIGN_BEGIN", "NTF_RESIGN_BEGIN", "EVT_GET_MEMBER_CONFIG_BEGAN"}) {
    addEventListener(begin, [] { screens::showWaiting(); });
  }
  for (const char* failed : {"NTF_SIGN_FAILED", "NTF_RESIGN_FAILED"}) {
    addEventListener(failed, [] { screens::hideWaiting(); });
  }
  addEventListener("NTF_SIGN_FINISH", [this] { onSignFinish(); });
  addEventListener("NTF_RESIGN_FINISH", [this] { onResignFinish(); });
  for (const char* update : {"NTF_SIGNINFO_UPDATE", "NTF_GET_INT_EXP_INFO_FINISH", "UPDATE_INT_EXP_PACKAGE"}) {
    addEventListener(update, [this] { onSignInfoUpdate(); });
  }
  addEventListener("NTF_SHOP_BUY_INFO_FAILED", [this](Event* event) {
    // Other failure codes leave the dialog open.
    if (event->value()["code"].asInt() == BuyFailedLeave) removeFromParent();
  });
  addEventListener("EVT_GET_MEMBER_CONFIG_FAILURE", [](Event* event) {
    screens::hideWaiting();
    toast(event->asString());
  });
  addEventListener("EVT_GET_MEMBER_CONFIG_FINISH", [this] { onMemberConfigFinish(); });
}

void SignDialog::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

void SignDialog::onSignFinish() {
  screens::hideWaiting();
  // Lets the next member config answer count as this dialog's own. The board isn't redrawn here
  // but when a sign-info update arrives, while onResignFinish redraws directly.
  signedHere_ = true;
  onReward("每日签到奖励");
  if (app->memberModel->getMyMemberType() == TrialMember) {
    add(this, TryOutRewardPrompt::create("额外奖励已存入金猪内，快去查看吧！", "立即查看>>"));
  }
}

void SignDialog::onResignFinish() {
  screens::hideWaiting();
  toast("补签成功！");
  onReward("每次补签奖励");
  onSignInfoUpdate();
}

void SignDialog::onReward(const std::string& title) {
  const int64_t beans = app->signModel->getSignBackQdou();
  if (beans != 0) {
    dispatchEvent("EVT_SHOW_AWARD_ACTION",
                  str_format("%s%llu豆", title.c_str(), static_cast<unsigned long long>(beans)));
  }
  for (const int box : app->signModel->getSignBackRewardList()) {
    // The range check keeps the index inside Congratulations.
    if (box >= 1 && box <= 4) dispatchEvent("EVT_SHOW_AWARD_ACTION", std::string(Congratulations[box]));
  }
}

void SignDialog::onMemberConfigFinish() {
  screens::hideWaiting();
  // Only the answers to this dialog's own requests: after signing in, or after the banner was pressed.
  if (!signedHere_ && !bannerPressed_) return;
  // After signing in, the gift bag follows only on a member day; otherwise the dialog stays.
  if (signedHere_ && !app->memberModel->getInMemberDay()) return;
  dispatchEvent("SHOW_GIFT_BAG_DIALOG");
  removeFromParent();
}

void SignDialog::onSignInfoUpdate() {
  // openBox_ is a plain pointer to a button under content_, so it must be cleared before the next
  // line removes that button, or closePopup would later use a dead one.
  closePopup();
  content_->removeAllChildren();
  info_ = app->signModel->getSignDataInfo();
  layoutMonth();
}

void SignDialog::onClose(MenuItem* sender) {
  report("签到界面-关闭-点击");
  BaseDialog::onClose(sender);
}
