#pragma once

#include <vector>

#include "engine/core/Event.h"

// Every process-wide variable of the game by its name, for the runner's "state" dump. Pointers show as
// "set" or "null"; the skeleton cache as the numbers of its filled slots.
std::vector<engine::EventField> globalsSnapshot();
