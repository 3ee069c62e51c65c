#pragma once

// The app-project editor lives with its pages in project/.
#include "project/ProjectPlatform.h"
