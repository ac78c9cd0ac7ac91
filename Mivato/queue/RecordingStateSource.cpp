#include "queue/RecordingStateSource.h"
