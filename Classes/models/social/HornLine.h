#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/core/Geometry.h"
#include "records/Horn.h"
#include "records/RichText.h"
#include "records/User.h"

// Builds a line of rich text from the blocks that broadcasts are made of.
class HornLine {
 public:
  static constexpr auto JoinPicture = "button/btn_txt_join.png";
  // The newest kind of link, and of template, that this version can follow.
  static constexpr int LastKnownLink = 5;

  HornLine& add(QVRICHTEXT segment);
  HornLine& text(engine::Color color, const std::string& text);
  HornLine& white(const std::string& words) { return text(engine::colors::White, words); }
  HornLine& yellow(const std::string& words) { return text({255, 252, 0}, words); }
  HornLine& orange(const std::string& words) { return text({254, 90, 0}, words); }
  // Stands in for a message that only a newer version can show.
  HornLine& updateNotice() { return yellow(" [你收到了一个喇叭消息，请更新版本查看] "); }

  HornLine& picture(const std::string& image);
  HornLine& button(const std::string& image, RICH_CUSTOM_TYPE type, const QVRICHTEXTADDINFO& addInfo = {});

  HornLine& familyBadge(const QVHORNFAMILYINFO& family);
  HornLine& nick(const QVCOMMONVIPINFO& user);
  // The nick, leading to the user's card.
  HornLine& link(const QVCOMMONVIPINFO& user);
  HornLine& memberBadge(const QVCOMMONVIPINFO& user);
  // A nick between its badges: of a user who is spoken of, and of one who speaks.
  HornLine& named(const QVHORNCOMMONINFO& user) { return familyBadge(user.family).nick(user).memberBadge(user); }
  HornLine& speaker(const QVHORNCOMMONINFO& user);

  std::vector<QVRICHTEXT> take() { return std::move(segments_); }

 private:
  std::vector<QVRICHTEXT> segments_;
};
