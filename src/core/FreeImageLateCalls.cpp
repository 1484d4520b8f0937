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

void DLL_CALLCONV FreeImage_Unload(FIBITMAP* bitmap)
{
    static const auto real = freeImage().function<decltype(FreeImage_Unload)>("FreeImage_Unload");
    if (real)
        real(bitmap);
}

FIBITMAP* DLL_CALLCONV FreeImage_LoadFromHandle(FREE_IMAGE_FORMAT format, FreeImageIO* io, fi_handle handle, int flags)
{
    static const auto real = freeImage().function<decltype(FreeImage_LoadFromHandle)>("FreeImage_LoadFromHandle");
    return real ? real(format, io, handle, flags) : nullptr;
}

FIMEMORY* DLL_CALLCONV FreeImage_OpenMemory(BYTE* data, DWORD size)
{
    static const auto real = freeImage().function<decltype(FreeImage_OpenMemory)>("FreeImage_OpenMemory");
    return real ? real(data, size) : nullptr;
}

void DLL_CALLCONV FreeImage_CloseMemory(FIMEMORY* stream)
{
    static const auto real = freeImage().function<decltype(FreeImage_CloseMemory)>("FreeImage_CloseMemory");
    if (real)
        real(stream);
}

FIBITMAP* DLL_CALLCONV FreeImage_LoadFromMemory(FREE_IMAGE_FORMAT format, FIMEMORY* stream, int flags)
{
    static const auto real = freeImage().function<decltype(FreeImage_LoadFromMemory)>("FreeImage_LoadFromMemory");
    return real ? real(format, stream, flags) : nullptr;
}

long DLL_CALLCONV FreeImage_TellMemory(FIMEMORY* stream)
{
    static const auto real = freeImage().function<decltype(FreeImage_TellMemory)>("FreeImage_TellMemory");
    return real ? real(stream) : -1;
}

BOOL DLL_CALLCONV FreeImage_SeekMemory(FIMEMORY* stream, long offset, int origin)
{
    static const auto real = freeImage().function<decltype(FreeImage_SeekMemory)>("FreeImage_SeekMemory");
    return real ? real(stream, offset, origin) : FALSE;
}

unsigned DLL_CALLCONV FreeImage_ReadMemory(void* buffer, unsigned size, unsigned count, FIMEMORY* stream)
{
    static const auto real = freeImage().function<decltype(FreeImage_ReadMemory)>("FreeImage_ReadMemory");
    return real ? real(buffer, size, count, stream) : 0;
}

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

FREE_IMAGE_TYPE DLL_CALLCONV FreeImage_GetImageType(FIBITMAP* bitmap)
{
    static const auto real = freeImage().function<decltype(FreeImage_GetImageType)>("FreeImage_GetImageType");
    return real ? real(bitmap) : FIT_UNKNOWN;
}

BYTE* DLL_CALLCONV FreeImage_GetScanLine(FIBITMAP* bitmap, int scanline)
{
    static const auto real = freeImage().function<decltype(FreeImage_GetScanLine)>("FreeImage_GetScanLine");
    return real ? real(bitmap, scanline) : nullptr;
}

unsigned DLL_CALLCONV FreeImage_GetBPP(FIBITMAP* bitmap)
{
    static const auto real = freeImage().function<decltype(FreeImage_GetBPP)>("FreeImage_GetBPP");
    return real ? real(bitmap) : 0;
}

unsigned DLL_CALLCONV FreeImage_GetWidth(FIBITMAP* bitmap)
{
    static const auto real = freeImage().function<decltype(FreeImage_GetWidth)>("FreeImage_GetWidth");
    return real ? real(bitmap) : 0;
}

unsigned DLL_CALLCONV FreeImage_GetHeight(FIBITMAP* bitmap)
{
    static const auto real = freeImage().function<decltype(FreeImage_GetHeight)>("FreeImage_GetHeight");
    return real ? real(bitmap) : 0;
}

BOOL DLL_CALLCONV FreeImage_IsTransparent(FIBITMAP* bitmap)
{
    static const auto real = freeImage().function<decltype(FreeImage_IsTransparent)>("FreeImage_IsTransparent");
    return real ? real(bitmap) : FALSE;
}

FIICCPROFILE* DLL_CALLCONV FreeImage_GetICCProfile(FIBITMAP* bitmap)
{
    static const auto real = freeImage().function<decltype(FreeImage_GetICCProfile)>("FreeImage_GetICCProfile");
    static FIICCPROFILE none{};
    return real ? real(bitmap) : &none;
}

FIBITMAP* DLL_CALLCONV FreeImage_ConvertTo32Bits(FIBITMAP* bitmap)
{
    static const auto real = freeImage().function<decltype(FreeImage_ConvertTo32Bits)>("FreeImage_ConvertTo32Bits");
    return real ? real(bitmap) : nullptr;
}
