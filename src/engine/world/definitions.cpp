/*
 * Turns XML files into trees of TemplateElement, from which definitions such as maps are built. A
 * lookup by folder and name finds the file through Resources and hands it to the overload that
 * takes a path. A file that is not found or does not parse is reported and gives nullopt.
 */
#include "engine/world/definitions.h"

#include <pugixml.hpp>

#include "base/format.h"
#include "base/log.h"
#include "engine/resources.h"

namespace engine {
namespace {

TemplateElement Convert(const pugi::xml_node& source, const std::string& file) {
  // The attributes are labelled with the file and the element's path in it, as in
  // `a.xml:/map/piece`.
  TemplateElement element{source.name(), Attributes(file + source.path()), {}};
  for (const pugi::xml_attribute& attribute : source.attributes())
    element.attributes.Set(attribute.name(), attribute.value());
  for (const pugi::xml_node& child : source.children()) element.children.push_back(Convert(child, file));
  return element;
}

}  // namespace

std::optional<TemplateElement> ReadDefinition(const std::filesystem::path& file) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_file(file.c_str());
  if (result) return Convert(document.document_element(), file.string() + ':');
  ReportFault(Format("{0}: {1}", file.string(), std::string(result.description())));
  return std::nullopt;
}

std::optional<TemplateElement> ReadDefinition(std::string_view folder, std::string_view name) {
  const std::string path = Format("{0}/{1}.xml", folder, name);
  if (const auto file = Resources::Find(path)) return ReadDefinition(*file);
  ReportFault("Missing " + path);
  return std::nullopt;
}

// Call it once the definition has been built from the element, as LoadDefinition does.
void ReportUnread(const TemplateElement& element) {
  element.attributes.ReportUnread();
  for (const TemplateElement& child : element.children) ReportUnread(child);
}

Picture ReadPicture(const Attributes& attributes) {
  std::vector<float> box = attributes.GetFloats("box");
  // Missing numbers become 0 and extra ones are dropped: `1 2` ends as 1, 2, 0, 0.
  box.resize(4);
  return {Sprite::Load(attributes.GetString("sprite")), {box[0], box[1], box[2], box[3]}};
}

}  // namespace engine
