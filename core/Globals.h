#pragma once

// The application-wide objects with the complete types of the bus link, the
// IR learner's serial link and the database connections: what code above
// core/ includes. The rooms inside core/ include core/base/Globals.h and the
// headers of the types they use.

#include "core/base/Globals.h"
#include "core/bus/BroadcastSocket.h"
#include "core/services/SerialPort.h"
#include "database/CppSQLite3DB.h"
