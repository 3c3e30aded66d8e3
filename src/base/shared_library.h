#pragma once

#include <string>

// A system library opened when it is first needed instead of when the program starts. Some take long to load with
// everything they depend on, and the first screen needs none of them. It stays open until the program ends.
class SharedLibrary {
 public:
  // `file` is a name for the dynamic loader to look up, such as "libcurl.so.4".
  explicit SharedLibrary(const char* file);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Points `function` at the library's function named `name`. Once one is missing, the library counts as missing.
  template <class Function>
  void Bind(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Find(name));
  }

  // Whether the library and every function bound so far were found; error() says what was not.
  bool loaded() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  void* Find(const char* name);

  void* handle_;
  std::string error_;
};
