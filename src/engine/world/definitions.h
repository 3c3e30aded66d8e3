#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/run_local.h"
#include "engine/templates/templates.h"
#include "engine/world/painter.h"

// Skins, clips, effects and maps are XML files that many nodes share.
namespace engine {

// A missing or malformed file is a fault.
std::optional<TemplateElement> ReadDefinition(const std::filesystem::path& file);
std::optional<TemplateElement> ReadDefinition(std::string_view folder, std::string_view name);
void ReportUnread(const TemplateElement& element);
// From the attributes `sprite` and `box`.
Picture ReadPicture(const Attributes& attributes);

// The T made from <T::kFolder>/<name>.xml, once in a run, or null.
template <class T>
const T* LoadDefinition(std::string_view name) {
  auto& loaded = RunLocal<std::map<std::string, std::unique_ptr<const T>, std::less<>>>();
  if (const auto known = loaded.find(name); known != loaded.end()) return known->second.get();
  std::unique_ptr<const T>& definition = loaded[std::string(name)];
  if (const std::optional<TemplateElement> root = ReadDefinition(T::kFolder, name)) {
    definition = std::make_unique<const T>(*root);
    ReportUnread(*root);
  }
  return definition.get();
}

}  // namespace engine
