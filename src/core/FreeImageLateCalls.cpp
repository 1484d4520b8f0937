// The FreeImage functions PictureLoader uses, defined here and passed on to the
// library, which is opened on the first call (see LateLibrary). The program
// links no FreeImage library of its own; without one, pictures read as
// unknown formats and the rest of the program works.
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

QIVO_LATE_CALL(freeImage, FIMEMORY* DLL_CALLCONV, FreeImage_OpenMemory, nullptr, (BYTE* data, DWORD size),
               (data, size))

QIVO_LATE_CALL_VOID(freeImage, FreeImage_CloseMemory, (FIMEMORY* stream), (stream))

QIVO_LATE_CALL(freeImage, FIBITMAP* DLL_CALLCONV, FreeImage_LoadFromMemory, nullptr,
               (FREE_IMAGE_FORMAT format, FIMEMORY* stream, int flags), (format, stream, flags))

QIVO_LATE_CALL(freeImage, long DLL_CALLCONV, FreeImage_TellMemory, -1, (FIMEMORY* stream), (stream))

QIVO_LATE_CALL(freeImage, BOOL DLL_CALLCONV, FreeImage_SeekMemory, FALSE,
               (FIMEMORY* stream, long offset, int origin), (stream, offset, origin))

QIVO_LATE_CALL(freeImage, unsigned DLL_CALLCONV, FreeImage_ReadMemory, 0,
               (void* buffer, unsigned size, unsigned count, FIMEMORY* stream), (buffer, size, count, stream))

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFileTypeFromHandle(FreeImageIO* io, fi_handle handle, int size)
{
    static const auto real =
        freeImage().function<decltype(FreeImage_GetFileTypeFromHandle)>("FreeImage_GetFileTypeFromHandle");
    return real ? real(io, handle, size) : FIF_UNKNOWN;
}

FREE_IMAGE_FORMAT DLL_CALLCONV FreeImage_GetFileTypeFromMemory(FIMEMORY* stream, int size)
{
    static const auto real =
        freeImage().function<decltype(FreeImage_GetFileTypeFromMemory)>("FreeImage_GetFileTypeFromMemory");
    return real ? real(stream, size) : FIF_UNKNOWN;
}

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
