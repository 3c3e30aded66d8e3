/*
 * Instantiates each template that no other template includes, once in English and once in Korean,
 * and expects the driver to have recorded no faults.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "base/files.h"
#include "drive/driver.h"
#include "engine/resources.h"
#include "engine/templates/templates.h"
#include "ui/template_parts.h"

namespace {

class EveryTemplate : public testing::TestWithParam<DeviceLanguage> {};

// The instances stay hidden, so none of them needs a running game.
TEST_P(EveryTemplate, FindsItsWidgetsTextsAndSprites) {
  drive::Driver driver({.language = GetParam(), .bare = true});
  const std::set<std::string> included = IncludedTemplates();
  Node* hidden = Node::Create("Hidden");
  hidden->SetActive(false);
  // Guards against an empty or wrong list of names, with which the loop would pass without
  // checking anything.
  ASSERT_THAT(TemplateNames(), testing::Contains("Notice_Popup_UI"));
  for (const std::string& name : TemplateNames()) {
    if (included.contains(name)) continue;
    Instantiate(name, hidden);
    // The result is dropped: reading each text is enough to bring out a fault in it.
    for (const Text* text : hidden->GetAllBelow<Text>()) text->text();
    EXPECT_THAT(driver.TakeFaults(), testing::IsEmpty()) << name;
    // Clears the parent so that the next name is checked on its own.
    hidden->DestroyChildren();
    driver.Step();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryTemplate, testing::Values(DeviceLanguage::English, DeviceLanguage::Korean),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
