#include "ui/common/BitmapFile.h"

#include "core/BitFieldBitmapDecoder.h"
#include "core/BitmapHeader.h"
#include "core/PictureLoader.h"
#include "core/QtBitmapReader.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <optional>

namespace {

// Qt warns of a missing file it is told the format of; a missing file is no fault here.
bool present(const QString& path)
{
    return QFileInfo::exists(path);
}

// The first bytes of the file, enough for its headers.
QByteArray head(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(BitmapHeader::kHeadBytes) : QByteArray();
}

}  // namespace

QImage BitmapFile::read(const QString& path)
{
    if (!present(path))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (!BitmapHeader::isBitmap(bytes))
        return PictureLoader::loadFromMemory(bytes);
    // An imported icon is a stranger's file: Qt is given only a bitmap that
    // holds every row, or a run-length one unpacked with its gaps cleared,
    // never one whose missing rows it would fill from memory.
    const std::optional<QByteArray> readable = QtBitmapReader::readableBytes(bytes);
    if (!readable)
        return {};
    // Bit fields are read by their masks as the picture loader reads them:
    // Qt cannot read fields wider than 8 bits, or masks inside a 52- or
    // 56-byte header, and scales narrower ones short of full level.
    const std::optional<BitmapHeader> header = BitmapHeader::read(readable->left(BitmapHeader::kHeadBytes));
    if (header && header->bitFields()) {
        QBuffer buffer;
        buffer.setData(*readable);
        buffer.open(QIODevice::ReadOnly);
        return BitFieldBitmapDecoder::decode(buffer, *header);
    }
    return QtBitmapReader::read(*readable);
}

QSize BitmapFile::size(const QString& path)
{
    if (!present(path))
        return {};
    const QByteArray bytes = head(path);
    if (!BitmapHeader::isBitmap(bytes))
        return QImageReader(path).size();
    // Read here rather than by Qt, which gives a top-down bitmap a negative height.
    const std::optional<BitmapHeader> header = BitmapHeader::read(bytes);
    return header ? header->size() : QSize();
}
