#pragma once

// The orderly end of the shared resources: stops the worker thread and
// closes the bus link, the serial link and both tool-database connections.
// Runs while the application object still lives.
void closeSharedResources();
