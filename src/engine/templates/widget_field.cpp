/*
 * Fills a component's declared fields from the node tree. Each field queues itself with its owner
 * on construction, and Bind later searches by id and reports a fault if a required one is missing.
 */
#include "engine/templates/widget_field.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace engine {

WidgetField::WidgetField(Component* owner, const char* id, Search search) : id_(id), search_(search) {
  owner->unbound_widgets_.push_back(this);
}

void WidgetField::Bind(const Component& owner) {
  // A node with the right id but without the declared type counts as no match, so the search goes
  // on past it.
  const auto take = [this, id = std::string_view(id_)](const Node& node) { return node.name() == id && Take(node); };
  bool found = false;
  if (search_ == Search::kAll) {
    for (const Node* node : owner.node()->Subtree()) found |= take(*node);
  } else {
    for (const Node* scope = owner.node(); scope && !found; scope = scope->parent()) {
      found = scope->FindNearest(take) != nullptr;
      // Only kOutwards climbs to the parents; the other two stop after the component's own
      // subtree.
      if (search_ != Search::kOutwards) break;
    }
  }
  if (!found && search_ != Search::kOptional) {
    ReportFault(Format("{0}: {1} finds no widget \"{2}\" of the type it declares", owner.node()->Origin(),
                       owner.Describe(), id_));
  }
}

}  // namespace engine
