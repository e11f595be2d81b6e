/*
 * Checks the event bus while listeners come and go during a dispatch, the typed reading of
 * payloads, and the wrapper that ties listeners to their owner's life. Listeners write to a string
 * or a list, so the order of calls is compared as well as their number.
 */
#include <gmock/gmock.h>

#include "Engine/core/Events.h"
#include "Engine/core/Log.h"
#include "util/EventWrapper.h"

namespace engine {
namespace {

struct Card {
  int id = 0;
};
struct Seat {
  int index = 0;
};

TEST(Events, ChangesDuringADispatchDoNotDisturbIt) {
  EventBus bus;
  std::string heard;
  EventBus::Handle first, second;
  // In the first dispatch this listener removes itself and the second before the second's turn,
  // and the one it adds waits for the next dispatch. The dispatch of "B" runs at once, so "nested"
  // comes before "first"; the second dispatch then gives "third late".
  first = bus.listen("A", [&](Event*) {
    bus.remove(std::exchange(first, nullptr));
    bus.remove(second);
    bus.listen("A", [&](Event*) { heard += "late "; });
    bus.dispatch("B");
    heard += "first ";
  });
  second = bus.listen("A", [&](Event*) { heard += "second "; });
  bus.listen("A", [&](Event*) { heard += "third "; });
  bus.listen("B", [&](Event*) { heard += "nested "; });

  bus.dispatch("A");
  bus.dispatch("A");
  EXPECT_EQ(heard, "nested first third third late ");
}

// A removed listener is let go of once the dispatch is over, and letting go of it may remove and dispatch in turn.
TEST(Events, AListenerRemovedInADispatchIsLetGoOfAfterIt) {
  EventBus bus;
  std::string heard;
  EventBus::Handle other = bus.listen("B", [&](Event*) { heard += "B "; });
  struct OnRelease {
    std::function<void()> action;
    ~OnRelease() { action(); }
  };
  auto release = std::make_shared<OnRelease>();
  release->action = [&] {
    // Removed before "B" is dispatched, the other listener stays silent, so no "B " is heard.
    bus.remove(other);
    bus.dispatch("B");
    heard += "released ";
  };
  EventBus::Handle self;
  self = bus.listen("A", [&, release](Event*) {
    bus.remove(std::exchange(self, nullptr));
    // A removed listener no longer counts, even while its own call is still running.
    heard += bus.hasListener("A") ? "still heard " : "A ";
  });
  // Leaves the listener's captured copy as the last owner, so the action runs exactly when the bus
  // destroys the listener.
  release.reset();
  bus.dispatch("A");
  EXPECT_EQ(heard, "A released ");
  EXPECT_FALSE(bus.hasListener("B"));
}

TEST(Events, APayloadOfAnotherTypeIsNullAndAnError) {
  const Card card{7};
  const Event event("A", &card);
  const int errors = log::errorCount();
  EXPECT_EQ(event.payload<Card>(), &card);
  EXPECT_EQ(Event("A", nullptr).payload<Card>(), nullptr);
  EXPECT_EQ(log::errorCount(), errors);

  EXPECT_EQ(event.payload<Seat>(), nullptr);
  EXPECT_EQ(event.asInt(), 0);
  EXPECT_EQ(Event("A", 3).payload<Card>(), nullptr);
  // One error for each of the three misreadings above; asking an event without a payload for one
  // is no error.
  EXPECT_EQ(log::errorCount(), errors + 3);
}

TEST(Events, ValuesTravelTheSameByValueAndByPointer) {
  const ValueMap map{{"seat", 2}};
  const std::string text = "12";
  EXPECT_EQ(Event("A", map).value()["seat"].asInt(), 2);
  EXPECT_EQ(Event("A", &map).value()["seat"].asInt(), 2);
  EXPECT_EQ(Event("A", &text).asInt(), 12);
  EXPECT_EQ(Event("A", "12").asString(), "12");
  // A zero is a number here, not a null pointer, and so counts as a payload.
  EXPECT_TRUE(Event("A", 0).hasPayload());
}

TEST(EventWrapper, KeepsOneListenerANameAndNoneAfterItsDeath) {
  struct Owner : EventWrapper {
    explicit Owner(std::vector<int>& ids) : ids(ids) {
      addEventListener("CARD", [&ids] { ids.push_back(-1); });
      // Replaces the listener added under the same name just before, so no -1 is recorded.
      addEventListener("CARD", &Owner::onCard);
    }
    void onCard(const Card& card) { ids.push_back(card.id); }
    std::vector<int>& ids;
  };
  std::vector<int> ids;
  Card card{5};
  {
    Owner owner(ids);
    EventWrapper::dispatchEvent("CARD", &card);
    // Without a payload there is no Card to hand to onCard, and it is not called.
    EventWrapper::dispatchEvent("CARD");
  }
  EventWrapper::dispatchEvent("CARD", &card);
  EXPECT_THAT(ids, testing::ElementsAre(5));
}

}  // namespace
}  // namespace engine
