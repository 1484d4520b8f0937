#include "core/JpegDecoder.h"

#include <QIODevice>

#include <array>
#include <csetjmp>
#include <new>
#include <vector>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace {

// Everything one decoding needs, made before libjpeg is called: libjpeg ends
// a failed reading with a long jump, which must not skip a destructor.
struct Decoding {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf failed{};

    QIODevice* device = nullptr;
    std::array<JOCTET, 64 * 1024> buffer{};
    int scanLimit = 0;
    bool stopAtWarning = false;
    JpegDecoder::Outcome outcome = JpegDecoder::Outcome::Damaged;
    std::vector<JSAMPLE> row;  // one row as libjpeg gives it, when it needs converting
};

Decoding& decodingOf(j_common_ptr common)
{
    return *static_cast<Decoding*>(common->client_data);
}

[[noreturn]] void stop(Decoding& decoding, JpegDecoder::Outcome outcome)
{
    decoding.outcome = outcome;
    std::longjmp(decoding.failed, 1);
}

void failWithError(j_common_ptr common)
{
    Decoding& decoding = decodingOf(common);
    stop(decoding, common->err->msg_code == JERR_OUT_OF_MEMORY ? JpegDecoder::Outcome::NoMemory
                                                                : JpegDecoder::Outcome::Damaged);
}

// Whether the warning just given says that the entropy-coded data ran into
// the end of the image (the file's end marker, or the one put in place of the
// bytes a cut file lacks) while blocks were still to be decoded. The decoder
// warns only when it needs bits that are not there: a file that lacks only
// its end marker, or padding bits after its last block, gives no such warning.
bool ranIntoEnd(const jpeg_decompress_struct& info)
{
    const int code = info.err->msg_code;
    return (code == JWRN_HIT_MARKER && info.unread_marker == JPEG_EOI) ||
           (code == JWRN_MUST_RESYNC && info.err->msg_parm.i[0] == JPEG_EOI);
}

// libjpeg's warnings: damaged data it decodes around, unless the data ends
// before the last block.
void noteMessage(j_common_ptr common, int level)
{
    if (level >= 0)
        return;
    Decoding& decoding = decodingOf(common);
    if (decoding.stopAtWarning)
        stop(decoding, JpegDecoder::Outcome::Warned);
    if (ranIntoEnd(decoding.info))
        stop(decoding, JpegDecoder::Outcome::Cut);
}

// Called as the scans are read: a scan past the limit ends the reading, so
// that no file makes libjpeg walk the picture's blocks more often than that.
void watchScans(j_common_ptr common)
{
    Decoding& decoding = decodingOf(common);
    if (decoding.info.input_scan_number > decoding.scanLimit)
        stop(decoding, JpegDecoder::Outcome::Damaged);
}

boolean fillInput(j_decompress_ptr info)
{
    Decoding& decoding = decodingOf(reinterpret_cast<j_common_ptr>(info));
    const qint64 read = decoding.device->read(reinterpret_cast<char*>(decoding.buffer.data()),
                                              qint64(decoding.buffer.size()));
    if (read <= 0) {
        // An end marker in place of the missing bytes, as libjpeg's own sources do.
        static const JOCTET end[2] = {0xFF, JPEG_EOI};
        WARNMS(info, JWRN_JPEG_EOF);
        info->src->next_input_byte = end;
        info->src->bytes_in_buffer = 2;
        return TRUE;
    }
    info->src->next_input_byte = decoding.buffer.data();
    info->src->bytes_in_buffer = std::size_t(read);
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count)
{
    if (count <= 0)
        return;
    jpeg_source_mgr* source = info->src;
    while (count > long(source->bytes_in_buffer)) {
        count -= long(source->bytes_in_buffer);
        fillInput(info);
    }
    source->next_input_byte += count;
    source->bytes_in_buffer -= std::size_t(count);
}

// The colour space libjpeg hands QImage's 32-bit RGB in, byte for byte.
constexpr J_COLOR_SPACE kQImageRgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;

// CMYK as Adobe's writers store it (inverted), multiplied out by K.
void cmykRow(const JSAMPLE* cmyk, QRgb* out, int width)
{
    for (int x = 0; x < width; ++x, cmyk += 4) {
        const int k = cmyk[3];
        out[x] = qRgb(k * cmyk[0] / 255, k * cmyk[1] / 255, k * cmyk[2] / 255);
    }
}

// Two components, read as one little-endian 16-bit pixel of five bits a
// channel, each spread over 0-255.
void twoComponentRow(const JSAMPLE* pairs, QRgb* out, int width)
{
    for (int x = 0; x < width; ++x, pairs += 2) {
        const int word = pairs[0] | pairs[1] << 8;
        out[x] = qRgb((word >> 10 & 0x1F) * 0xFF / 0x1F, (word >> 5 & 0x1F) * 0xFF / 0x1F, (word & 0x1F) * 0xFF / 0x1F);
    }
}

void prepare(Decoding& decoding)
{
    jpeg_decompress_struct& info = decoding.info;
    info.err = jpeg_std_error(&decoding.errors);
    decoding.errors.error_exit = failWithError;
    decoding.errors.emit_message = noteMessage;
    info.client_data = &decoding;  // kept by jpeg_create_decompress, which may fail already
    jpeg_create_decompress(&info);
    decoding.source.init_source = [](j_decompress_ptr) {};
    decoding.source.fill_input_buffer = fillInput;
    decoding.source.skip_input_data = skipInput;
    decoding.source.resync_to_restart = jpeg_resync_to_restart;
    decoding.source.term_source = [](j_decompress_ptr) {};
    info.src = &decoding.source;
    decoding.progress.progress_monitor = watchScans;
    info.progress = &decoding.progress;
}

// The decoding proper; a failure jumps back here. Only `decoding` and `image`,
// both made by the caller, change.
void run(Decoding& decoding, int reduction, QImage& image)
{
    jpeg_decompress_struct& info = decoding.info;
    if (setjmp(decoding.failed)) {
        image = QImage();
        return;
    }
    prepare(decoding);
    jpeg_read_header(&info, TRUE);
    const bool cmyk = info.num_components == 4 && info.out_color_space == JCS_CMYK;
    const bool twoComponents = info.num_components == 2;
    const bool direct = info.num_components == 1 || info.num_components == 3;
    if (!cmyk && !twoComponents && !direct)
        stop(decoding, JpegDecoder::Outcome::Damaged);
    if (direct)
        info.out_color_space = kQImageRgb32;
    info.scale_num = 1;
    info.scale_denom = unsigned(direct ? reduction : 1);
    info.dct_method = JDCT_ISLOW;  // the accurate transform
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        stop(decoding, JpegDecoder::Outcome::NoMemory);
    if (!direct)
        decoding.row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(info.output_scanline)));
        JSAMPROW row = direct ? reinterpret_cast<JSAMPROW>(out) : decoding.row.data();
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            cmykRow(decoding.row.data(), out, int(info.output_width));
        else if (twoComponents)
            twoComponentRow(decoding.row.data(), out, int(info.output_width));
    }
    jpeg_finish_decompress(&info);
    decoding.outcome = JpegDecoder::Outcome::Decoded;
}

}  // namespace

JpegDecoder::Outcome JpegDecoder::decode(QIODevice& device, int reduction, int scanLimit, QImage& image)
{
    Decoding decoding;
    decoding.device = &device;
    decoding.scanLimit = scanLimit;
    decoding.stopAtWarning = reduction > 1;
    try {
        run(decoding, reduction, image);
    } catch (const std::bad_alloc&) {  // our own row buffer; libjpeg's failures jump instead
        decoding.outcome = Outcome::NoMemory;
    }
    jpeg_destroy_decompress(&decoding.info);
    if (decoding.outcome != Outcome::Decoded)
        image = QImage();
    return decoding.outcome;
}
