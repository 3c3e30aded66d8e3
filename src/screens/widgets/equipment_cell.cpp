/*
 * Registers the grid cell component, whose widgets its screen fills directly.
 */
#include "screens/widgets/equipment_cell.h"

REGISTER_COMPONENT(EQUIPMENT_LIST_Script);
