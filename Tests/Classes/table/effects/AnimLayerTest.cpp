/*
 * Plays the table-wide effects on a single AnimLayer and checks that they show, report to the
 * right seat and clean up. Leftovers are found by counting the nodes of the whole scene before and
 * after, so the resting count must be taken once the layer is in place and nothing is playing.
 */
#include "Tests/support/TableFixture.h"
#include "records/Unset.h"
#include "table/effects/AnimLayer.h"

namespace {

class PlayEffects : public TableFixture {
 protected:
  PlayEffects() { show(AnimLayer::create()); }

  static void burn(int from, int to, int count) {
    send("SHOW_BURN_ANIMATION", ValueMap{{"fromid", from}, {"toid", to}, {"count", count}});
  }
  static void start(int type) {
    send("SHOW_ANIMATION",
         ValueMap{{"type", type}, {"fromX", 900}, {"fromY", 500}, {"toX", 100}, {"toY", 300}, {"scale", 1}});
  }
  int nodeCount() const {
    int count = 0;
    scene()->walk([&](Node&) { ++count; });
    return count;
  }
};

TEST_F(PlayEffects, EachShowsItsPictureAndLeavesNothingBehind) {
  const int atRest = nodeCount();
  const std::pair<int, const char*> cases[] = {{AnimLayer::Point, "anim/animtxt/anim_point.png"},
                                               {AnimLayer::Declared, "anim/animtxt/anim_declare.png"},
                                               {AnimLayer::Stifle, "anim/animtxt/anim_stifle.png"},
                                               {AnimLayer::SolvedBurn, "txt/txt_solved_burn.png"},
                                               {AnimLayer::DoubleKill, "anim/anim_double_kill.png"}};
  for (const auto& [type, picture] : cases) {
    start(type);
    wait(0.7f);
    EXPECT_TRUE(shows(picture));
    wait(5);
    EXPECT_EQ(nodeCount(), atRest) << picture;
  }
  start(6);
  // This type adds no node at all, not even for a moment, so the count is compared without
  // waiting.
  EXPECT_EQ(nodeCount(), atRest);
  EXPECT_EQ(recorder.count("NTF_CLEAR_ALL_BURNANIM"), 1);
}

TEST_F(PlayEffects, OnlyTheLatestFireReachesItsSeat) {
  const int atRest = nodeCount();
  burn(1, 4, 1);
  wait(0.3f);
  // Sent 0.3 seconds after the first fire, this one replaces it: seat 4 is never reported as hit,
  // and seat 2 is.
  burn(Unset, 2, 3);
  wait(0.7f);
  EXPECT_TRUE(shows(":3"));
  wait(3);
  // A fire from a seat to itself reaches nobody, so the count of hits below stays at 1.
  burn(5, 5, 1);
  wait(2);

  EXPECT_EQ(recorder.count("SHOW_BEBURN_ANIMATION"), 1);
  EXPECT_EQ(recorder.last("SHOW_BEBURN_ANIMATION").asInt(), 2);
  EXPECT_EQ(nodeCount(), atRest);
}

TEST_F(PlayEffects, OnlyMyOwnFailedBurnIsAnnounced) {
  send("SHOW_BURNFAIL_ANIMATION");
  send("SHOW_BURNFAIL_ANIMATION", 3);
  EXPECT_FALSE(sees("anim_fireLose"));
  // Seat 0 is the local player's; a missing seat and seat 3 showed nothing.
  send("SHOW_BURNFAIL_ANIMATION", 0);
  EXPECT_TRUE(shows("anim_fireLose"));
  send("HIDE_BURNFAIL_ANIMATION");
  EXPECT_FALSE(sees("anim_fireLose"));
}

}  // namespace
