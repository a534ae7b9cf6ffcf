// The picture: one complete frame of the lit cone and the marker of its light.
#pragma once

// Display callback: draws the frame from nothing and presents it.
void drawScene();
