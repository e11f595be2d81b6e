#include <algorithm>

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

constexpr const char* Play = "button/btn_play.png";
constexpr const char* Hint = "button/btn_prompt.png";
constexpr const char* GiveBack = "button/btn_tribute_back.png";
constexpr std::array Declines{"button/btn_pass.png", "button/btn_cover.png", "button/btn_give.png"};
// Tapped as soon as they show: the cautious side of each decision, and what keeps the game going.
constexpr std::array Answers{"button/btn_cancel_take_over.png", "button/btn_revolt_no.png",
                             "button/btn_declare_no.png",       "button/btn_burn_no.png",
                             "button/btn_buy_yes.png",          "button/btn_want_door_no.png",
                             "button/btn_speed_up.png"};

// Plays the local seat of a Gouji table as a player would: by what the screen shows, and by touches.
class Player {
 public:
  explicit Player(Pilot& pilot)
      : pilot_(pilot), listener_(events().listen("SHOW_GAME_RESULT", [this](Event*) { settled_ = true; })) {}
  ~Player() { events().remove(listener_); }

  void play(int turns) {
    while (turns > 0 && waitForQuestion()) {
      if (question_ == Play || question_ == Hint) {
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
    return std::ranges::any_of(Answers, shows) || shows(GiveBack) || shows(Play) || shows(Hint) ||
           std::ranges::any_of(Declines, shows);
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
      for (int i = 0; i < hints; ++i) press(Hint);
      press(Play);
    }
    for (const char* decline : Declines) press(decline);
    raiseEachUntilAccepted(hand(), Play);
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
  static std::vector<RefPtr<Node>> hand() {
    std::vector<RefPtr<Node>> cards;
    for (const inspection::Sight& sight : inspection::touchables()) {
      if (inspection::classOf(*sight.node) == "TouchCard") cards.emplace_back(sight.node);
    }
    return cards;
  }

  Pilot& pilot_;
  EventBus::Handle listener_;
  bool settled_ = false;
  std::string question_;
  RefPtr<Node> button_;
};

}  // namespace

void play(Pilot& pilot, int turns) { Player(pilot).play(turns); }

}  // namespace drive
