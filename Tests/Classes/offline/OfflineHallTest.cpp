#include "Tests/support/TableFixture.h"
#include "models/offline/OfflineModel.h"
#include "offline/OfflineScene.h"

namespace {

class OfflineHall : public TableFixture {
 protected:
  explicit OfflineHall(engine::Size size = {1024, 768}) : TableFixture(size) {}

  void open() {
    engine::stage().replaceScene(OfflineScene::createScene());
    step(2);
  }
};

TEST_F(OfflineHall, OffersTheThreeVariants) {
  open();
  EXPECT_TRUE(shows("button/btn_kdf4.png"));
  EXPECT_TRUE(shows("button/btn_dwesy.png"));
  EXPECT_TRUE(shows("button/btn_6fpgj.png"));
  EXPECT_FALSE(sees("button/btn_continue.png"));
  shot("offline_hall");
}

}  // namespace
