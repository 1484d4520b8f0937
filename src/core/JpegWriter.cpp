#include "core/JpegWriter.h"

#include "i18n/Translation.h"

#include <QSaveFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through a callback that must not return; jump
// back to the encoder instead of letting the library call exit().
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onFatalError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

}  // namespace

QByteArray JpegWriter::encode(const QImage& image, int quality)
{
    if (image.isNull())
        return {};
    // An opaque 32-bit image is handed over as it is held (blue, green, red and
    // an unused byte on little-endian machines): the same colours as a
    // converted copy, without making one. Every other format is converted.
#if defined(JCS_EXTENSIONS) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    const bool asHeld = image.format() == QImage::Format_RGB32;
#else
    const bool asHeld = false;
#endif
    const QImage rgb = asHeld ? image : image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onFatalError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
#if defined(JCS_EXTENSIONS)
    info.input_components = asHeld ? 4 : 3;
    info.in_color_space = asHeld ? JCS_EXT_BGRX : JCS_RGB;
#else
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
#endif
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray result(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return result;
}

bool JpegWriter::write(const QImage& image, const QString& path, int quality, QString* errorMessage)
{
    const QByteArray data = encode(image, quality);
    if (data.isEmpty()) {
        if (errorMessage)
            *errorMessage =
                translate(QStringLiteral("No se ha podido codificar la imagen para \"%1\".")).arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        if (errorMessage)
            *errorMessage = translate(QStringLiteral("No se ha podido escribir \"%1\": %2"))
                                .arg(path, file.errorString());
        return false;
    }
    return true;
}
