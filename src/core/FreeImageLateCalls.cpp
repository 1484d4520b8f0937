// The FreeImage functions the picture loader uses, defined here and passed on
// to the library, which is opened on the first call (see LateLibrary). The
// program links no FreeImage library of its own; without one, PNG and BMP
// pictures cannot be read and the rest of the program works.
#include "core/LateLibrary.h"

#include <FreeImage.h>

namespace {

LateLibrary& freeImage()
{
    // The ABI the header above describes.
    static LateLibrary library("libfreeimage.so.3");
    return library;
}

}  // namespace

QIVO_LATE_CALL_VOID(freeImage, FreeImage_Unload, (FIBITMAP* bitmap), (bitmap))

QIVO_LATE_CALL(freeImage, FIBITMAP* DLL_CALLCONV, FreeImage_LoadFromHandle, nullptr,
               (FREE_IMAGE_FORMAT format, FreeImageIO* io, fi_handle handle, int flags),
               (format, io, handle, flags))

QIVO_LATE_CALL(freeImage, FREE_IMAGE_TYPE DLL_CALLCONV, FreeImage_GetImageType, FIT_UNKNOWN,
               (FIBITMAP* bitmap), (bitmap))

QIVO_LATE_CALL(freeImage, BYTE* DLL_CALLCONV, FreeImage_GetScanLine, nullptr,
               (FIBITMAP* bitmap, int scanline), (bitmap, scanline))

QIVO_LATE_CALL(freeImage, unsigned DLL_CALLCONV, FreeImage_GetBPP, 0, (FIBITMAP* bitmap), (bitmap))

QIVO_LATE_CALL(freeImage, unsigned DLL_CALLCONV, FreeImage_GetWidth, 0, (FIBITMAP* bitmap), (bitmap))

QIVO_LATE_CALL(freeImage, unsigned DLL_CALLCONV, FreeImage_GetHeight, 0, (FIBITMAP* bitmap), (bitmap))

QIVO_LATE_CALL(freeImage, BOOL DLL_CALLCONV, FreeImage_IsTransparent, FALSE, (FIBITMAP* bitmap), (bitmap))

FIICCPROFILE* DLL_CALLCONV FreeImage_GetICCProfile(FIBITMAP* bitmap)
{
    static const auto real =
        freeImage().function<decltype(FreeImage_GetICCProfile)>("FreeImage_GetICCProfile");
    static FIICCPROFILE none{};
    return real ? real(bitmap) : &none;
}

QIVO_LATE_CALL(freeImage, FIBITMAP* DLL_CALLCONV, FreeImage_ConvertTo32Bits, nullptr, (FIBITMAP* bitmap),
               (bitmap))
