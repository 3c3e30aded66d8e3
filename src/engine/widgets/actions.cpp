/*
 * Turns the action strings of templates into calls on components. AddActions fills a table from
 * method names to wrappers; RunActions and CheckActions both look names up in it through
 * ForEachCall, so a check resolves them the same way as a run.
 */
#include "engine/widgets/actions.h"

#include <map>

#include "base/format.h"
#include "base/log.h"

namespace engine {
namespace {

using Action = std::function<void(std::string_view argument)>;

// Registrations run while other source files initialise their statics, so the table is built on
// first use.
std::multimap<std::string, ActionMethod, std::less<>>& Methods() {
  static std::multimap<std::string, ActionMethod, std::less<>> methods;
  return methods;
}

// Classes may share a method name, so `applies` picks the entry that fits a component. The result
// refers to that component and must not outlive it.
Action MethodOn(const Node& node, std::string_view name) {
  for (auto [entry, end] = Methods().equal_range(name); entry != end; ++entry) {
    for (const std::unique_ptr<Component>& component : node.components()) {
      if (entry->second.applies(*component)) return std::bind_front(entry->second.call, std::ref(*component));
    }
  }
  return nullptr;
}

Action ActionOn(Node& node, std::string_view name) {
  if (Action method = MethodOn(node, name)) return method;
  if (name != "Show" && name != "Hide" && name != "Toggle") return nullptr;
  // `name` is a view into the call string, which must outlive this action.
  return [&node, name](std::string_view) { node.SetActive(name == "Toggle" ? !node.active() : name == "Show"); };
}

Action FindAction(Node& source, std::string_view name) {
  const size_t dot = name.find('.');
  for (Node* scope = &source; scope; scope = scope->parent()) {
    if (dot == std::string_view::npos) {
      // Without an id only registered methods count, so a bare "Hide" does not reach the node's
      // built-in one.
      if (Action method = MethodOn(*scope, name)) return method;
    } else if (Node* target = scope->Find(name.substr(0, dot))) {
      if (Action action = ActionOn(*target, name.substr(dot + 1))) return action;
    }
  }
  ReportFault(Format("{0}: nothing answers the action \"{1}\"", source.Origin(), name));
  return nullptr;
}

template <class Visit>
void ForEachCall(Node& source, std::string_view calls, Visit visit) {
  for (std::string_view call : Split(calls, ';')) {
    call = Trim(call);
    if (call.empty()) continue;
    const std::string_view name = call.substr(0, call.find(' '));
    // Each call is looked up just before its visit, so it sees what earlier calls changed.
    // "OnClickTab 2" splits into "OnClickTab" and "2".
    if (const Action action = FindAction(source, name)) visit(action, Trim(call.substr(name.size())));
  }
}

}  // namespace

bool AddActions(std::string_view names, std::vector<ActionMethod> methods) {
  size_t index = 0;
  for (const std::string_view name : Split(names, ',')) {
    // "&BagPopup::OnClickUse" is stored as "OnClickUse". Without a colon, npos + 1 wraps to 0 and
    // the whole name stays. Names and methods pair up by position.
    Methods().emplace(Trim(name.substr(name.rfind(':') + 1)), std::move(methods[index++]));
  }
  return true;
}

void RunActions(Node& source, std::string_view calls, std::string_view value) {
  ForEachCall(source, calls,
              [&](const Action& action, std::string_view argument) { action(argument.empty() ? value : argument); });
}

void CheckActions(Node& source, std::string_view calls) {
  ForEachCall(source, calls, [](const Action&, std::string_view) {});
}

}  // namespace engine
