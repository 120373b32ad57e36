#pragma once
// The large pictures: the splash (also shown in the about box) and the welcome picture of the
// first-start dialog. Both show an invented coast with a flight plan and aircraft over it.
#include "bitmap.h"

BitmapList DrawPictures();
