#include "Tests/support/TableFixture.h"

#include "Engine/animation/ArmatureLibrary.h"
#include "Engine/scene/SpriteFrame.h"

TableFixture::TableFixture(engine::Size size) : ViewFixture(size) {
  for (const std::string sheet :
       {"card/card", "anim/spark_red", "anim/fire", "anim/burn_circle", "anim/snow", "anim/pail", "anim/water_down",
        "anim/ice_break", "anim/effect", "anim/cardnum/cardnum"}) {
    engine::sheets().load(sheet + ".plist");
  }
  for (const std::string name : {"anim/anim_shaopai_game", "anim/anim_fireLose", "anim/anim_djs", "anim/surprise"}) {
    engine::armatures().load({name + ".png", name + ".plist", name + ".json"});
  }
  // The expressions that players throw at each other.
  for (const std::string name : {"thumb1", "bomb2", "slipper", "rose", "chook", "knife"}) {
    engine::armatures().load({"intexp/" + name + ".png", "intexp/" + name + ".plist", "intexp/" + name + ".xml"});
  }
}
