#pragma once

#include "content/import.h"

// Reports the gaps that would stop a battle or a growth screen, which take these rows for granted.
void CheckPlayable(Content& content);
