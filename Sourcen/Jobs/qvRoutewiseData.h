#pragma once

// The workflow wizard's choice for the source ("Routewise Data"); the indices are the
// wizard's.
struct SqvRoutewiseData
{
    bool activated = false;
    int source = 0;
    int destination = 0;
    int colorMode = 0;
};
