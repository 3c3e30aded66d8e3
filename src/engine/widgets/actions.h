#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/strings.h"
#include "engine/scene/component.h"

// Lets templates wire these public methods, as in click="OnClickUse" or click="OnClickTab 2". A method takes nothing
// or one number, enumeration, bool or string. It stands in the class's source file:
//   REGISTER_ACTIONS(&BagPopup::OnClickUse, &BagPopup::OnClickTab);
#define REGISTER_ACTIONS(...)                                            \
  [[maybe_unused]] static const bool KALVORAN_UNIQUE_NAME(__COUNTER__) = \
      engine::RegisterActions(#__VA_ARGS__, __VA_ARGS__)

namespace engine {

// Runs calls of the form "[Id.]Method [argument]", divided by ";". A method is looked for on `source` and its
// ancestors, or on the nearest node of that id; any node also has Show, Hide and Toggle. A call without an argument
// gets `value`. One that nothing answers is a fault.
void RunActions(Node& source, std::string_view calls, std::string_view value = {});
// Reports the same faults without running anything.
void CheckActions(Node& source, std::string_view calls);

struct ActionMethod {
  bool (*applies)(const Component&);
  std::function<void(Component&, std::string_view)> call;
};

// `names` is the list of methods as it was written.
bool AddActions(std::string_view names, std::vector<ActionMethod> methods);

template <class T>
T ParseActionArgument(std::string_view text) {
  if constexpr (std::is_same_v<T, bool>) {
    return text == "true";
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(ParseNumber<int>(text).value());
  } else if constexpr (std::is_arithmetic_v<T>) {
    return ParseNumber<T>(text).value();
  } else {
    return T(text);
  }
}

template <class Class, class... Argument>
ActionMethod WrapAction(auto method) {
  static_assert(sizeof...(Argument) <= 1);
  return {[](const Component& component) { return dynamic_cast<const Class*>(&component) != nullptr; },
          [method](Component& component, [[maybe_unused]] std::string_view text) {
            (dynamic_cast<Class&>(component).*method)(ParseActionArgument<std::decay_t<Argument>>(text)...);
          }};
}

template <class Class, class Result, class... Argument>
ActionMethod MakeAction(Result (Class::*method)(Argument...)) {
  return WrapAction<Class, Argument...>(method);
}

template <class Class, class Result, class... Argument>
ActionMethod MakeAction(Result (Class::*method)(Argument...) const) {
  return WrapAction<Class, Argument...>(method);
}

template <class... Methods>
bool RegisterActions(std::string_view names, Methods... methods) {
  return AddActions(names, {MakeAction(methods)...});
}

}  // namespace engine
