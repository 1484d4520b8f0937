#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Pictures in files named ".bmp", read as the bitmaps their content says,
// with the format named and no guessing: a read that may guess loads every
// image plugin Qt has, to ask each whether it knows the format. A file of
// another format under that name is still read, by the picture loader and
// within its rules (JPEG, BMP and PNG; its bounds, scan limit and refusal of
// cut files). A missing file gives a null picture or an invalid size,
// quietly; a bitmap whose rows are not all in it (also once unpacked from
// its run lengths) a null picture.
class BitmapFile {
public:
    static QImage read(const QString& path);
    // The picture's size, from the file's header alone.
    static QSize size(const QString& path);
};
