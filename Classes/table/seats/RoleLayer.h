#pragma once

#include "game/rules/values/RoleVO.h"
#include "records/Card.h"
#include "records/Seat.h"
#include "ui/View.h"

class Role;

// The six seats of a table, and what the plays, statuses and ranks of a hand show at them: the fan of a play, the
// pass, cover and give marks, the status marks, the bubbles and the sound of each play. It asks the animation layer
// for the effects that cross the table. From the first hand on the local player is drawn by the seat bar, so events
// for seat 0 only sound here.
class RoleLayer : public Layer, public EventWrapper {
 public:
  static RoleLayer* create() { return build<RoleLayer>(); }
  bool init();

  void onEnter() override;
  void onExit() override;

  Role* getRole(int seat) const { return isSeat(seat) ? seats_[seat].get() : nullptr; }
  static Vec2 getSeatPosition(int seat);

  // A seat's play as a small fan of cards, its set mark at the top right when it wants the door; null without cards.
  static Node* createThumbs(const Cards& ids, bool wantDoor, int wantDoorSets);
  // The width of the fan of a play of so many cards, in a seat's units.
  static float thumbsWidth(int count);
  // The scale of the cards of a seat's play.
  static constexpr float ThumbScale = 0.5f;
  // A replayed hand: one row up to 10 cards, two from 11.
  static Node* createVideoThumbs(const Cards& ids);
  // The cards left in a hand at its end: rows of a play's fan, the first at the fan's own place and the others below
  // it, so that a long remainder stays by its seat. Shown at `ShownHandScale`, at every seat alike.
  static Node* createRemainThumbs(const Cards& ids);
  static constexpr float ShownHandScale = 0.7f;
  // How far the lower rows of a remainder of so many cards reach below its fan's box, in the fan's units.
  static float remainReach(int count);

  // Asks the animation layer for an effect between two points.
  static void dispathAnim(int type, int fromSeat, int toSeat, Vec2 from, Vec2 to, float scale);

  // The fan laid out ahead for a seat's next play, while its player thinks ("PREPARE_CARD_PLAYED"); null when there
  // is none. A play of those cards shows it as it stands.
  const Node* playLaidOut(int seat) const { return isSeat(seat) ? laidOut_[seat].fan.get() : nullptr; }

 private:
  void initRoles();
  void listen();

  void onPlayed(int seat, const Cards& ids, bool wantDoor, int wantDoorSets, bool doubleKill);
  // The fan of a play: the one laid out ahead for it, or one made now.
  Node* takeThumbs(int seat, const Cards& ids, bool wantDoor, int wantDoorSets);
  void onPassed(int seat);
  void onCovered(int seat);
  void onGived(int seat);
  void onStatusCount(Event* event);
  void onFirstPlay();
  void onMutual(Event* event);
  void pointAnim(int kind, int seat);

  RefPtr<Layer> holder_;
  PerSeat<RefPtr<Role>> seats_;
  struct LaidOut {
    Cards ids;
    bool wantDoor = false;
    int wantDoorSets = 0;
    RefPtr<Node> fan;
  };
  PerSeat<LaidOut> laidOut_;
  bool gokiOff_ = false;
};
