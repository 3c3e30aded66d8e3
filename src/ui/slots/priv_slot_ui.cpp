/*
 * Registers the slot's click actions and blanks its icon through colour alone.
 */
#include "ui/slots/priv_slot_ui.h"

#include "engine/widgets/actions.h"

REGISTER_ACTIONS(&PrivSlotBase::OnClickMainAction, &PrivSlotBase::OnClickSubAction);

void PrivSlotBase::SetVoid(bool value) { iconImage->SetColor(value ? colors::kClear : colors::kWhite); }
