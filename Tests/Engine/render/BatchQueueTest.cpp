#include <gmock/gmock.h>

#include "Engine/render/BatchQueue.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Two kinds of picture, told apart by their look alone.
const BatchQueue::Material Plain{};
const BatchQueue::Material Gray{.gray = true};

BatchQueue::Extent square(float left, float bottom, float side = 10) {
  return {left, bottom, left + side, bottom + side};
}

BatchQueue::Quad quadOver(const BatchQueue::Extent& extent) {
  return {{{{extent.left, extent.bottom}, {0, 0}, colors::White},
           {{extent.right, extent.bottom}, {1, 0}, colors::White},
           {{extent.right, extent.top}, {1, 1}, colors::White},
           {{extent.left, extent.top}, {0, 1}, colors::White}}};
}

void add(BatchQueue& queue, const BatchQueue::Material& material, const BatchQueue::Extent& extent) {
  queue.add(material, 0, {}, quadOver(extent), extent);
}

// Of each batch in drawing order, its kind and how many quads it took.
std::vector<std::string> layout(const BatchQueue& queue) {
  std::vector<std::string> batches;
  for (const BatchQueue::Batch* batch : queue.batches()) {
    batches.push_back((batch->material == Gray ? "gray " : "plain ") + std::to_string(batch->quads.size()));
  }
  return batches;
}

}  // namespace

// A batch spread over twenty places apart, more than it keeps rectangles for, still knows each of them: a quad of
// another kind over any one is drawn after it, and one of its own kind over that quad after both. Quads that lie in a
// gap between the places, over nothing, join the batch of their kind, wherever it is in the queue.
TEST(BatchQueueTest, AQuadOverAnyPlaceOfAWideBatchIsDrawnAfterItAndOneInAGapJoinsItsKind) {
  for (const float over : {5.f, 305.f, 1005.f, 1505.f, 1905.f}) {
    BatchQueue queue;
    for (int i = 0; i < 20; ++i) add(queue, Plain, square(100.f * static_cast<float>(i), 0));
    add(queue, Gray, square(over, 2, 4));
    EXPECT_THAT(layout(queue), ElementsAre("plain 20", "gray 1")) << over;
    // Over the gray one: drawn after it, in a batch of its own.
    add(queue, Plain, square(over + 1, 3, 2));
    EXPECT_THAT(layout(queue), ElementsAre("plain 20", "gray 1", "plain 1")) << over;
    // In a gap, and then on that quad's own place.
    add(queue, Gray, square(over + 40, 2, 4));
    add(queue, Gray, square(over + 41, 3, 2));
    EXPECT_THAT(layout(queue), ElementsAre("plain 20", "gray 3", "plain 1")) << over;
  }
  // Beside all of them, one of another kind is drawn first, and one of the first kind then joins its batch.
  BatchQueue queue;
  for (int i = 0; i < 20; ++i) add(queue, Plain, square(100.f * static_cast<float>(i), 0));
  add(queue, Gray, square(50, 2, 4));
  add(queue, Plain, square(1001, 1, 8));
  EXPECT_THAT(layout(queue), ElementsAre("gray 1", "plain 21"));
}
