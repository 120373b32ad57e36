#pragma once
// The two toolbar strips, each as a normal and a hot (mouse-over) image.
#include "bitmap.h"

BitmapList DrawToolbars();
