/*
 * Checks how the hall fills its slots from the play types that the server offers and from two
 * level settings. The fixture puts a room list into the model and goes online; the tests then read
 * the slots back through the config functions, which take their input from the shared app and not
 * from arguments.
 */
#include "config/HallEntries.h"

#include "Tests/support/AppFixture.h"
#include "config/Settings.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/RoomModel.h"

using testing::ElementsAre;
using testing::Field;

namespace {

enum { More = 3, Match = 4, Privy = 5, Offline = 6 };

class HallEntries : public AppFixture {
 protected:
  static void goOnlineWith(const std::vector<int>& types) {
    std::vector<PKROOM> rooms;
    // Room type and play type get the same number, so a case needs only one list.
    for (const int type : types) rooms.push_back({.roomtype = type, .playtype = type});
    app->roomModel->setListRoomInfo(rooms);
    app->remoteModel->setOnline(true);
  }

  static std::vector<int> slotIds() {
    std::vector<int> ids;
    for (const QVCOMMONTHEME& slot : config::getConfigHallAll()) ids.push_back(slot.id);
    return ids;
  }
};

}  // namespace

TEST_F(HallEntries, FillSixSlotsAtMost) {
  struct Case {
    std::vector<int> playTypes;
    bool match, privy;
    std::vector<int> slots;
    int moreIndex;
  };
  // Four play types with match, privy and offline would need seven slots, so the More slot takes
  // in the surplus. `moreIndex` counts from one: 3 for {1, 2, More, ...}, 6 for the last slot, 0
  // without a More slot.
  const Case cases[] = {
      {{}, true, true, {Match, Privy, Offline}, 0},
      {{1, 2, 3}, true, true, {1, 2, 7, Match, Privy, Offline}, 0},
      {{1, 2, 3, 4}, true, false, {1, 2, 7, Match, Offline, 8}, 0},
      {{1, 2, 3, 4}, true, true, {1, 2, More, Match, Privy, Offline}, 3},
      {{1, 2, 3, 4, 5, 6}, true, false, {1, 2, 9, Match, Offline, More}, 6},
      {{1, 2, 3, 4, 5, 6}, false, false, {1, 2, 9, Offline, 7, More}, 6},
  };
  for (const auto& [playTypes, match, privy, slots, moreIndex] : cases) {
    goOnlineWith(playTypes);
    settings::set("match_level", match ? "0" : "1");
    settings::set("privy_level", privy ? "0" : "1");
    EXPECT_EQ(slotIds(), slots);
    EXPECT_EQ(config::getHallMoreIndex(), moreIndex);
  }
}

TEST_F(HallEntries, TheMoreSlotShowsTheLastChoiceOnItsOwnBackground) {
  app->localStorageModel->setNextMorePlayType(4);
  const QVCOMMONTHEME slot = config::getConfigHallAll().at(2);
  EXPECT_EQ(slot.title, "txt/txt_hall_wstk.png");
  EXPECT_EQ(slot.icon, "icon/icon_hall_image4.png");

  goOnlineWith({1, 2, 3, 5});
  const auto tile = [](int playType) { return Field(&QVCOMMONTHEMEMORE::playType, playType); };
  // Play types 1 and 2 stay out of this list; of the rest, 5 comes before 3.
  EXPECT_THAT(config::getConfigSelectMore(), ElementsAre(tile(5), tile(3)));
}
