// The libzip functions the program (and its tests) use, defined here and
// passed on to the library, which is opened on the first call (see
// LateLibrary): libzip brings the whole of libcrypto with it, and nothing
// reads or writes an archive before the main window is up. Without the
// library, every archive fails to open or save with a message naming it.
#include "core/LateLibrary.h"

#include <cstdarg>
#include <zip.h>

namespace {

LateLibrary& libzip()
{
    // The ABI the header above describes.
    static LateLibrary library("libzip.so.4");
    return library;
}

const char* const kMissing = "libzip.so.4 missing";

}  // namespace

// Each function passed on to libzip (see QIVO_LATE_CALL); `fallback` is what
// a function with a value gives back when the library is missing.
#define QIVO_LATE_ZIP(...) QIVO_LATE_CALL(libzip, __VA_ARGS__)
#define QIVO_LATE_ZIP_VOID(...) QIVO_LATE_CALL_VOID(libzip, __VA_ARGS__)

QIVO_LATE_ZIP(zip_t*, zip_open, (errorCode ? (*errorCode = ZIP_ER_INTERNAL, nullptr) : nullptr),
              (const char* path, int flags, int* errorCode), (path, flags, errorCode))
QIVO_LATE_ZIP(zip_t*, zip_open_from_source, nullptr, (zip_source_t* source, int flags, zip_error_t* error),
              (source, flags, error))
QIVO_LATE_ZIP(int, zip_close, -1, (zip_t* archive), (archive))
QIVO_LATE_ZIP_VOID(zip_discard, (zip_t* archive), (archive))
QIVO_LATE_ZIP(const char*, zip_strerror, kMissing, (zip_t* archive), (archive))

// The error records are plain structures; without the library they still
// hold a code and say what is missing.
void zip_error_init(zip_error_t* error)
{
    static const auto real = libzip().function<decltype(zip_error_init)>("zip_error_init");
    if (real) {
        real(error);
        return;
    }
    error->zip_err = ZIP_ER_OK;
    error->sys_err = 0;
    error->str = nullptr;
}

void zip_error_init_with_code(zip_error_t* error, int code)
{
    static const auto real = libzip().function<decltype(zip_error_init_with_code)>("zip_error_init_with_code");
    if (real) {
        real(error, code);
        return;
    }
    zip_error_init(error);
    error->zip_err = code;
}

QIVO_LATE_ZIP_VOID(zip_error_fini, (zip_error_t* error), (error))
QIVO_LATE_ZIP_VOID(zip_error_set, (zip_error_t* error, int zipError, int systemError),
                   (error, zipError, systemError))
QIVO_LATE_ZIP(const char*, zip_error_strerror, kMissing, (zip_error_t* error), (error))
QIVO_LATE_ZIP(zip_int64_t, zip_error_to_data, -1, (const zip_error_t* error, void* data, zip_uint64_t length),
              (error, data, length))

QIVO_LATE_ZIP(zip_int64_t, zip_get_num_entries, -1, (zip_t* archive, zip_flags_t flags), (archive, flags))
QIVO_LATE_ZIP(const char*, zip_get_name, nullptr, (zip_t* archive, zip_uint64_t index, zip_flags_t flags),
              (archive, index, flags))
QIVO_LATE_ZIP_VOID(zip_stat_init, (zip_stat_t* stat), (stat))
QIVO_LATE_ZIP(int, zip_stat, -1, (zip_t* archive, const char* name, zip_flags_t flags, zip_stat_t* stat),
              (archive, name, flags, stat))
QIVO_LATE_ZIP(int, zip_stat_index, -1, (zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat),
              (archive, index, flags, stat))
QIVO_LATE_ZIP(int, zip_file_get_external_attributes, -1,
              (zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_uint8_t* system, zip_uint32_t* attributes),
              (archive, index, flags, system, attributes))
QIVO_LATE_ZIP(int, zip_file_set_external_attributes, -1,
              (zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_uint8_t system, zip_uint32_t attributes),
              (archive, index, flags, system, attributes))

QIVO_LATE_ZIP(zip_file_t*, zip_fopen_index, nullptr, (zip_t* archive, zip_uint64_t index, zip_flags_t flags),
              (archive, index, flags))
QIVO_LATE_ZIP(zip_int64_t, zip_fread, -1, (zip_file_t* file, void* buffer, zip_uint64_t length),
              (file, buffer, length))
QIVO_LATE_ZIP(int, zip_fclose, -1, (zip_file_t* file), (file))
QIVO_LATE_ZIP(const char*, zip_file_strerror, kMissing, (zip_file_t* file), (file))

QIVO_LATE_ZIP(zip_int64_t, zip_file_add, -1,
              (zip_t* archive, const char* name, zip_source_t* source, zip_flags_t flags),
              (archive, name, source, flags))
QIVO_LATE_ZIP(int, zip_set_file_compression, -1,
              (zip_t* archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level),
              (archive, index, method, level))

QIVO_LATE_ZIP(zip_source_t*, zip_source_buffer, nullptr,
              (zip_t* archive, const void* data, zip_uint64_t length, int freeWhenDone),
              (archive, data, length, freeWhenDone))
QIVO_LATE_ZIP(zip_source_t*, zip_source_buffer_create, nullptr,
              (const void* data, zip_uint64_t length, int freeWhenDone, zip_error_t* error),
              (data, length, freeWhenDone, error))
QIVO_LATE_ZIP(zip_source_t*, zip_source_file, nullptr,
              (zip_t* archive, const char* path, zip_uint64_t start, zip_int64_t length),
              (archive, path, start, length))
QIVO_LATE_ZIP(zip_source_t*, zip_source_function, nullptr,
              (zip_t* archive, zip_source_callback callback, void* userData), (archive, callback, userData))
QIVO_LATE_ZIP_VOID(zip_source_free, (zip_source_t* source), (source))

#undef QIVO_LATE_ZIP
#undef QIVO_LATE_ZIP_VOID

// Arithmetic only (a variadic call cannot be passed on): the bits of the
// commands listed, up to the first negative one.
zip_int64_t zip_source_make_command_bitmap(zip_source_cmd_t first, ...)
{
    zip_int64_t bitmap = ZIP_SOURCE_MAKE_COMMAND_BITMASK(first);
    va_list commands;
    va_start(commands, first);
    for (int command = va_arg(commands, int); command >= 0; command = va_arg(commands, int))
        bitmap |= ZIP_SOURCE_MAKE_COMMAND_BITMASK(command);
    va_end(commands);
    return bitmap;
}
