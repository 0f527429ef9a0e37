#include "RecordingOpener.h"
