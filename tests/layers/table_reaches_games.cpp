// Must not build: this layer may not see "games/cards/baccarat_script.h".
#include "games/cards/baccarat_script.h"
