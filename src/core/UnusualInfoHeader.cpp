#include "core/UnusualInfoHeader.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kWindowsInfoBytes = 40;

void append32(QByteArray& out, quint32 value)
{
    const quint32 stored = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&stored), 4);
}

void append16(QByteArray& out, quint16 value)
{
    const quint16 stored = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&stored), 2);
}

// The bytes of one palette entry: four in Windows headers and OS/2 2.x ones,
// three where an OS/2 pixel offset leaves room for no more.
int paletteEntryBytes(const BitmapHeader& header)
{
    const qint64 entries = header.paletteEntries();
    if (!header.os2Version2() || entries == 0)
        return 4;
    return (header.pixelOffset() - header.paletteStart()) / entries == 3 ? 3 : 4;
}

// The palette as four-byte entries (blue, green, red, 0), as many as the
// header counts; those that would lie past the pixel offset are black.
QByteArray widenedPalette(const QByteArray& file, const BitmapHeader& header)
{
    const int entryBytes = paletteEntryBytes(header);
    const qint64 start = header.paletteStart();
    const qint64 held = (std::min<qint64>(header.pixelOffset(), file.size()) - start) / entryBytes;
    QByteArray palette;
    for (qint64 i = 0; i < header.paletteEntries(); ++i) {
        if (i < held)
            palette.append(file.constData() + start + i * entryBytes, 3);
        else
            palette.append(3, '\0');
        palette.append('\0');
    }
    return palette;
}

}  // namespace

std::optional<QByteArray> UnusualInfoHeader::rewrite(const QByteArray& file, const BitmapHeader& header)
{
    const quint32 compression = header.compression();
    const bool known = compression == BitmapHeader::Plain || compression == BitmapHeader::RunLength8 ||
                       compression == BitmapHeader::RunLength4;
    if (!known || header.pixelOffset() < header.paletteStart() || header.pixelOffset() > file.size())
        return std::nullopt;
    const QByteArray palette = widenedPalette(file, header);
    const QByteArray rows = file.mid(qsizetype(header.pixelOffset()));
    const quint32 rowsAt = quint32(kFileHeaderBytes + kWindowsInfoBytes + palette.size());

    QByteArray out = file.left(2);  // "BM", or "BA"
    append32(out, rowsAt + quint32(rows.size()));
    append32(out, 0);
    append32(out, rowsAt);
    append32(out, kWindowsInfoBytes);
    append32(out, quint32(header.size().width()));
    append32(out, quint32(header.topDown() ? -header.size().height() : header.size().height()));
    append16(out, 1);
    append16(out, quint16(header.bitCount()));
    append32(out, compression);
    append32(out, 0);  // the rows' size: only needed for compressed rows, which are unpacked from their runs
    append32(out, 0);  // no resolution
    append32(out, 0);
    append32(out, quint32(header.paletteEntries()));
    append32(out, 0);
    return out + palette + rows;
}
