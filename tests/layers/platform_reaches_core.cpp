// Must not build: this layer may not see "core/app.h".
#include "core/app.h"
