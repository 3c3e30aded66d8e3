#pragma once

#include "content/import.h"

// Reports every attack that a fighter may play and that has no timeline, or one that never ends or lacks hits that
// the fighter waits for. Content without timelines is not checked.
void CheckTimelines(Content& content);
