#pragma once

#include "content/import.h"

// Adds to `content.problems` whatever the game's readers could trip over: dangling references, gaps, repeated keys.
void CheckContent(Content& content);
