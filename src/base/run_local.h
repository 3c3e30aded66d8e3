#pragma once

namespace run_local_detail {
template <class T>
inline T* instance = nullptr;
void OnEndOfRun(void (*destroy)());
}  // namespace run_local_detail

// The one T of this run of the game, made on first use. It takes the place of a static variable, so that a process
// can run several games one after another. Main thread only.
template <class T>
T& RunLocal() {
  using run_local_detail::instance;
  if (!instance<T>) {
    instance<T> = new T();
    run_local_detail::OnEndOfRun([] {
      delete instance<T>;
      instance<T> = nullptr;
    });
  }
  return *instance<T>;
}

// Destroys every RunLocal, the newest first, and unbinds every hook. The engine calls it when it is destroyed.
void EndRun();
