/*
 * Drives the prop routes through the web fixture: the versioned prop list, and the resets that
 * spend a prop to clear a figure. A reset is judged by its reply code, by the live account and by
 * the account found again by its id after a restart, so that the change and its saving are both
 * covered.
 */
#include <gmock/gmock.h>

#include "Tests/LocalServer/WebServerFixture.h"
#include "config/Props.h"

namespace server {
namespace {

using engine::Value;

using PropUseRoutesTest = WebServerFixture;

TEST_F(PropUseRoutesTest, TheDescriptionsAreSentOnlyToAnOlderVersion) {
  logInAsGuest();
  const Value fresh = post("/prop/config", {{"ver", "0"}});
  const int version = fresh["ver"].asInt();
  EXPECT_GT(version, 0);
  bool describesEscapeClear = false;
  for (const Value& prop : fresh["propinfolist"].asList()) {
    if (prop["propid"].asInt() == prop::EscapeEraser) describesEscapeClear = !prop["usepropdesc"].asString().empty();
  }
  EXPECT_TRUE(describesEscapeClear);

  const Value current = post("/prop/config", {{"ver", std::to_string(version)}});
  EXPECT_EQ(current["ver"].asInt(), version);  // The client keeps what it has.
  EXPECT_TRUE(current["propinfolist"].asList().empty());
}

// Each clear takes one prop only when it has something to clear, and what it cleared stays cleared.
TEST_F(PropUseRoutesTest, AClearUsesOnePropAndResetsItsFigure) {
  struct Case {
    const char* path;
    int prop;
    const char* figure;
    int64_t dirty;
  };
  for (const Case& c : {Case{"/reset/escape", prop::EscapeEraser, "escape", 3},
                        Case{"/reset/score", prop::NegativeScoreEraser, "score", -120},
                        Case{"/reset/record", prop::RecordEraser, "game", 9}}) {
    // Drops the session of the previous case before the next login.
    cookie.clear();
    Account& player = logInAsGuest();
    const uint64_t id = player.id;
    EXPECT_EQ(codeOf(c.path), 1481) << c.path << " without the prop";

    // Two props, so that a refusal leaves 2 and a successful clear leaves 1.
    player.prop(c.prop) = 2;
    EXPECT_EQ(codeOf(c.path), 1482) << c.path << " with nothing to clear";
    EXPECT_EQ(player.prop(c.prop), 2) << c.path;

    player.figures[c.figure] = c.dirty;
    player.figures["win"] = 4;
    player.figures["charm"] = 7;
    EXPECT_EQ(codeOf(c.path), 0) << c.path;
    // Flushed before the restart, as the account checked below must come from the store.
    world->accounts.flush();
    restart();
    Account& saved = *world->accounts.find(id);
    EXPECT_EQ(saved.figures[c.figure], 0) << c.path;
    EXPECT_EQ(saved.prop(c.prop), 1) << c.path;
    // Clearing the record takes the wins along, 4 to 0; the other clears leave them, and charm
    // survives all three.
    EXPECT_EQ(saved.figures["win"], std::string(c.path) == "/reset/record" ? 0 : 4) << c.path;
    EXPECT_EQ(saved.figures["charm"], 7) << c.path;
  }
}

TEST_F(PropUseRoutesTest, TheClearedFigureComesBack) {
  Account& player = logInAsGuest();
  player.prop(prop::NegativeScoreEraser) = 1;
  player.figures["score"] = -5;
  const Value reply = post("/reset/score");
  EXPECT_EQ(reply["code"].asInt(), 0);
  // Checked apart from the value, so that a missing field does not pass for a score of 0.
  EXPECT_TRUE(reply.asMap().contains("score"));
  EXPECT_EQ(reply["score"].asInt(), 0);
}

}  // namespace
}  // namespace server
