#include "engine/nav/NavSurface.h"
