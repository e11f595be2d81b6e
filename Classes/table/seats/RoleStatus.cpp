/*
 * Turns a kind and a value into a badge of up to three layers: circle, symbol and number. Each
 * update with a value other than 0 empties the holder and builds the layers anew from the look
 * table, while 0 only hides the mark. A number side set later therefore shows at the next such
 * update.
 */
#include "table/seats/RoleStatus.h"

#include "records/Unset.h"

namespace {

struct Look {
  const char* circle;
  const char* symbol;
  bool grayNumber = false;
};

// A null picture means that layer is left out. Only Declare looks at the value: Unset gives the
// gray badge, other values the red one. A kind without a case, such as NotDeclared, gets neither
// circle nor symbol.
Look lookOf(int kind, int value) {
  switch (kind) {
    case RoleStatus::Point: return {"bg/bg_red_circle.png", "status/sta_point.png"};
    case RoleStatus::PointRefused: return {"bg/bg_gray_circle.png", "status/sta_pointed.png", true};
    case RoleStatus::DegreePoint: return {"bg/bg_degree_point.png", nullptr};
    case RoleStatus::Burn: return {"bg/bg_red_circle.png", "status/sta_burn.png"};
    case RoleStatus::Burned: return {"bg/bg_gray_circle.png", "status/sta_burned.png", true};
    case RoleStatus::Stifle: return {"bg/bg_red_circle.png", "status/sta_stifle.png"};
    case RoleStatus::Stifled: return {"bg/bg_gray_circle.png", "status/sta_stifled.png"};
    case RoleStatus::Declare:
      if (value == Unset) return {"bg/bg_gray_circle.png", "status/sta_declared.png"};
      return {"bg/bg_red_circle.png", "status/sta_declare.png"};
    case RoleStatus::Revolt: return {nullptr, "status/sta_revolt.png"};
    case RoleStatus::Door: return {nullptr, "status/sta_door.png"};
    case RoleStatus::NaturalPoint: return {nullptr, "status/sta_natural_point.png"};
    default: return {nullptr, nullptr};
  }
}

}  // namespace

RoleStatus* RoleStatus::create(int kind) {
  RoleStatus* mark = make<RoleStatus>(kind);
  // Colour cascades through both the mark and its holder, so a tint set on the mark reaches the
  // pictures.
  mark->setCascadesColor(true);
  mark->holder_ = add(mark, make<Sprite>());
  mark->holder_->setCascadesColor(true);
  mark->updateView();
  mark->setVisible(false);
  return mark;
}

void RoleStatus::updateData(int value) {
  value_ = value;
  if (value != 0) updateView();
  setVisible(value != 0);
}

void RoleStatus::updateData(int kind, int value) {
  // The kind is set first, so that the redraw already uses the new look.
  kind_ = kind;
  updateData(value);
}

void RoleStatus::updateView() {
  holder_->removeAllChildren();
  const Look look = lookOf(kind_, value_);
  if (look.circle) add(holder_, sprite(look.circle));
  if (look.symbol) add(holder_, sprite(look.symbol));

  if (!showsNumber()) return;
  const char* digits = kind_ == DegreePoint ? "num/num_blue_stroke.png" : "num/num_red_stroke.png";
  add(holder_, atlasLabel(str_format("%d", value_), digits, {16, 24}))
      .anchor(numberSide_ > 0 ? anchors::Left : anchors::Right)
      .at(10.0f * static_cast<float>(numberSide_), -6)
      .gray(look.grayNumber);
}
