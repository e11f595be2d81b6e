/*
 * Sends horns and red bag grabs, and forwards their answers and the related notifications to the
 * delegate.
 */
#include "Net/Socket/Services/HornService.h"

#include "zudedIvizodez.pb.h"

namespace {

// Two kinds of private-table invitation travel without words, not even empty ones.
bool isWordless(int playerHornType) { return playerHornType == 1 || playerHornType == 4; }

}  // namespace

void HornService::ConfigureMsgs() {
  forward(&Delegate::OnACKUseHorn, &Delegate::OnNTFUseHorn, &Delegate::OnACKGrabRedBag, &Delegate::OnNTFPropChange);
}

void HornService::SendHorn(int hornType, const std::string& content, int playerHornType,
                           const std::string& playerHornContent) {
  REQUseHorn request;
  request.set_horn_type(hornType);
  // Skipping the setter leaves the field unset, which differs from setting it to "". With
  // playerHornType 4 and content "hi", the "hi" is dropped, while type 2 sends it;
  // player_horn_content is set in both cases.
  if (!isWordless(playerHornType)) request.set_horn_content(content);
  request.set_player_horn_type(playerHornType);
  request.set_player_horn_content(playerHornContent);
  send(request);
}

void HornService::SendGrabRedBag(const std::string& redBagId) {
  REQGrabRedBag request;
  request.set_id(redBagId);
  send(request);
}
