#pragma once

// Hands the scanning window its makers of the support request and the update dialog; the program
// calls it at start.
void registerOnlineDialogs();
