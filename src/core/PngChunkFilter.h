#pragma once

#include <QByteArray>
#include <QIODevice>

// A PNG file as the decoder is given it: the chunks that make the pixels
// (header, palette, data, end), those that change them (transparency, gamma,
// chromaticities, sRGB, ICC profile, significant bits) and every critical
// chunk, in their order and byte for byte; the other ancillary chunks (texts,
// times, EXIF, resolution, background, unknown ones) are left out unread, so
// that no parser of metadata ever sees a stranger's bytes. Reads the source
// device from its current position, which is the file's start, once through:
// the PNG decoder reads its file in order and never seeks.
class PngChunkFilter : public QIODevice {
public:
    explicit PngChunkFilter(QIODevice& source);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool startNextChunk();

    QIODevice& source_;
    QByteArray pending_;       // header bytes to give before the chunk's body
    qint64 bodyLeft_ = 0;      // body and check bytes of a kept chunk still to give
    bool signatureGiven_ = false;
    bool ended_ = false;
};
