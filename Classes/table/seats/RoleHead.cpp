/*
 * Puts a built-in face into the ring and, given a callback, covers it with an unseen button that
 * highlights when pressed.
 */
#include "table/seats/RoleHead.h"

#include "config/Faces.h"

RoleHead::RoleHead(std::function<void()> callback) {
  if (!callback) return;
  constexpr const char* Highlight = "bg/bg_select_head.png";
  add(inside(), menuItem(place(sprite(Highlight)).opacity(0), sprite(Highlight), std::move(callback))).z(1);
}

void RoleHead::setFaceId(int id) { setFace(sprite(config::getFaceFilename(id))); }
