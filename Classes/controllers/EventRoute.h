#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "Engine/core/Events.h"

class Controller;

// One row of a controller's event table: an event's name and its handler, which is a function, a member or a lambda.
//
// The handler's parameter says how the payload is read: as a number, an enum, a flag, a text, an `engine::Value` (for a
// map) or a `const Record&`. Such a handler is not called when the payload is missing. One that wants both cases takes
// a `std::optional` of a single value, or the `engine::Event*` itself.
class EventRoute {
 public:
  template <class Owner, class... Parameter>
  EventRoute(const char* name, void (Owner::*method)(Parameter...))
      : name_(name), handler_([method](Controller* controller, engine::Event* event) {
          deliver<Parameter...>(std::bind_front(method, static_cast<Owner*>(controller)), event);
        }) {}

  template <class Lambda>
  requires std::is_class_v<Lambda> EventRoute(const char* name, Lambda lambda)
      : EventRoute(name, lambda, &Lambda::operator()) {}

  template <class... Parameter>
  EventRoute(const char* name, void (*function)(Parameter...))
      : name_(name),
        handler_([function](Controller*, engine::Event* event) { deliver<Parameter...>(function, event); }) {}

  const char* name() const { return name_; }
  void run(Controller* controller, engine::Event* event) const { handler_(controller, event); }

 private:
  template <class Lambda, class... Parameter>
  EventRoute(const char* name, Lambda lambda, void (Lambda::*)(Parameter...) const)
      : name_(name), handler_([lambda](Controller*, engine::Event* event) { deliver<Parameter...>(lambda, event); }) {}

  template <class T>
  static T convert(const engine::Value& value) {
    if constexpr (std::is_same_v<T, engine::Value>) {
      return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value.asString();
    } else if constexpr (std::is_same_v<T, bool>) {
      return value.asBool();
    } else {
      return static_cast<T>(value.asInt64());  // An int that is read as a user id keeps its sign.
    }
  }

  template <class... Parameter>
  static void deliver(const auto& handler, [[maybe_unused]] engine::Event* event) {
    if constexpr (sizeof...(Parameter) == 0) {
      handler();
    } else {
      deliverPayload<std::remove_cvref_t<Parameter>...>(handler, event);
    }
  }

  template <class Parameter>
  static void deliverPayload(const auto& handler, engine::Event* event) {
    if constexpr (std::is_same_v<Parameter, engine::Event*>) {
      handler(event);
    } else if constexpr (std::is_convertible_v<std::nullopt_t, Parameter>) {
      using Single = typename Parameter::value_type;
      handler(event->hasPayload() ? Parameter(convert<Single>(event->value())) : std::nullopt);
    } else if constexpr (std::is_convertible_v<Parameter, engine::Value>) {
      if (event->hasPayload()) handler(convert<Parameter>(event->value()));
    } else if (const Parameter* record = event->payload<Parameter>()) {
      handler(*record);
    }
  }

  const char* name_;
  std::function<void(Controller*, engine::Event*)> handler_;
};
