/*
 * Passes an RgbImage's width, height and bytes to io::EncodeBmp24.
 */
#include "bmpfile.h"

#include "io/bmpfile.h"
#include "rgbimage.h"

std::string EncodeBmp24(const RgbImage& image) {
    return io::EncodeBmp24(image.Width(), image.Height(), image.Bytes());
}
