#pragma once

// The multiplexed-reply rule is shared by several page families.
#include "core/records/MuxReply.h"
