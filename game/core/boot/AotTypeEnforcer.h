// AotTypeEnforcer: kept in the boot scene for builds whose JSON reader must be prepared for
// the saved value types. Our reader (nlohmann-json, compiled ahead of time) needs no
// preparation, so the component has no effect.
#pragma once

#include "engine/core/Component.h"

class AotTypeEnforcer : public engine::Component {};
