#include "editor/PlanGlyph.h"

#include "core/TransparentColour.h"

namespace {

// The lines of a picture whose pixels are each fully opaque or fully clear, as
// runs of opaque pixels; false, with `runs` cut short, when a pixel is neither.
bool opaqueRunsOf(const QImage& picture, std::vector<PlanGlyph::Run>& runs)
{
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width();) {
            const int alpha = qAlpha(line[x]);
            if (alpha != 0 && alpha != 255)
                return false;
            if (alpha == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.width() && qAlpha(line[x]) == 255)
                ++x;
            runs.push_back({y, start, x - start});
        }
    }
    return true;
}

}  // namespace

PlanGlyph PlanGlyph::of(const QImage& glyph)
{
    PlanGlyph made;
    made.picture = TransparentColour::leftOut(glyph);
    // Such a glyph blends the same from the premultiplied format, which the
    // canvas blends straight, unconverted.
    const QImage::Format format = made.picture.format();
    const bool argb = format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
    made.opaqueOrClear = opaqueRunsOf(argb ? made.picture : made.picture.convertToFormat(QImage::Format_ARGB32),
                                      made.opaqueRuns);
    if (made.opaqueOrClear)
        made.picture = std::move(made.picture).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    else
        made.opaqueRuns = {};
    made.bits = made.picture.constBits();
    made.bytesPerLine = made.picture.bytesPerLine();
    return made;
}

bool PlanGlyph::copiesInto(const QRect& box) const
{
    return opaqueOrClear && picture.size() == box.size() && picture.devicePixelRatio() == 1.0;
}
