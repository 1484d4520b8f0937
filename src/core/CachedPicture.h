#pragma once

#include <QImage>

// A picture loaded from a record's stored fields (an icon from its path or its
// name), kept beside them so that it loads once. It is a cache, not a stored
// field: the equality of the record that holds it leaves it out, so two of
// these always compare equal. Compare the pictures themselves as QImage.
class CachedPicture : public QImage {
public:
    CachedPicture() = default;
    CachedPicture(const QImage& picture) : QImage(picture) {}  // implicit: it stands in for a QImage

    bool operator==(const CachedPicture&) const { return true; }
};
