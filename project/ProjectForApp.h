#pragma once

// Prepares the app-project folder ("project" beside the application) at
// start-up.
void preInitProjectForApp();
