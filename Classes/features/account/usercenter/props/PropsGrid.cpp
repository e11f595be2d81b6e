/*
 * Holds the grid's rules apart from any node: which props appear and in what order, how many
 * columns fit, and what a cell says. The functions keep no state and depend on their arguments and
 * the configuration alone.
 */
#include "features/account/usercenter/props/PropsGrid.h"

#include "config/DisplayText.h"
#include "config/Props.h"
#include "util/Format.h"

namespace {

// The order here is the order on screen.
constexpr int GridIds[] = {
    prop::KickCard,     prop::Horn,         prop::DoubleScoreCard, prop::Amulet,       prop::ExchangeTicket,
    prop::SignInCard,   prop::SilverTicket, prop::GoldTicket,      prop::RecordEraser, prop::NegativeScoreEraser,
    prop::EscapeEraser, prop::Knife,        prop::Praise,          prop::Bomb,         prop::Slipper,
    prop::Rose,         prop::Chicken,      prop::RoomCard};
constexpr float CellPitch = 154;
constexpr int SecondsPerHour = 3600;

}  // namespace

std::vector<int> shownPropIds(int64_t roomCards) {
  std::vector<int> ids;
  for (int id : GridIds) {
    if (id != prop::RoomCard || roomCards != 0) ids.push_back(id);
  }
  return ids;
}

int propColumns(float windowWidth, float fit, float paneWidth) {
  // With fit 1 and a pane 400 wide the limit is 12 + 770 + 400 = 1182: a window of 1181 gets four
  // columns, one of 1182 gets five.
  return windowWidth < 12 * fit + 5 * CellPitch * fit + paneWidth ? 4 : 5;
}

std::string propCellText(const tagQVPROPINFO& prop) {
  if (prop.type != prop::Timed)
    return "×" + config::getCalculateMoney(static_cast<uint64_t>(std::max<int64_t>(prop.num, 0)));
  if (prop.time_left == 0) return "无计时";
  // Whole hours, rounded down: 7199 seconds read as 1 hour, 3599 as less than one.
  const int hours = static_cast<int>(prop.time_left / SecondsPerHour);
  return hours >= 1 ? util::str_format("%d小时", hours) : "不足1小时";
}
