#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <vector>

#include "Engine/scene/Inspection.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/Failure.h"
#include "ui/widgets/CloseButton.h"
#include "util/ModalLayer.h"

using namespace engine;

namespace drive {
namespace {

// Boxes may touch, or overlap by less than this, in points of the window.
constexpr float Slack = 3;

// What a player reads or aims at: a text, a button, a head, a card, or a sign: a picture that carries words or stands
// for a control, such as a caption drawn as a picture, a button's skin, a notice's plate or a warning's strip.
enum class Kind { Text, Button, Head, Card, Sign };
const char* const KindNames[] = {"text", "button", "head", "card", "sign"};

struct Item {
  Node* node = nullptr;
  Kind kind = Kind::Text;
  std::string name;
  Rect box;          // Of the window, after clipping.
  size_t order = 0;  // Of drawing.
  bool isToast = false;
  const Item* button = nullptr;  // The button that it is a part of.
};

// Pairs that are meant to overlap, by a part of what each shows, and why.
struct Exception {
  const char* first;
  const char* second;
  const char* reason;
};
const std::vector<Exception> Exceptions = {
    {"ScrollViewShieldLayer", "", "a list's shield passes the touches inside the list on to it"},
    {"member/btn_level_", "member/btn_level_", "the level tabs of the member privileges join edge to edge"},
    {"\"个人中心\"", "face/", "the hall's user button carries its caption on a strip across the foot of the face"},
    {"\"点击更换头像\"", "face/", "the user centre's head carries its caption on a strip across the foot of the face"},
    {"bg/bg_head_big.png", "", "the user centre's head is a button whose frame holds the face and its caption"},
    {"button/btn_charge.png", "button/btn_charge.png",
     "the user centre's two \"+\" lie in rows closer than their pictures are high; each knob stands clear"},
    {"bg/bg_black_gradient.png", "",
     "the private tables' strips are backdrops that take touches, under what they carry"},
    {"bg/bg_select_head.png", "", "the offline hall's head is a button whose frame holds the face"},
    {"bg/bg_pop_score.png", "face/", "the offline hall's record bubble points down at the head that it stands on"},
    {"bg/bg_pop_score.png", "bg/head_default.png", "the offline hall's record bubble points down at the head"},
    {"bg/bg_pop_score.png", "button/btn_kdf4.png",
     "the offline hall's record bubble stands just under the first variant's card: only the clear margins of their "
     "pictures meet"},
    {"engine::MenuItem", "button/btn_excgift.png",
     "the banner's buttons may reach 25 into the clear edge of the title, whose picker takes touches there"},
    {"icon/offline/40", "\"", "an offline prop's tile is one button, over its name and count"},
    {"icon/offline/40", "button/btn_help_circle.png", "an offline prop's help knob stands in the tile's corner"},
    {"engine::MenuItem", "\"静音模式\"",
     "the table settings' silent mode takes taps on its caption through an area of its size"},
    {"icon/icon_triangle_", "贡献\"",
     "the family members' sort chooser takes taps on the caption of the column that it sorts, through an area of its "
     "size; its arrow stands left of the caption"},
    {"icon/icon_triangle_", "人气\"",
     "the family list's sort chooser takes taps on the caption of the column that it sorts, as the members' does"},
    {"button/btn_pag", "bg/bg_0a7466.png",
     "the family list's paging buttons stand over the right margin of its rows, whose touches do nothing, and take "
     "the touches there"},
    {"sign/effect_", "", "the sign-in's rewards carry their day counts on the glowing pictures that take the touch"},
    {"\"点我开始\"", "imgcache/",
     "the small games' start tip is a bubble that points at the one game's card from its corner"},
    {"icon/icon_indulge_btn.png", "\"我已阅读并同意\"",
     "the agreement's tick box takes taps over an area wider than its picture, onto the first words of its caption"},
    {"button/btn_blue.png", "\"获取验证码\"",
     "the verification code's button carries its caption, laid on it by its row"},
    {"dozez/btn_dozez_", "\"", "the fruit board's type tabs carry their price or countdown, laid on them by the board"},
    {"engine::MenuItem in DozezEnergy", "\"", "the fruit board's energy badge takes taps over its figure"},
    {"button/btn_cancel_take_over.png", "card/card_blank.png",
     "a seat taken over has its hand greyed and untouchable, and the button that takes the seat back stands on it"},
    {"button/btn_friend.png", "\"", "the table's team button carries the count of those at the table on its corner"},
    {"icon/shop/1013.png", "\"", "the horn button carries the count of horns held on its corner"},
    {"\"桌面版没有", "", "the desktop's notice stands in for the phone's own toast, over the screen for a moment"},
    {"button/btn_blue_bg.png", "\"", "the competition hall's tab track is the bar that its tabs' captions lie on"},
    {"bg/bg_new.png", "button/btn_chat_", "the table chat's member faces tab carries its NEW badge astride its corner"},
    {"button/btn_vip.png", "button/btn_vip_light.png",
     "the light that sweeps the table chat's offer of membership is cut to the ribbon's shape"},
    {"ddz/button/ddz_btn_normalchat.png", "ddz/button/ddz_btn_selectchat",
     "the Dou Di Zhu chat's two tabs lie one over the other on the strip along its right edge"},
    {"ddz/button/ddz_btn_normalchat.png", "\"表\n情\"", "the Dou Di Zhu chat's faces tab is captioned on its strip"},
    {"ddz/button/ddz_btn_normalchat.png", "\"会\n员\n表\n情\"",
     "the Dou Di Zhu chat's member faces tab is captioned on its strip"},
    {"icon/personalnameplate/", "face/", "a seat's nameplate stands astride the rim of its head"},
    {"icon/personalnameplate/", "bg/head_default.png", "a seat's nameplate stands astride the rim of its head"},
    {"\"客官稍等，精彩内容马上就来...\"", "",
     "the waiting text lies under the page, a picture or a web page, which covers it once it comes"},
};

// What may reach past the window's edge, and why.
struct Overhang {
  const char* holder;  // The class of the node that holds it.
  const char* part;
  const char* reason;
};
const std::vector<Overhang> Overhangs = {
    {"CurrencyBar", "button/btn_charge.png",
     "the charge knobs of a game's bar along the window's foot stand inside it; only the clear rim of their picture "
     "reaches past the edge"},
};

// The crosses that may stand off their frame's corner, by the class that holds them, and why.
struct LooseCross {
  const char* holder;
  const char* reason;
};
const std::vector<LooseCross> LooseCrosses = {
    {"GuessCardAward",
     "the award of a guess that came true has no frame, only its spinning light and ingots: its cross stands off them, "
     "top right"},
};

bool isHead(const std::string& picture) { return picture.starts_with("face/") || picture == "bg/head_default.png"; }
bool isCard(const std::string& picture) { return picture == "card/card_blank.png" || picture == "ddz_card_blank.png"; }

// The plates of notices and the bands of tips, whose words are laid on them.
const char* const NoticePictures[] = {
    "bg/bg_prompt.png",     // a toast
    "bg/bg_tip_black.png",  // the table's bands and the tips of the hall
    "bg/bg_tip_gold.png",
    "bg/bg_room_tip.png",  // the online table's notice of its room
    "bg/bg_tip_standup.png",  // the bubble that points at the table's stand-up action
};
// The pictures of words that stand by a seat's head: its ready mark, its nameplate, the marks of the hand on the arc
// beside it (点, 烧, 闷, 宣, what the seat suffered of them, and the blue degree of a point), and the sash of a natural
// point.
const char* const SeatMarkPictures[] = {"status/sta_ready.png", "icon/personalnameplate/"};
const char* const ArcMarkPictures[] = {"status/sta_point.png",   "status/sta_pointed.png",  "status/sta_burn.png",
                                       "status/sta_burned.png",  "status/sta_stifle.png",   "status/sta_stifled.png",
                                       "status/sta_declare.png", "status/sta_declared.png", "bg/bg_degree_point.png"};
// The natural point's sash, laid across a corner of its seat's head.
constexpr const char* SashPicture = "status/sta_natural_point.png";
bool isArcMark(const std::string& picture) {
  return std::ranges::find(ArcMarkPictures, picture) != std::end(ArcMarkPictures);
}
// Plates that stand for a control wherever it shows, greyed out as well, by the class that holds them, and why.
struct ControlPlate {
  const char* holder;
  const char* picture;
  const char* reason;
};
const std::vector<ControlPlate> ControlPlates = {
    {"AmuletDoublePropButton", "bg/bg_qdou.png",
     "the table's timed props stand in their strips, whose buttons are greyed out when no prop can be had"},
};
// Badges whose word is drawn in the picture.
const char* const WordBadges[] = {
    "bg/bg_new.png",
    "member/icon_member_day.png",
};
// The pictures in a folder of captions or of buttons, any button's picture, the notices, the badges with words and a
// seat's marks.
bool isSign(const std::string& picture) {
  const auto inFolder = [&](const char* folder) {
    const std::string part = std::string(folder) + '/';
    return picture.starts_with(part) || picture.find('/' + part) != std::string::npos;
  };
  const size_t slash = picture.rfind('/');
  const std::string file = slash == std::string::npos ? picture : picture.substr(slash + 1);
  const auto isSeatMark = [&](const char* mark) { return picture.starts_with(mark); };
  return inFolder("txt") || inFolder("button") || file.starts_with("btn_") ||
         std::ranges::find(NoticePictures, picture) != std::end(NoticePictures) ||
         std::ranges::find(WordBadges, picture) != std::end(WordBadges) ||
         std::ranges::any_of(SeatMarkPictures, isSeatMark) || isArcMark(picture) || picture == SashPicture;
}
// The dimmed crosses that make one cross with the one over them, by the class that holds them, and why.
const std::vector<LooseCross> OneCross = {
    {"ChatLayer",
     "the table chat's cross is the one that closes the window while its horn page lies over it, and the page's own "
     "cross stands on it, sized and placed alike, so that the two make one cross"},
    {"HornLayer", "the same two crosses, with the chat page in front of the horn page"},
};

// A dialog's cross, and the green one of Mammon's board at the table.
bool isCross(const std::string& picture) {
  return picture.ends_with("/btn_x.png") || picture.ends_with("/btn_green_close.png");
}

// A list cuts what scrolls out of it.
bool isInside(const Node* node, const char* className) {
  for (const Node* above = node; above; above = above->parent()) {
    if (inspection::classOf(*above) == className) return true;
  }
  return false;
}
bool isControlPlate(const Node* node, const std::string& picture) {
  return std::ranges::any_of(ControlPlates, [&](const ControlPlate& plate) {
    return picture == plate.picture && isInside(node, plate.holder);
  });
}
bool isInAList(const Node* node) {
  for (const Node* above = node->parent(); above; above = above->parent()) {
    if (above->clipsChildren()) return true;
  }
  return false;
}

bool isWithin(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->parent();
  return node;
}

// The cards of a hand sit in rows of a hand, a played card in a play; a head's face and frame in one holder.
constexpr int CardGroupSteps = 3;
constexpr int HeadSteps = 4;

// How far up from either node their nearest common ancestor lies, at the most.
int stepsToCommonAncestor(const Node* a, const Node* b) {
  int fromA = 0;
  for (const Node* above = a; above; above = above->parent(), ++fromA) {
    int fromB = 0;
    for (const Node* other = b; other; other = other->parent(), ++fromB) {
      if (other == above) return std::max(fromA, fromB);
    }
  }
  return std::numeric_limits<int>::max();
}

// What a node shows, or what the first of its descendants that shows something does.
std::string nameOf(Node& node) {
  std::string name;
  node.walk([&](Node& below) {
    if (!name.empty()) return;
    const auto& [text, picture] = below.describe();
    name = !text.empty() ? '"' + text + '"' : picture;
  });
  if (!name.empty()) return name;
  // One that shows nothing by its class, and the view that holds it.
  name = inspection::classOf(node);
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (const std::string holder = inspection::classOf(*above); !holder.starts_with("engine::"))
      return name + " in " + holder;
  }
  return name;
}

bool isExcepted(const Item& a, const Item& b) {
  return std::ranges::any_of(Exceptions, [&](const Exception& exception) {
    const auto matches = [](const Item& item, const char* part) { return item.name.find(part) != std::string::npos; };
    return (matches(a, exception.first) && matches(b, exception.second)) ||
           (matches(a, exception.second) && matches(b, exception.first));
  });
}

// A panel that stands over the scene without a shade, such as a pop-out: it hides what lies under it within its box.
struct Cover {
  const Node* node;
  size_t order;
  Rect box;
};

// A dialog's close cross, and the frame whose top-right corner it stands on: the largest picture of the dialog drawn
// under it, found as the nearest in the scene's tree.
struct Cross {
  const Node* node;
  Rect box;
  const Node* frame = nullptr;
  std::string frameName;
  Rect frameBox;
  size_t frameOrder = 0;
};

// What the check sees above the topmost shade, as a player does: a dialog hides what lies under its shade, a pop-out
// what lies under its box.
struct Seen {
  std::vector<Item> items;
  std::vector<Cover> covers;
  std::vector<Cross> crosses;
  // The crosses drawn beneath the topmost shade, dimmed by it.
  std::vector<Rect> dimmedCrosses;
  // The topmost node that fills the window and keeps touches from what lies beneath, if any, and whether a picture
  // drawn over it fills the window too, as a page's ground does.
  Node* shade = nullptr;
  bool isCovered = false;
};

// A frame is a picture at least this many times a cross's size each way.
constexpr float FrameToCross = 3;

// The frame of a cross: of the pictures drawn under it, neither a sign, a head, a card nor a whole animation, the ones whose common
// ancestor with the cross lies the fewest steps up from it, and of those the largest.
void findFrame(Cross& cross, const std::vector<inspection::Sight>& sights, size_t crossRank, size_t lowestRank) {
  int nearest = std::numeric_limits<int>::max();
  float largest = 0;
  for (size_t rank = crossRank + 1; rank < sights.size() && rank <= lowestRank; ++rank) {
    const inspection::Sight& sight = sights[rank];
    const auto& [text, picture] = sight.description;
    // An animation's box only gathers its parts, of which one may be the frame.
    const bool isAnimation = picture.find('.') == std::string::npos;
    if (picture.empty() || !text.empty() || isAnimation || isSign(picture) || isHead(picture) || isCard(picture))
      continue;
    if (sight.box.size.width < FrameToCross * cross.box.size.width ||
        sight.box.size.height < FrameToCross * cross.box.size.height) {
      continue;
    }
    int steps = 0;
    for (const Node* above = cross.node; above && !isWithin(sight.node, above); above = above->parent()) ++steps;
    const float area = sight.box.size.width * sight.box.size.height;
    if (steps < nearest || (steps == nearest && area > largest)) {
      nearest = steps;
      largest = area;
      cross.frame = sight.node;
      cross.frameName = picture;
      cross.frameBox = sight.box;
    }
  }
}

Seen look() {
  Seen seen;
  std::vector<Cover>& covers = seen.covers;
  std::unordered_map<const Node*, size_t> drawingOrder;
  if (Scene* scene = stage().scene())
    scene->walk([&](Node& node) { drawingOrder.emplace(&node, drawingOrder.size()); });
  size_t lowest = 0;
  const std::vector<inspection::Sight> touchables = inspection::touchables();
  for (const inspection::Sight& sight : touchables) {
    if (sight.node->isBarrier() && sight.box.size == stage().size()) {
      lowest = drawingOrder[sight.node];
      seen.shade = sight.node;
      break;
    }
  }
  const std::vector<inspection::Sight> sights = inspection::sights();
  seen.isCovered = std::ranges::any_of(sights, [&](const inspection::Sight& sight) {
    return drawingOrder[sight.node] >= lowest && sight.description.text.empty() &&
           !sight.description.picture.empty() && sight.box.size == stage().size();
  });
  for (const inspection::Sight& sight : sights) {
    if (sight.node->isBarrier() && sight.box.size != stage().size() && drawingOrder[sight.node] >= lowest)
      covers.push_back({sight.node, drawingOrder[sight.node], sight.box});
  }
  const auto isCovered = [&](const Node* node, const Rect& box) {
    return std::ranges::any_of(covers, [&](const Cover& cover) {
      // The owner of a pop-out, which listens for the touches that fold it.
      if (isWithin(cover.node, node)) return true;
      const Rect common = box.intersection(cover.box);
      return drawingOrder[node] < cover.order && box.size.width - common.size.width <= Slack &&
             box.size.height - common.size.height <= Slack;
    });
  };

  std::vector<Item>& found = seen.items;
  const auto keep = [&](Node* node, Kind kind, const Rect& box) {
    // A card's face inside the card, a button inside a button, count once; a button's or a card's own picture is the
    // button or the card.
    const bool isPartOfOne = std::ranges::any_of(found, [&](const Item& item) {
      const bool sameThing = item.kind == kind || (kind == Kind::Sign && (item.kind == Kind::Button || item.kind == Kind::Card));
      return sameThing && isWithin(node, item.node) && (node != item.node || kind != item.kind);
    });
    if (drawingOrder[node] >= lowest && !isPartOfOne && !isCovered(node, box)) {
      found.push_back({node, kind, nameOf(*node), box, drawingOrder[node], isInside(node, "PromptTextSprite")});
    }
  };
  for (const inspection::Sight& sight : touchables) {
    if (sight.box.size != stage().size())
      keep(sight.node, isCard(nameOf(*sight.node)) ? Kind::Card : Kind::Button, sight.box);
  }
  for (const inspection::Sight& sight : sights) {
    const auto& [text, picture] = sight.description;
    if (isHead(picture)) {
      keep(sight.node, Kind::Head, sight.box);
    } else if (isCard(picture)) {
      keep(sight.node, Kind::Card, sight.box);
    } else if (!text.empty()) {
      keep(sight.node, Kind::Text, sight.box);
    } else if (isSign(picture) || isControlPlate(sight.node, picture)) {
      keep(sight.node, Kind::Sign, sight.box);
    }
  }

  for (Item& item : found) {
    for (const Item& button : found) {
      if (button.kind == Kind::Button && &button != &item && isWithin(item.node, button.node)) item.button = &button;
    }
  }

  // The crosses that belong to a button kept above, and their frames among what is drawn above the shade.
  size_t lowestRank = sights.size();
  for (size_t rank = 0; rank < sights.size(); ++rank) {
    if (drawingOrder[sights[rank].node] < lowest) {
      lowestRank = rank;
      break;
    }
  }
  for (size_t rank = 0; rank < lowestRank; ++rank) {
    const inspection::Sight& sight = sights[rank];
    if (!isCross(sight.description.picture)) continue;
    const bool isKept = std::ranges::any_of(
        found, [&](const Item& item) { return item.kind == Kind::Button && isWithin(sight.node, item.node); });
    if (!isKept) continue;
    Cross cross{sight.node, sight.box};
    findFrame(cross, sights, rank, lowestRank);
    if (cross.frame) cross.frameOrder = drawingOrder[cross.frame];
    seen.crosses.push_back(std::move(cross));
  }
  for (size_t rank = lowestRank; rank < sights.size(); ++rank) {
    const bool isOneWithTheOneOver = std::ranges::any_of(
        OneCross, [&](const LooseCross& pair) { return isInside(sights[rank].node, pair.holder); });
    if (isCross(sights[rank].description.picture) && !isOneWithTheOneOver)
      seen.dimmedCrosses.push_back(sights[rank].box);
  }
  return seen;
}

std::string boxOf(const Rect& box) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f,%.0f %.0fx%.0f", box.center().x, box.center().y, box.size.width,
                box.size.height);
  return text;
}

// One of the two lies on a pop-out, the other under it.
bool isParted(const Item& a, const Item& b, const std::vector<Cover>& covers) {
  return std::ranges::any_of(covers, [&](const Cover& cover) {
    const auto isOn = [&](const Item& item) { return isWithin(item.node, cover.node); };
    const auto isUnder = [&](const Item& item) { return item.order < cover.order; };
    return (isOn(a) && isUnder(b)) || (isOn(b) && isUnder(a));
  });
}

bool liesOn(const Rect& inner, const Rect& outer) {
  const Rect common = inner.intersection(outer);
  return inner.size.width - common.size.width <= Slack && inner.size.height - common.size.height <= Slack;
}

// A caption laid on the sign that is its back, in one holder: a text or a picture of words on a plate, a band or a
// skin, drawn after it and wholly on it. And a button beside the picture that shows it, one wholly on the other.
constexpr int CaptionSteps = 3;
bool isCaptionOn(const Item& caption, const Item& back) {
  // A label on a button laid on a strip lies there with its button.
  if (caption.button && isCaptionOn(*caption.button, back)) return true;
  if (stepsToCommonAncestor(caption.node, back.node) > CaptionSteps) return false;
  if (caption.kind == Kind::Sign && back.kind == Kind::Button)
    return liesOn(caption.box, back.box) || liesOn(back.box, caption.box);
  if ((caption.kind != Kind::Text && caption.kind != Kind::Sign) || back.kind != Kind::Sign) return false;
  return caption.order > back.order && liesOn(caption.box, back.box);
}

// A seat's word mark (空座, 坐下, 托管中) laid on its own head, wholly on it.
bool isWordOnItsHead(const Item& word, const Item& head) {
  return word.kind == Kind::Text && head.kind == Kind::Head && stepsToCommonAncestor(word.node, head.node) <= HeadSteps &&
         liesOn(word.box, head.box);
}

// The marks of the hand are round badges on an arc round a seat's head, which is round too: two of them lie apart
// when their circles do, whatever their boxes' corners do. A mark's number stands astride its edge, in the mark's own
// holder.
constexpr int MarkNumberSteps = 1;
bool isRound(const Item& item) { return item.kind == Kind::Head || (item.kind == Kind::Sign && isArcMark(item.name)); }
bool areRoundApart(const Item& a, const Item& b) {
  if (!isRound(a) || !isRound(b) || (a.kind == Kind::Head && b.kind == Kind::Head)) return false;
  const auto radius = [](const Rect& box) { return std::min(box.size.width, box.size.height) / 2; };
  const Vec2 apart = a.box.center() - b.box.center();
  return std::hypot(apart.x, apart.y) >= radius(a.box) + radius(b.box) - Slack;
}
// The sash of a natural point lies across its own seat's head: the seat holds the sash's mark beside the head's frame.
constexpr int SashSteps = 3;
bool isSashOnItsHead(const Item& sash, const Item& head) {
  if (sash.name != SashPicture || head.kind != Kind::Head) return false;
  const Node* frame = head.node;
  while (frame && inspection::classOf(*frame) != "HeadFrame") frame = frame->parent();
  return frame && stepsToCommonAncestor(sash.node, frame) <= SashSteps;
}

// A picture turned on the window, such as that sash, covers its turned rectangle rather than the upright box round it.
// Two things meet where they overlap by more than the slack across each of the sides of either; a round one meets a
// turned one where its circle comes closer to the rectangle than its radius less the slack.
using Corners = std::array<Vec2, 4>;
Corners cornersOf(const Item& item) {
  const Transform toWorld = item.node->worldTransform();
  const Size size = item.node->size();
  return {toWorld.apply(Vec2{}), toWorld.apply(Vec2{size.width, 0}), toWorld.apply(Vec2{size.width, size.height}),
          toWorld.apply(Vec2{0, size.height})};
}
bool isTurned(const Item& item) {
  const Transform toWorld = item.node->worldTransform();
  constexpr float Upright = 1e-3f;
  return std::abs(toWorld.xAxis.y) > Upright || std::abs(toWorld.yAxis.x) > Upright;
}
Corners cornersOf(const Rect& box) {
  return {Vec2{box.left(), box.bottom()}, Vec2{box.right(), box.bottom()}, Vec2{box.right(), box.top()},
          Vec2{box.left(), box.top()}};
}
float depthAlong(const Corners& a, const Corners& b, Vec2 axis) {
  const auto span = [&](const Corners& corners) {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const Vec2& corner : corners) {
      const float along = corner.x * axis.x + corner.y * axis.y;
      low = std::min(low, along);
      high = std::max(high, along);
    }
    return std::pair{low, high};
  };
  const auto [lowA, highA] = span(a);
  const auto [lowB, highB] = span(b);
  return std::min(highA, highB) - std::max(lowA, lowB);
}
Vec2 unit(Vec2 v) {
  const float length = std::hypot(v.x, v.y);
  return length > 0 ? Vec2{v.x / length, v.y / length} : Vec2{1, 0};
}
float distanceToRectangle(Vec2 point, const Corners& corners) {
  const Vec2 across = corners[1] - corners[0];
  const Vec2 up = corners[3] - corners[0];
  const Vec2 from = point - corners[0];
  const float width = std::hypot(across.x, across.y);
  const float height = std::hypot(up.x, up.y);
  const Vec2 x = unit(across);
  const Vec2 y = unit(up);
  const float u = from.x * x.x + from.y * x.y;
  const float v = from.x * y.x + from.y * y.y;
  return std::hypot(u - std::clamp(u, 0.f, width), v - std::clamp(v, 0.f, height));
}
bool turnedMeet(const Item& a, const Item& b) {
  const Item& turned = isTurned(a) ? a : b;
  const Item& other = isTurned(a) ? b : a;
  const Corners corners = cornersOf(turned);
  if (isRound(other) && !isTurned(other)) {
    const float radius = std::min(other.box.size.width, other.box.size.height) / 2;
    return distanceToRectangle(other.box.center(), corners) < radius - Slack;
  }
  const Corners others = isTurned(other) ? cornersOf(other) : cornersOf(other.box);
  for (const Corners* sides : {&corners, &others}) {
    for (int i = 0; i < 2; ++i) {
      const Vec2 edge = (*sides)[i + 1] - (*sides)[i];
      if (depthAlong(corners, others, unit(edge)) <= Slack) return false;
    }
  }
  return true;
}

bool isNumberOfItsMark(const Item& number, const Item& mark) {
  return number.kind == Kind::Text && mark.kind == Kind::Sign && isArcMark(mark.name) && number.order > mark.order &&
         stepsToCommonAncestor(number.node, mark.node) <= MarkNumberSteps;
}

// A toast stands over the screen for a moment: over what is drawn beneath it, but for a sign, whose words would show
// round it, and under nothing.
bool isToastOver(const Item& toast, const Item& other) {
  return toast.isToast && !other.isToast && other.order < toast.order && other.kind != Kind::Sign;
}

// How far a cross's middle may stand from its frame's top-right corner, in widths of the cross: inward up to one, as a
// dialog sets it a little inside its corner, and outward up to a half, as one sets it astride the corner.
constexpr float CrossInward = 1;
constexpr float CrossOutward = 0.5F;

// Two crosses whose middles lie closer than the rule's distance, in widths of the wider one, stand side by side.
bool isBeside(const Rect& a, const Rect& b) {
  const Vec2 apart = a.center() - b.center();
  return std::hypot(apart.x, apart.y) < closing::CrossesApart * std::max(a.size.width, b.size.width);
}

void checkCrosses(const Seen& seen, std::vector<std::string>& faults) {
  for (const Cross& cross : seen.crosses) {
    const bool isLoose = std::ranges::any_of(
        LooseCrosses, [&](const LooseCross& loose) { return isInside(cross.node, loose.holder); });
    if (isLoose) continue;
    const float width = cross.box.size.width;
    const std::string where = "cross at " + boxOf(cross.box);
    if (!cross.frame) {
      faults.push_back("cross off its frame: " + where + " stands on no picture of its dialog");
      continue;
    }
    const Vec2 in(cross.frameBox.right() - cross.box.center().x, cross.frameBox.top() - cross.box.center().y);
    const auto isNear = [&](float distance) {
      return distance <= CrossInward * width + Slack && distance >= -CrossOutward * width - Slack;
    };
    if (!isNear(in.x) || !isNear(in.y)) {
      char offset[64];
      std::snprintf(offset, sizeof offset, " (%.0f in from its right, %.0f from its top)", in.x, in.y);
      faults.push_back("cross off its frame's corner: " + where + " and " + cross.frameName + " at " +
                       boxOf(cross.frameBox) + offset);
    }
  }
  for (size_t i = 0; i < seen.crosses.size(); ++i) {
    for (size_t j = i + 1; j < seen.crosses.size(); ++j) {
      const Rect& a = seen.crosses[i].box;
      const Rect& b = seen.crosses[j].box;
      if (isBeside(a, b)) faults.push_back("two crosses side by side: at " + boxOf(a) + " and " + boxOf(b));
    }
  }
  // A dimmed cross may not stand on or beside another one either: the one beneath gives way while a dialog's cross
  // stands over it.
  for (size_t i = 0; i < seen.dimmedCrosses.size(); ++i) {
    const Rect& dimmed = seen.dimmedCrosses[i];
    for (const Cross& cross : seen.crosses) {
      if (isBeside(cross.box, dimmed))
        faults.push_back("a cross beside a dimmed one: at " + boxOf(cross.box) + " and " + boxOf(dimmed));
    }
    for (size_t j = i + 1; j < seen.dimmedCrosses.size(); ++j) {
      if (isBeside(dimmed, seen.dimmedCrosses[j]))
        faults.push_back("two dimmed crosses side by side: at " + boxOf(dimmed) + " and " + boxOf(seen.dimmedCrosses[j]));
    }
  }
}

// How dark a shade is: the alpha of the window-sized colour that it, or a layer of its own, lays over what lies
// beneath.
int darknessOf(Node& shade) {
  int darkness = 0;
  const Size window = stage().size();
  shade.walk([&](Node& node) {
    const auto* layer = dynamic_cast<const ColorLayer*>(&node);
    if (layer && node.isVisible() && node.worldBounds().size == window)
      darkness = std::max(darkness, static_cast<int>(node.displayedColor().a));
  });
  return darkness;
}

// The dialogs whose shade may be lighter than the others', by their class, and why.
struct LightShade {
  const char* holder;
  const char* reason;
};
const std::vector<LightShade> LightShades = {
    {"ChatLayer", "the table's chat window leaves the table in sight beneath it, where the hand goes on"},
    {"HornLayer", "the horn page at the table is a page of the chat window, which leaves the table in sight"},
};

// A dialog, which has a cross, dims what lies beneath it as the others do, unless it covers the window itself. A shade
// that is still fading in is judged once it stands.
void checkShade(const Seen& seen, std::vector<std::string>& faults) {
  if (seen.crosses.empty() || !seen.shade || seen.isCovered || seen.shade->actionCount() > 0) return;
  const std::string holder = inspection::classOf(*seen.shade);
  if (std::ranges::any_of(LightShades, [&](const LightShade& light) { return holder == light.holder; })) return;
  const int darkness = darknessOf(*seen.shade);
  if (darkness + Slack < util::ModalLayer::Shade.a) {
    faults.push_back("shade too light: " + holder + " under the cross at " + boxOf(seen.crosses.front().box) +
                     " dims what lies beneath by " + std::to_string(darkness) + " of 255, the dialogs' shade by " +
                     std::to_string(util::ModalLayer::Shade.a));
  }
}

// What a dialog shows stands on its frame: each text, button and sign drawn after the frame in the node that holds
// both the frame and the cross has its middle within the frame's box, as a badge or a line of the dialog that hangs
// off its edge has not. A title may stand astride an edge, as the cross does astride the corner.
void checkFramed(const Seen& seen, std::vector<std::string>& faults) {
  for (const Cross& cross : seen.crosses) {
    const bool isLoose = std::ranges::any_of(
        LooseCrosses, [&](const LooseCross& loose) { return isInside(cross.node, loose.holder); });
    if (!cross.frame || isLoose) continue;
    const Node* dialog = cross.node;
    while (dialog && !isWithin(cross.frame, dialog)) dialog = dialog->parent();
    if (!dialog) continue;
    for (const Item& item : seen.items) {
      if (item.isToast || item.order < cross.frameOrder || !isWithin(item.node, dialog) || isInAList(item.node) ||
          isWithin(item.node, cross.node) || isWithin(cross.node, item.node)) {
        continue;
      }
      if (!cross.frameBox.contains(item.box.center())) {
        faults.push_back("off its frame: " + item.name + " at " + boxOf(item.box) + " past " + cross.frameName +
                         " at " + boxOf(cross.frameBox));
      }
    }
  }
}

}  // namespace

std::string describeChecked() {
  const Seen seen = look();
  std::string lines;
  for (const Item& item : seen.items) {
    lines += std::string("checked ") + KindNames[static_cast<int>(item.kind)] + ' ' + item.name + " at " +
             boxOf(item.box) + '\n';
  }
  for (const Cross& cross : seen.crosses) {
    lines += "checked cross at " + boxOf(cross.box) + " on " +
             (cross.frame ? cross.frameName + " at " + boxOf(cross.frameBox) : std::string("no frame")) + '\n';
  }
  return lines;
}

void checkOverlaps() {
  const Seen seen = look();
  const std::vector<Item>& items = seen.items;
  std::vector<std::string> faults;
  const Rect window({}, stage().size());
  for (const Item& item : items) {
    if (isInAList(item.node)) continue;
    const Rect whole = item.node->worldBounds();
    const Rect inside = whole.intersection(window);
    const bool overhangs = std::ranges::any_of(Overhangs, [&](const Overhang& overhang) {
      return item.name.find(overhang.part) != std::string::npos && isInside(item.node, overhang.holder);
    });
    if (!overhangs &&
        (whole.size.width - inside.size.width > Slack || whole.size.height - inside.size.height > Slack)) {
      faults.push_back("off the window: " + item.name + " at " + boxOf(whole));
    }
  }
  for (size_t i = 0; i < items.size(); ++i) {
    for (size_t j = i + 1; j < items.size(); ++j) {
      const Item& a = items[i];
      const Item& b = items[j];
      // A label on its own button, a pip on its own card.
      if (isWithin(a.node, b.node) || isWithin(b.node, a.node)) continue;
      // The cards of one hand, even in two rows, or of one play; the pictures of one head.
      if (a.kind == b.kind && (a.kind == Kind::Card || a.kind == Kind::Head) &&
          stepsToCommonAncestor(a.node, b.node) <= (a.kind == Kind::Card ? CardGroupSteps : HeadSteps)) {
        continue;
      }
      if (isCaptionOn(a, b) || isCaptionOn(b, a) || isToastOver(a, b) || isToastOver(b, a) || isWordOnItsHead(a, b) ||
          isWordOnItsHead(b, a) || isSashOnItsHead(a, b) || isSashOnItsHead(b, a) || isNumberOfItsMark(a, b) ||
          isNumberOfItsMark(b, a))
        continue;
      const Rect common = a.box.intersection(b.box);
      const bool meet = isTurned(a) || isTurned(b)
                            ? turnedMeet(a, b)
                            : common.size.width > Slack && common.size.height > Slack && !areRoundApart(a, b);
      if (!meet || isExcepted(a, b) || isParted(a, b, seen.covers)) continue;
      faults.push_back("overlap: " + a.name + " at " + boxOf(a.box) + " and " + b.name + " at " + boxOf(b.box));
    }
  }
  checkCrosses(seen, faults);
  checkFramed(seen, faults);
  checkShade(seen, faults);
  for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
  if (!faults.empty()) throw Failure(std::to_string(faults.size()) + " things overlap or run off the window");
}

}  // namespace drive
