#include <algorithm>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <vector>

#include "Engine/scene/Inspection.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/Failure.h"

using namespace engine;

namespace drive {
namespace {

// Boxes may touch, or overlap by less than this, in points of the window.
constexpr float Slack = 3;

// What a player reads or aims at: a text, a button, a head or a card.
enum class Kind { Text, Button, Head, Card };

struct Item {
  Node* node = nullptr;
  Kind kind = Kind::Text;
  std::string name;
  Rect box;          // Of the window, after clipping.
  size_t order = 0;  // Of drawing.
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

bool isHead(const std::string& picture) { return picture.starts_with("face/") || picture == "bg/head_default.png"; }
bool isCard(const std::string& picture) { return picture == "card/card_blank.png" || picture == "ddz_card_blank.png"; }

// A list cuts what scrolls out of it, and a toast stands over the screen for a moment.
bool isInside(const Node* node, const char* className) {
  for (const Node* above = node; above; above = above->parent()) {
    if (inspection::classOf(*above) == className) return true;
  }
  return false;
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

// The things above the topmost shade, as a player sees them: a dialog hides what lies under its shade, a pop-out what
// lies under its box.
std::vector<Item> items(std::vector<Cover>& covers) {
  std::unordered_map<const Node*, size_t> drawingOrder;
  if (Scene* scene = stage().scene())
    scene->walk([&](Node& node) { drawingOrder.emplace(&node, drawingOrder.size()); });
  size_t lowest = 0;
  const std::vector<inspection::Sight> touchables = inspection::touchables();
  for (const inspection::Sight& sight : touchables) {
    if (sight.node->isBarrier() && sight.box.size == stage().size()) {
      lowest = drawingOrder[sight.node];
      break;
    }
  }
  for (const inspection::Sight& sight : inspection::sights()) {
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

  std::vector<Item> found;
  const auto keep = [&](Node* node, Kind kind, const Rect& box) {
    // A card's face inside the card, a button inside a button, count once.
    const bool isPartOfOne = std::ranges::any_of(
        found, [&](const Item& item) { return item.kind == kind && isWithin(node, item.node) && node != item.node; });
    if (drawingOrder[node] >= lowest && !isPartOfOne && !isInside(node, "PromptTextSprite") && !isCovered(node, box)) {
      found.push_back({node, kind, nameOf(*node), box, drawingOrder[node]});
    }
  };
  for (const inspection::Sight& sight : touchables) {
    if (sight.box.size != stage().size())
      keep(sight.node, isCard(nameOf(*sight.node)) ? Kind::Card : Kind::Button, sight.box);
  }
  for (const inspection::Sight& sight : inspection::sights()) {
    const auto& [text, picture] = sight.description;
    if (isHead(picture)) {
      keep(sight.node, Kind::Head, sight.box);
    } else if (isCard(picture)) {
      keep(sight.node, Kind::Card, sight.box);
    } else if (!text.empty()) {
      keep(sight.node, Kind::Text, sight.box);
    }
  }
  return found;
}

std::string boxOf(const Rect& box) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f,%.0f %.0fx%.0f", box.center().x, box.center().y, box.size.width,
                box.size.height);
  return text;
}

}  // namespace

// One of the two lies on a pop-out, the other under it.
bool isParted(const Item& a, const Item& b, const std::vector<Cover>& covers) {
  return std::ranges::any_of(covers, [&](const Cover& cover) {
    const auto isOn = [&](const Item& item) { return isWithin(item.node, cover.node); };
    const auto isUnder = [&](const Item& item) { return item.order < cover.order; };
    return (isOn(a) && isUnder(b)) || (isOn(b) && isUnder(a));
  });
}

void checkOverlaps() {
  std::vector<Cover> covers;
  const std::vector<Item> seen = items(covers);
  std::vector<std::string> faults;
  const Rect window({}, stage().size());
  for (const Item& item : seen) {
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
  for (size_t i = 0; i < seen.size(); ++i) {
    for (size_t j = i + 1; j < seen.size(); ++j) {
      const Item& a = seen[i];
      const Item& b = seen[j];
      // A label on its own button, a pip on its own card.
      if (isWithin(a.node, b.node) || isWithin(b.node, a.node)) continue;
      // The cards of one hand, even in two rows, or of one play; the pictures of one head.
      if (a.kind == b.kind && (a.kind == Kind::Card || a.kind == Kind::Head) &&
          stepsToCommonAncestor(a.node, b.node) <= (a.kind == Kind::Card ? CardGroupSteps : HeadSteps)) {
        continue;
      }
      const Rect common = a.box.intersection(b.box);
      if (common.size.width <= Slack || common.size.height <= Slack || isExcepted(a, b) || isParted(a, b, covers))
        continue;
      faults.push_back("overlap: " + a.name + " at " + boxOf(a.box) + " and " + b.name + " at " + boxOf(b.box));
    }
  }
  for (const std::string& fault : faults) std::printf("%s\n", fault.c_str());
  if (!faults.empty()) throw Failure(std::to_string(faults.size()) + " things overlap or run off the window");
}

}  // namespace drive
