#include <algorithm>
#include <array>
#include <vector>

#include "Engine/core/Events.h"
#include "Engine/scene/Inspection.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/Pilot.h"

using namespace engine;

namespace drive {
namespace {

// Long enough for the other five to play a hand out.
constexpr float LongestWaitSeconds = 900;
constexpr float AnswerSeconds = 2;
constexpr int MostHints = 8;

// The buttons of a table, by what they do.
struct Buttons {
  const char* play;
  const char* hint;
  std::vector<const char*> declines;
  // Tapped as soon as they show: the cautious side of each decision, and what keeps the game going.
  std::vector<const char*> answers;
  const char* cards;  // The class of a card of the hand.
};

const Buttons Gouji{
    "button/btn_play.png",
    "button/btn_prompt.png",
    {"button/btn_pass.png", "button/btn_cover.png", "button/btn_give.png"},
    {"button/btn_cancel_take_over.png", "button/btn_revolt_no.png", "button/btn_declare_no.png",
     "button/btn_burn_no.png", "button/btn_buy_yes.png", "button/btn_want_door_no.png", "button/btn_speed_up.png"},
    "TouchCard"};
// A Dou Di Zhu seat bids nothing.
const Buttons DouDiZhu{"ddz/txt/txt_opt_play.png",
                       "ddz/txt/txt_opt_prompt.png",
                       {"ddz/txt/txt_opt_pass.png"},
                       {"ddz/txt/txt_opt_untakeover.png", "ddz/txt/txt_opt_bujiao.png", "ddz/txt/txt_opt_unplay.png"},
                       "DDZTouchCard"};
constexpr const char* GiveBack = "button/btn_tribute_back.png";

// Plays the local seat of a Gouji or a Dou Di Zhu table as a player would: by what the screen shows, and by touches.
class Player {
 public:
  explicit Player(Pilot& pilot)
      : pilot_(pilot),
        listeners_{events().listen("SHOW_GAME_RESULT", [this](Event*) { settled_ = true; }),
                   events().listen("DDZ_NTF_RESULT", [this](Event*) { settled_ = true; })} {}
  ~Player() {
    for (const EventBus::Handle& listener : listeners_) events().remove(listener);
  }

  void play(int turns) {
    while (turns > 0 && waitForQuestion()) {
      if (question_ == buttons_->play || question_ == buttons_->hint) {
        takeTurn();
        --turns;
      } else if (question_ == GiveBack) {
        returnTribute();
      } else {
        press(question_);
      }
      pilot_.waitUntil([this] { return !isOpen(); }, "the table takes no answer to " + question_, AnswerSeconds);
    }
  }

 private:
  // False when the settlement comes instead.
  bool waitForQuestion() {
    pilot_.waitUntil([this] { return settled_ || findQuestion(); }, "neither a turn nor the settlement came",
                     LongestWaitSeconds);
    return !settled_;
  }

  bool findQuestion() {
    const std::vector<inspection::Sight> sights = inspection::sights();
    const auto shows = [&](const char* picture) {
      const auto found =
          std::ranges::find(sights, picture, [](const auto& sight) { return sight.description.picture; });
      if (found == sights.end()) return false;
      question_ = picture;
      button_ = found->node->parent();
      return true;
    };
    for (const Buttons* table : {&Gouji, &DouDiZhu}) {
      buttons_ = table;
      if (std::ranges::any_of(table->answers, shows) || (table == &Gouji && shows(GiveBack)) || shows(table->play) ||
          shows(table->hint) || std::ranges::any_of(table->declines, shows)) {
        return true;
      }
    }
    return false;
  }

  // Whether the button of the question is still there; another one with the same picture is the next question.
  bool isOpen() const { return button_->isRunning() && button_->isShown(); }

  void press(const std::string& picture) {
    if (!isOpen()) return;
    if (const auto aim = inspection::aimAt(picture)) pilot_.tap(aim->point);
  }

  // A refused play starts the hints over, so each try needs one more press than the last.
  void takeTurn() {
    for (int hints = 1; hints <= MostHints && isOpen(); ++hints) {
      for (int i = 0; i < hints; ++i) press(buttons_->hint);
      press(buttons_->play);
    }
    for (const char* decline : buttons_->declines) press(decline);
    raiseEachUntilAccepted(hand(), buttons_->play);
  }

  // In a new order each time, since the receiver may hand a card back.
  void returnTribute() {
    std::vector<RefPtr<Node>> cards = hand();
    std::ranges::shuffle(cards, pilot_.chance());
    raiseEachUntilAccepted(cards, GiveBack);
  }

  void raiseEachUntilAccepted(const std::vector<RefPtr<Node>>& cards, const char* button) {
    constexpr Vec2 FreeCorner{15, 140};
    for (const Node* card : cards) {
      if (!isOpen()) return;
      pilot_.tap(card->toWorld(FreeCorner));
      press(button);
    }
  }

  // From the lowest card up.
  std::vector<RefPtr<Node>> hand() const {
    std::vector<RefPtr<Node>> cards;
    for (const inspection::Sight& sight : inspection::touchables()) {
      if (inspection::classOf(*sight.node) == buttons_->cards) cards.emplace_back(sight.node);
    }
    return cards;
  }

  Pilot& pilot_;
  std::array<EventBus::Handle, 2> listeners_;
  const Buttons* buttons_ = &Gouji;
  bool settled_ = false;
  std::string question_;
  RefPtr<Node> button_;
};

}  // namespace

void play(Pilot& pilot, int turns) { Player(pilot).play(turns); }

}  // namespace drive
