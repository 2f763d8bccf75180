#include "game/core/boot/AotTypeEnforcer.h"
