/*
 * Settings are written by key as text and read through typed getters; a refused write returns
 * false and leaves the current value, while hosts not set themselves follow `server_host`.
 */
#include "config/Settings.h"

#include "Tests/support/AppFixture.h"

using Settings = AppFixture;

TEST_F(Settings, RefuseUnknownKeysAndValuesOfTheWrongType) {
  EXPECT_FALSE(settings::set("server_hots", "http://a"));
  // The text must be a number to its end; a leading digit is not enough.
  EXPECT_FALSE(settings::set("account_level", "0n"));
  EXPECT_FALSE(settings::set("customized_version", "no"));
  EXPECT_EQ(settings::ACCOUNT_LEVEL(), 1);
  EXPECT_TRUE(settings::CUSTOMIZED_VERSION());

  EXPECT_TRUE(settings::set("account_level", "0"));
  EXPECT_TRUE(settings::set("customized_version", "false"));
  EXPECT_EQ(settings::ACCOUNT_LEVEL(), 0);
  EXPECT_FALSE(settings::CUSTOMIZED_VERSION());
}

TEST_F(Settings, OtherServersFollowTheWebHostUntilSet) {
  settings::set("server_host", "http://web");
  settings::set("event_host", "http://events");
  EXPECT_EQ(settings::CONFIG_HOST(), "http://web");
  EXPECT_EQ(settings::FAQ_LINK(), "http://web/faq");
  EXPECT_EQ(settings::EVENT_HOST(), "http://events");
}
