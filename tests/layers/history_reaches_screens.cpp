// Must not build: this layer may not see "screens/screens.h".
#include "screens/screens.h"
