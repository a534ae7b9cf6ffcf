// The view of the scene: how it is projected into the window, and how the
// arrow keys turn it.
#pragma once

// Reshape callback: fits the viewport and the perspective to the window.
void reshapeView(int width, int height);

// Special-key callback: the arrow keys turn the scene by 2 degrees.
void turnByArrowKey(int key, int x, int y);
