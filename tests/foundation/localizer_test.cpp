/*
 * Shows the two ways a text follows the language: one set by key changes with the language at
 * once, one set through a Localizer with arguments only when its node is shown again.
 */
#include "foundation/localizer.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/widgets/text.h"
#include "foundation/localize.h"

namespace {

TEST(Localizer, KeysFollowTheLanguageAtOnceAndBoundArgumentsWhenShownAgain) {
  const Engine engine;
  Localize::SetSupportLangugaList({DeviceLanguage::English, DeviceLanguage::Korean});
  Localize::SetLanguage(DeviceLanguage::English);
  Text* label = Node::Create("label", Node::PersistentRoot())->Add<Text>();
  Text* notice = Node::Create("notice", Node::PersistentRoot())->Add<Text>();
  Localizer* localizer = notice->node()->Add<Localizer>();

  label->SetKey("ITEM:3");
  // The view points into a temporary string that is gone after this statement, so the Localizer
  // has to keep its own copy.
  localizer->SetLocalize("ERROR", 49, std::string_view(std::string("A name too long to be stored in place")));
  // A call with kNoKey leaves the earlier key and argument in force.
  localizer->SetLocalize("ERROR", Localizer::kNoKey, "ignored");
  EXPECT_EQ(label->text(), "Gold");

  Localize::SetLanguage(DeviceLanguage::Korean);
  EXPECT_EQ(label->text(), "골드");
  EXPECT_EQ(notice->text(), "A name too long to be stored in place is the new guild master.");
  notice->SetActive(false);
  notice->SetActive(true);
  EXPECT_EQ(notice->text(), "A name too long to be stored in place 님이 새 길드장이 되었습니다.");
}

}  // namespace
