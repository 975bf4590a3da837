#pragma once

// Registers the types that travel through queued signal connections between threads, each
// under the name that signal signatures spell (blanks included: queued connections look a
// type up by that text). Every program entry and the test main call it once the application
// object exists; later calls do nothing.
void registerSharedMetaTypes();
