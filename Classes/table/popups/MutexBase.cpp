/*
 * Listens for "SHOW_MUTEX" only between onEnter() and onExit(), and answers an id other than its
 * own by dispatching "CLEAR_GAME_DIASIGN", not by removing itself; a null "nid" is ignored.
 */
#include "table/popups/MutexBase.h"

MutexBase* MutexBase::create(int mutexId) {
  MutexBase* popUp = make<MutexBase>();
  return popUp->init(mutexId) ? popUp : nullptr;
}

bool MutexBase::init(int mutexId) {
  mutexId_ = mutexId;
  return true;
}

void MutexBase::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_MUTEX", &MutexBase::onShowMutex);
}

void MutexBase::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void MutexBase::onShowMutex(Event* event) {
  const Value& id = event->value()["nid"];
  if (!id.isNull() && id.asInt() != mutexId_) dispatchEvent("CLEAR_GAME_DIASIGN");
}
