// Top-level windows that take the height their word-wrapped texts need.
// Qt sizes a window by its layout's minimum size, which for a wrapped label
// is that of a short line, and never asks how high the layout must be at the
// width the window has: a text longer than the English one (German,
// Japanese) would be cut, or hidden under the widget below it. GUI thread
// only.
#pragma once

class QWidget;

// From now on keeps `window` (which has a layout) at least as high as its
// layout needs at its current width: it grows when a text, a font or the
// width asks for more, and may shrink again to that height, never below.
// The size the window was given stays its starting size whenever it is
// enough. The helper is a child of `window` and goes with it.
void followWrappedTextHeight(QWidget *window);
