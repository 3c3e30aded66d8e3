// The four typed lists. A screen derives a class from one, registers it and names it on a <scroll>:
//
//   <scroll id="mailScroll" component="MailScroll" padding="8" gap="12">
//     <include template="MailSlot" id="slotTemplate"/>
//   </scroll>
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/numbers.h"
#include "engine/templates/attributes.h"
#include "ui/lists/recycling_list.h"
#include "ui/slots/button_slots.h"

namespace mirel {

// A list of entries of type T, shown by slots of class `Slot`.
template <class T, class Slot>
class EntryList : public RecyclingList {
 public:
  // These keep the view where it is.
  void InitData(std::vector<T> entries = {}) {
    datas = std::move(entries);
    OnFilled();
  }
  virtual void AddData(T entry) {
    datas.push_back(std::move(entry));
    InitView();
  }
  // Removes the first equal entry.
  void RemoveData(const T& entry) {
    const auto found = std::find(datas.begin(), datas.end(), entry);
    if (found != datas.end()) datas.erase(found);
    InitView();
  }

  // Calls `wire` on every slot of the pool, and on those that join it later. `Derived` is the template's slot class.
  template <class Derived = Slot>
  void WireSlots(std::function<void(std::type_identity_t<Derived>&)> wire) {
    WireLaterSlots<Derived>(std::move(wire));
    for (Slot* slot : slots) wire_(*slot);
  }
  // The same for the slots that the pool gains from now on.
  template <class Derived = Slot>
  void WireLaterSlots(std::function<void(std::type_identity_t<Derived>&)> wire) {
    wire_ = [wire](Slot& slot) { wire(dynamic_cast<Derived&>(slot)); };
  }

  // The list's own copy. Whoever changes it in place calls `InitView`.
  std::vector<T> datas;
  // The pool, hidden slots included, in no particular order.
  std::vector<Ref<Slot>> slots;

 protected:
  using RecyclingList::RecyclingList;

  // Binds a slot to an entry that exists.
  virtual void UpdateSlotIdx(Slot& slot, int idx) { slot.Initialize(datas[idx], idx); }
  virtual void OnFilled() { InitView(); }

 private:
  int Count() const final { return CountOf(datas); }
  void BindSlot(SlotBase& slot, int idx) final { UpdateSlotIdx(static_cast<Slot&>(slot), idx); }
  SlotBase* AdoptSlot(Node& copy) final {
    Slot& slot = *slots.emplace_back(copy.Get<Slot>());
    if (wire_) wire_(slot);
    return &slot;
  }

  std::function<void(Slot&)> wire_;
};

// One column whose slots all report to the same callbacks.
template <class T>
class InfiniteScroll : public EntryList<T, ScrollButtonSlot<T>> {
 public:
  using Action = typename ScrollButtonSlot<T>::Action;

  InfiniteScroll() : EntryList<T, ScrollButtonSlot<T>>(RecyclingList::Shape::Column) {}

  // One callback for each send button, or one for the first.
  void SetAction(std::vector<Action> actions) {
    this->WireSlots([actions](ScrollButtonSlot<T>& slot) { slot.SetAction(actions); });
  }
  // The slots of the pool wire their first button alone; those made later take it as a list of one.
  void SetAction(Action action) {
    for (ScrollButtonSlot<T>* slot : this->slots) {
      if (slot) slot->SetAction(action);
    }
    this->WireLaterSlots(
        [actions = std::vector<Action>(1, std::move(action))](ScrollButtonSlot<T>& slot) { slot.SetAction(actions); });
  }
};

// One column. A jump to an entry brings its top edge to the window's.
template <class T>
class InfiniteVerticalScroll : public EntryList<T, ScrollSlot<T>> {
 public:
  InfiniteVerticalScroll() : InfiniteVerticalScroll(RecyclingList::Shape::Column) { this->index_meets_edge_ = true; }

  using EntryList<T, ScrollSlot<T>>::InitData;
  // Starts at that entry.
  void InitData(std::vector<T> entries, int idx) {
    this->datas = std::move(entries);
    this->ScrollIndex(idx);
  }

 protected:
  explicit InfiniteVerticalScroll(RecyclingList::Shape shape) : EntryList<T, ScrollSlot<T>>(shape) {
    this->fit_counts_gap_ = true;
  }
};

// The same column of `Slot`s, whose buttons report the key of their slot to one callback.
template <class T, class Slot>
class KeyedVerticalScroll : public InfiniteVerticalScroll<T> {
 public:
  using Action = typename Slot::Action;

  void SetAction(Action action) {
    this->template WireSlots<Slot>([action](Slot& slot) { slot.SetAction(action); });
  }
};

// Rows of `columns` slots.
template <class T>
class InfiniteGridScroll : public InfiniteVerticalScroll<T> {
 public:
  InfiniteGridScroll() : InfiniteVerticalScroll<T>(RecyclingList::Shape::Grid) {}
};

// One row, on a <scroll direction="horizontal">. With scroll-if-needed="true" it leaves drags to what lies around it
// for as long as its entries fit, counted by their widths alone: as many entries as whole slots fit the window do not
// scroll, even where their gaps and padding run past its edge.
template <class T>
class InfiniteHorizontalScroll : public EntryList<T, ScrollSlot<T>> {
 public:
  InfiniteHorizontalScroll() : EntryList<T, ScrollSlot<T>>(RecyclingList::Shape::Row) {}

  void Configure(const Attributes& attributes) override { isEnable = attributes.GetBool("scroll-if-needed"); }

  using EntryList<T, ScrollSlot<T>>::InitData;
  // Without `init` it returns to the left end.
  void InitData(std::vector<T> entries, bool init) {
    InitData(std::move(entries));
    if (!init) ScrollLeft();
  }
  void ScrollLeft() { this->ScrollTop(); }
  void ScrollRight() { this->ScrollBottom(); }

 private:
  void OnFilled() override {
    this->InitView();
    if (isEnable) this->Scroll()->SetEnabled(CountOf(this->datas) > this->FittingLines());
  }

  bool isEnable = false;
};

}  // namespace mirel
