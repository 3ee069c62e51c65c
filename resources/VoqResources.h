#pragma once

// Registers the compiled-in pictures, sounds, translations and databases.
// Safe to call more than once.
void initVoqResources();
