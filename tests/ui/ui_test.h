#pragma once

#include <gtest/gtest.h>

#include "base/paths.h"

#include "drive/driver.h"
#include "ui/popups/popup_manager.h"

// An empty scene with a popup canvas and the popup manager, and the templates of tests/ui/content.
class UiTest : public testing::Test {
 protected:
  UiTest() {
    canvas->Add<Canvas>();
    PopupUIManager::Instance();
  }

  drive::Driver driver{{.bare = true, .extra_content = SourceDirectory() / "tests/ui/content"}};
  Node* canvas = Node::Create("Canvas_Camera_Type");
};
