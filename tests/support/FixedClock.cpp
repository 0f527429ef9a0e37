#include "FixedClock.h"
