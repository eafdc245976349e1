#pragma once

// The round's core headers for Qt code. Qt defines `slots` as a macro, and the
// shop has a member of that name, so the macro is set aside while they are read.
#pragma push_macro("slots")
#undef slots
#include "enums/game_meta_state.h"
#include "models/game_state.h"
#include "providers/game_meta_provider.h"
#include "providers/game_provider.h"
#pragma pop_macro("slots")
