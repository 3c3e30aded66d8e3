// A panel of the development scene that tries a name against the client's own rules.
#include "boot/popups/nickname_checker.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/widgets.h"
#include "foundation/debug.h"

namespace {

class NickNameTest : public Component {
 public:
  // Logs what the rules make of the field's text.
  void OnClickCheck() const {
    Debug::LogFormat("{0}: {1}", inputField->text(),
                     static_cast<int>(NickNameChecker::CheckNickName(inputField->text())));
  }

 private:
  WIDGET(TextInput, inputField);
};

}  // namespace

REGISTER_COMPONENT(NickNameTest);
REGISTER_ACTIONS(&NickNameTest::OnClickCheck);
