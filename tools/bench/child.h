// Other programs that the benchmark starts and reads.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

struct ChildOptions {
  // Settings ("NAME=value") added to this process's environment where it has none of that name.
  std::vector<std::string> defaults;
  // Settings that replace this process's.
  std::vector<std::string> overrides;
  // Otherwise its standard error is thrown away.
  bool errors_shown = false;
};

// A program whose standard output comes through a pipe. It is waited for, or killed and waited for, when this ends.
class Child {
 public:
  explicit Child(const std::vector<std::string>& arguments, const ChildOptions& options = {});
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  // Up to the end of the next line, without its newline; false at the end of the output.
  bool ReadLine(std::string& line);
  std::string ReadAll();
  // Its exit status as waitpid gives it.
  int Wait();

 private:
  pid_t id_ = 0;
  int output_ = -1;
  bool waited_ = false;
  int status_ = 0;
};

}  // namespace bench
