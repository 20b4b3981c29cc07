// Must not build: this layer may not see "lobby/menu_script.h".
#include "lobby/menu_script.h"
