#pragma once

// The motive code that the job manager shows for a frame, from the gradation's last automatic
// adjustment: 0 none, 2 the quick adjustment with the portrait motive, 1 and 5 to 18 the motive
// that the full adjustment recognised. Anything the table does not name shows no badge.
int motiveCodeFromAutoAdjust(int performedAutoPip, int motive);
