#pragma once
// The small image strips of the dialogs, flattened onto white, their transparent colour: the
// folder browser's node icons (17 x 16 cells) and the property list's fold and check glyphs
// (16 x 16 cells). Cell order is the one src/gui/app/bitmaps.h names.
#include "bitmap.h"

BitmapList DrawSmallStrips();
