/*
 * Declares the layer that owns the three seats and turns the table's events into what they show
 * and sound.
 */
#pragma once

#include <vector>

#include "DDZ/DDZRecords.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

class DDZRole;

// The three seats, and the sound and sight of what they play: card rows, passes, calls, voices and effects.
class DDZRoleLayer : public engine::Layer, public EventWrapper {
 public:
  static DDZRoleLayer* create() { return engine::create<DDZRoleLayer>(); }
  void init();
  void onEnter() override;
  void onExit() override;

  void initRoles();
  // Gives -1 for id 0 or an id that sits at no seat.
  int getSearIdByUserId(uint64_t userId) const;
  void onUpdateRemainNum(uint64_t userId);
  engine::Node* createShowCard(int seat, const Cards& cards) const;
  void onPlay(uint64_t userId, int seat, const Cards& cards, bool sound);
  void onPrePlay(const DDZCARDS& cards);
  void onPassed(int seat, bool sound);
  void onJDZ(const DDZJDZMULTIPLE& call);
  // This and onPlayEffect touch no seat: they work from their arguments alone.
  static void onPlayVoice(int pattern, int count, int value, int remain);
  static void onPlayEffect(int pattern, int count, int value, int remain);

  DDZRole* role(int seat) const;

 private:
  // Filled once by initRoles and indexed by screen seat.
  std::vector<engine::RefPtr<DDZRole>> roles_;
};
