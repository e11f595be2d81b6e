/*
 * Describes the current private table in text and packs that into a link for friends. A press of
 * the share button runs onMenuCall, which has getInnerLinkString collect the details from the
 * room, privy and user models at that moment and sends the result in EVT_SHARE_INFO. Nothing is
 * cached, so a link tells the table's state at the time of the press.
 */
#include "privy/PrivySharePanel.h"

#include "app/Application.h"
#include "config/BuildConstants.h"
#include "config/PlayTypes.h"
#include "config/Profile.h"
#include "config/Settings.h"
#include "features/horn/Horn.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "records/Privy.h"
#include "records/Share.h"
#include "ui/widgets/LabelButton.h"
#include "util/CBase64.h"
#include "zudedIvizodez.pb.h"

namespace {

constexpr int PrivyTableLink = 19;
constexpr int ShareKind = 7;
constexpr Size Narrow{135, 120};
constexpr Size Wide{270, 120};

}  // namespace

// The parts are optional after the tribute. With tribute, 8 games and a base of 100 in a money
// room, the play name is followed by "-进贡8局-底分100"; a single game is not mentioned.
std::string PrivySharePanel::getPlayString() {
  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  std::string text = config::getPlayName(room.playtype) + (room.tribute ? "-进贡" : "-不进贡");
  if (room.totalgames > 1) text += str_format("%d局", room.totalgames);
  if (app->privyModel->getPlayConfig().privytype == kMoneyPrivyType) text += str_format("-底分%d", room.base_point);
  return text;
}

std::string PrivySharePanel::getRuleString() {
  std::string text;
  // The separator goes before an option once there is text, so none leads or trails; no options
  // give an empty string.
  for (const std::string& option : app->privyModel->getOptionsDesc()) text += (text.empty() ? "" : "、") + option;
  return text;
}

std::string PrivySharePanel::getInnerLinkString() {
  const PrivyModel& privy = *app->privyModel;
  PrivyShareConfig table;
  table.set_gameid(LUMEO_GAME_ID);
  table.set_package(settings::IOS_URL_SCHEMES());
  table.set_gamename("沐禾够级");
  table.set_roomname(privy.getCreaterNick() + "的房间");
  table.set_roomid(privy.getPrivyId());
  table.set_privyplay(getPlayString());
  table.set_privyrule(getRuleString());
  table.set_from_user_id(static_cast<int64_t>(app->userModel->getMyUserId()));
  InnerLinkData link;
  link.set_type(PrivyTableLink);
  link.set_fstlevel(0);
  link.set_sndlevel(0);
  // The table is serialised first and travels as bytes inside the outer record. Only the finished
  // outer record is encoded, since protobuf output is binary and cannot stand in a link as it is.
  link.set_extra(table.SerializeAsString());
  return CBase64::UrlEncode(link.SerializeAsString());
}

bool PrivySharePanel::init() {
  // Both switches must be on for the button to appear. The wide panel is two narrow ones side by
  // side: the button is centred at 67.5 and the horn at 202.5 of 270.
  const bool sharing = profile::isShareEnabled() && profile::isPrivyEnabled();
  const Size size = sharing ? Wide : Narrow;
  setSize(size);
  setCascadesOpacity(true);
  add(this, nineSlice("bg/bg_9_opacity_75.png", size)).at(size.width / 2, size.height / 2).opacity(191);
  Horn* horn = add(this, Horn::create(false));
  if (!sharing) {
    if (horn) place(horn).at(size.width / 2, size.height / 2);
    return true;
  }
  if (horn) place(horn).at(size.width * 3 / 4, size.height / 2 + 10);
  MenuItem* share = LabelButton::createClickedGrayButton("button/btn_share_privy_id.png", [this] { onMenuCall(); });
  add(this, menuAtOrigin({share}));
  place(share).at(size.width / 4, size.height / 2);
  add(this, sprite("bg/bg_icon_line.png")).at(size.width / 2, size.height / 2).opacity(89);
  return true;
}

void PrivySharePanel::onMenuCall() {
  playClick();
  const QVSHARECONF share{.shareid = ShareKind, .action = "privyshare", .data = getInnerLinkString()};
  dispatchEvent("EVT_SHARE_INFO", &share);
}
