#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/templates/templates.h"

namespace engine {

// Finds, parses and keeps the templates and the theme of one run.
class TemplateLibrary {
 public:
  TemplateLibrary();
  static TemplateLibrary& Current() { return RunLocal<TemplateLibrary>(); }

  // Null, and a fault, if it is missing or malformed.
  const TemplateElement* Load(std::string_view name);
  const std::map<std::string, std::filesystem::path, std::less<>>& files() const { return files_; }
  // A style of the theme. A missing one is a fault and has no attributes.
  const Attributes& Style(std::string_view name);
  static std::string_view NameIn(std::string_view path) { return path.substr(path.rfind('/') + 1); }

 private:
  using Arguments = std::map<std::string, std::string, std::less<>>;

  // The file as it is written.
  const TemplateElement* Source(std::string_view name, const Attributes* asker);
  // Appends what `source` stands for: nothing, one element, or its repeats.
  void Expand(const TemplateElement& source, const Arguments& arguments, int depth, std::vector<TemplateElement>& out);
  std::optional<TemplateElement> ExpandOnce(const TemplateElement& source, const Arguments& arguments, int depth);
  std::optional<TemplateElement> ExpandTemplate(std::string_view name, Arguments arguments, const Attributes* asker,
                                                int depth);
  void ApplyStyles(TemplateElement& element) const;
  void AddStyles(const Attributes& user, Attributes& result) const;

  std::map<std::string, std::filesystem::path, std::less<>> files_;
  std::map<std::string, Attributes, std::less<>> styles_;
  std::map<std::string, std::optional<TemplateElement>, std::less<>> sources_;
  std::map<std::string, std::optional<TemplateElement>, std::less<>> loaded_;
};

}  // namespace engine
