/*
 * Turns template files into finished element trees, each made once and kept. Load has
 * ExpandTemplate take the parsed file from Source and resolve its includes, repeats and arguments
 * through ExpandOnce and Expand, which call each other down the tree. Only then does ApplyStyles
 * merge in the theme, so a style name may itself come from an argument or an include. Nothing is
 * erased from the maps, so the pointers handed out last as long as the library.
 */
#include "engine/templates/template_library.h"

#include <pugixml.hpp>

#include "base/files.h"
#include "base/format.h"
#include "base/log.h"
#include "base/strings.h"
#include "engine/resources.h"

namespace engine {
namespace {

constexpr std::string_view kArgumentPrefix = "arg-";
constexpr int kDeepestInclude = 16;

// Reads one XML file into elements that know their lines.
class XmlReader {
 public:
  explicit XmlReader(const std::filesystem::path& file) : name_(file.filename()), text_(ReadFile(file).value_or("")) {}

  std::optional<TemplateElement> Read() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(text_.data(), text_.size());
    if (result) return Convert(document.document_element());
    ReportFault(Format("{0}: {1}", Where(result.offset), result.description()));
    return std::nullopt;
  }

 private:
  // Offsets come in rising order.
  std::string Where(size_t offset) {
    // Counting goes on from the last offset, so the text is scanned only once. This works because
    // Convert asks for an element's line before it turns to the children.
    for (; counted_ < std::min(offset, text_.size()); ++counted_) line_ += text_[counted_] == '\n';
    return Format("{0}:{1}", name_, line_);
  }

  TemplateElement Convert(pugi::xml_node xml) {
    TemplateElement element{xml.name(), Attributes(Where(xml.offset_debug()))};
    for (const pugi::xml_attribute attribute : xml.attributes())
      element.attributes.Set(attribute.name(), attribute.value());
    // Set after the attributes, so text inside the element replaces a `text` attribute.
    if (!xml.text().empty()) element.attributes.Set("text", Trim(xml.text().get()));
    element.attributes.Compact();
    for (const pugi::xml_node child : xml.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(Convert(child));
    }
    element.children.shrink_to_fit();
    return element;
  }

  std::string name_;
  std::string text_;
  size_t counted_ = 0;
  int line_ = 1;
};

// Fills in each "$name" or "${name}". Gives nothing if one of them has no value.
std::optional<std::string> Substitute(std::string_view text,
                                      const std::map<std::string, std::string, std::less<>>& arguments) {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    const bool braced = text.starts_with('{');
    // A bare name ends at the first character that is not a small letter, a braced one at its
    // brace. With n = 2 and i = 1, "${n}0/$i." gives "20/1.". Values put in are not searched for
    // further names.
    const size_t end =
        std::min(braced ? text.find('}') : text.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), text.size());
    const auto argument = arguments.find(text.substr(braced, end - braced));
    if (argument == arguments.end()) return std::nullopt;
    result += argument->second;
    text.remove_prefix(std::min(end + braced, text.size()));
  }
  return result.append(text);
}

}  // namespace

TemplateLibrary::TemplateLibrary() {
  for (const std::filesystem::path& file : Resources::List("templates", ".xml")) {
    const auto [kept, added] = files_.try_emplace(file.stem(), file);
    if (!added) ReportFault(Format("two templates share a name: {0} and {1}", kept->second.string(), file.string()));
  }
  const std::optional<std::filesystem::path> file = Resources::Find("theme.xml");
  const std::optional<TemplateElement> theme = file ? XmlReader(*file).Read() : std::nullopt;
  if (!theme) return;
  for (const TemplateElement& style : theme->children) {
    Attributes merged;
    // Only styles that stand earlier in the theme are in `styles_` by now, so a style can build on
    // those alone. Its own values are set afterwards and win.
    AddStyles(style.attributes, merged);
    for (const Attributes::Entry& entry : style.attributes.entries()) {
      if (entry.name != "name" && entry.name != "style") merged.Set(entry.name, entry.value);
    }
    styles_[style.attributes.GetString("name")] = std::move(merged);
  }
}

const TemplateElement* TemplateLibrary::Load(std::string_view path) {
  const std::string_view name = NameIn(path);
  auto found = loaded_.find(name);
  if (found == loaded_.end()) {
    // A failure is kept as an empty optional, so later calls give null without reading the file or
    // reporting it again.
    found = loaded_.emplace(name, ExpandTemplate(name, {}, nullptr, 0)).first;
    if (found->second) ApplyStyles(*found->second);
  }
  return found->second ? &*found->second : nullptr;
}

const Attributes& TemplateLibrary::Style(std::string_view name) {
  const auto [style, missing] = styles_.try_emplace(std::string(name));
  if (missing) ReportFault(Format("the theme has no style \"{0}\"", name));
  return style->second;
}

const TemplateElement* TemplateLibrary::Source(std::string_view name, const Attributes* asker) {
  const auto file = files_.find(name);
  if (file == files_.end()) {
    const std::string message = Format("there is no template \"{0}\"", name);
    asker ? asker->Fail(message) : ReportFault(message);
    return nullptr;
  }
  auto found = sources_.find(name);
  if (found == sources_.end()) found = sources_.emplace(name, XmlReader(file->second).Read()).first;
  return found->second ? &*found->second : nullptr;
}

std::optional<TemplateElement> TemplateLibrary::ExpandTemplate(std::string_view name, Arguments arguments,
                                                               const Attributes* asker, int depth) {
  // `asker` is null only at depth 0, in the call from Load, so it can be used here. Includes may
  // be nested 16 deep; the 17th level is the fault.
  if (depth > kDeepestInclude) {
    asker->Fail("this template includes itself");
    return std::nullopt;
  }
  const TemplateElement* source = Source(NameIn(name), asker);
  if (!source) return std::nullopt;
  // The root's own arguments are the defaults.
  for (const Attributes::Entry& entry : source->attributes.entries()) {
    // try_emplace keeps what the include passed: with arg-size="5" there and arg-size="3" on this
    // root, `size` is 5.
    if (entry.name.starts_with(kArgumentPrefix))
      arguments.try_emplace(entry.name.substr(kArgumentPrefix.size()), entry.value);
  }
  return ExpandOnce(*source, arguments, depth);
}

void TemplateLibrary::Expand(const TemplateElement& source, const Arguments& arguments, int depth,
                             std::vector<TemplateElement>& out) {
  const std::optional<std::string_view> repeat = source.attributes.Find("repeat");
  // Without `repeat` the element comes once. The count may itself be an argument, and 0 or less
  // gives no elements.
  const std::optional<int> count = repeat ? ParseNumber<int>(Substitute(*repeat, arguments).value_or("")) : 1;
  if (!count) return source.attributes.FailValue("repeat");
  // A copy, so that an inner repeat hides the outer `i` and `n` only within itself. For a count of
  // 3, `i` runs 0, 1, 2 and `n` runs 1, 2, 3.
  Arguments numbered = arguments;
  for (int index = 0; index < *count; ++index) {
    if (repeat) {
      numbered["i"] = std::to_string(index);
      numbered["n"] = std::to_string(index + 1);
    }
    if (auto element = ExpandOnce(source, numbered, depth)) out.push_back(std::move(*element));
  }
}

std::optional<TemplateElement> TemplateLibrary::ExpandOnce(const TemplateElement& source, const Arguments& arguments,
                                                           int depth) {
  Attributes own(source.attributes.where());
  Arguments passed;
  for (const Attributes::Entry& entry : source.attributes.entries()) {
    const std::optional<std::string> value = Substitute(entry.value, arguments);
    // An attribute that uses an argument without a value is dropped, so its reader gets the
    // fallback. For an `arg-` attribute, the included template's default applies instead.
    if (!value || entry.name == "repeat") continue;
    if (entry.name.starts_with(kArgumentPrefix)) {
      passed[entry.name.substr(kArgumentPrefix.size())] = *value;
    } else {
      own.Set(entry.name, *value);
    }
  }

  std::optional<TemplateElement> element;
  if (source.tag == "include") {
    // The included template sees only `passed` and its own defaults, not the arguments in force
    // here. `own` is the asker, so a missing template is reported at the including element.
    element = ExpandTemplate(own.GetString("template"), std::move(passed), &own, depth + 1);
    if (!element) return std::nullopt;
    for (const Attributes::Entry& entry : own.entries()) {
      if (entry.name != "template") element->attributes.Set(entry.name, entry.value);
    }
  } else {
    element = TemplateElement{source.tag, std::move(own)};
  }
  // Children of an include come after those of the included root, and use the arguments of the
  // template they are written in.
  for (const TemplateElement& child : source.children) Expand(child, arguments, depth, element->children);
  return element;
}

void TemplateLibrary::AddStyles(const Attributes& user, Attributes& result) const {
  // The words are views into `user`, so `result` must be another object. Later styles replace the
  // values of earlier ones.
  for (const std::string_view name : user.GetWords("style")) {
    const auto style = styles_.find(name);
    if (style == styles_.end()) {
      user.Fail(Format("the theme has no style \"{0}\"", name));
      continue;
    }
    // Marked as coming from a style, so that ReportUnread passes over those an element has no use
    // for.
    for (const Attributes::Entry& entry : style->second.entries()) result.Set(entry.name, entry.value, true);
  }
}

void TemplateLibrary::ApplyStyles(TemplateElement& element) const {
  Attributes styled(element.attributes.where());
  AddStyles(element.attributes, styled);
  // The element's own values are set after the styles and so win.
  for (const Attributes::Entry& entry : element.attributes.entries()) {
    if (entry.name != "style") styled.Set(entry.name, entry.value);
  }
  styled.Compact();
  element.attributes = std::move(styled);
  for (TemplateElement& child : element.children) ApplyStyles(child);
}

}  // namespace engine
