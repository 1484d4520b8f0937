#include "editor/PlanBandPainter.h"

#include "editor/CanvasDrawing.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>

namespace {

struct Bands {
    std::vector<std::vector<int>> restore;  // per band: indexes into Job::restore
    std::vector<std::vector<int>> items;    // per band: indexes into Job::items, in list order
    std::vector<bool> drawsText;            // per band: an item draws its text in place
    qint64 pixels = 0;                      // restored and drawn, overlaps counted twice
};

Bands sortIntoBands(const PlanBandPainter::Job& job, int count)
{
    Bands bands;
    if (job.gridEverywhere)
        bands.pixels += qint64(job.canvas->width()) * job.canvas->height();
    bands.restore.resize(std::size_t(count));
    bands.items.resize(std::size_t(count));
    bands.drawsText.assign(std::size_t(count), false);
    const QRect canvas = job.canvas->rect();
    const int last = count - 1;
    for (std::size_t i = 0; i < job.restore->size(); ++i) {
        const QRect area = (*job.restore)[i] & canvas;
        if (area.isEmpty())
            continue;
        bands.pixels += qint64(area.width()) * area.height();
        for (int b = area.top() / PlanBandPainter::kBandLines; b <= std::min(last, area.bottom() / PlanBandPainter::kBandLines); ++b)
            bands.restore[std::size_t(b)].push_back(int(i));
    }
    for (std::size_t i = 0; i < job.items->size(); ++i) {
        const PlanDrawItem& item = (*job.items)[i];
        const QRect reach = item.reach & canvas;
        if (reach.isEmpty())
            continue;
        bands.pixels += qint64(reach.width()) * reach.height();
        const bool text = item.hasLabel && !item.cellBits;
        for (int b = reach.top() / PlanBandPainter::kBandLines; b <= std::min(last, reach.bottom() / PlanBandPainter::kBandLines); ++b) {
            bands.items[std::size_t(b)].push_back(int(i));
            if (text)
                bands.drawsText[std::size_t(b)] = true;
        }
    }
    return bands;
}

// An opaque 32-bit picture of the size of `place` copied onto the canvas there,
// inside `lines` only, from its pixels `source`, `from` bytes a line. A painter
// gives those pixels exactly; the copy spares its set-up for every small picture.
void copyPicture(uchar* bits, qsizetype stride, const QRect& lines, const uchar* source, qsizetype from,
                 const QRect& place)
{
    const QRect area = place & lines;
    if (area.isEmpty())
        return;
    const std::size_t bytes = std::size_t(area.width()) * 4;
    source += (area.top() - place.top()) * from + (area.left() - place.left()) * 4;
    uchar* target = bits + area.top() * stride + area.left() * 4;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        if (y + CanvasDrawing::kLinesAhead <= area.bottom())
            CanvasDrawing::prefetchLine(target + CanvasDrawing::kLinesAhead * stride, bytes, true);
        std::memcpy(target, source, bytes);
        source += from;
        target += stride;
    }
}

// The opaque runs of an unscaled icon copied onto the canvas at `at`, inside
// `lines` only: the canvas under its clear pixels is neither read nor written.
void copyOpaqueRuns(uchar* bits, qsizetype stride, const QRect& lines, const PlanGlyph& glyph, const QRect& box)
{
    const QRect area = box & lines;
    if (area.isEmpty())
        return;
    const QPoint at = box.topLeft();
    const int firstLine = area.top() - at.y();
    const int lastLine = area.bottom() - at.y();
    auto run = std::partition_point(glyph.opaqueRuns.begin(), glyph.opaqueRuns.end(),
                                    [&](const PlanGlyph::Run& r) { return r.line < firstLine; });
    int prefetched = firstLine;
    for (; run != glyph.opaqueRuns.end() && run->line <= lastLine; ++run) {
        for (; prefetched <= std::min(run->line + CanvasDrawing::kLinesAhead, lastLine); ++prefetched)
            CanvasDrawing::prefetchLine(bits + (at.y() + prefetched) * stride + area.left() * 4,
                                        std::size_t(area.width()) * 4, true);
        const int left = std::max(at.x() + run->left, area.left());
        const int right = std::min(at.x() + run->left + run->length, area.right() + 1);
        if (left < right)
            std::memcpy(bits + (at.y() + run->line) * stride + left * 4,
                        glyph.bits + run->line * glyph.bytesPerLine + (left - at.x()) * 4,
                        std::size_t(right - left) * 4);
    }
}

// A painter over the band's lines alone, sharing the canvas's pixels, made
// when the first item needs one: the band's edges clip what it draws.
class BandPainter {
public:
    BandPainter(const PlanBandPainter::Job& job, uchar* bits, int top, int bottom, bool text)
        : job_(job), bits_(bits), top_(top), bottom_(bottom), text_(text)
    {
    }

    QPainter& operator*()
    {
        if (!painter_) {
            const qsizetype stride = job_.canvas->bytesPerLine();
            view_ = QImage(bits_ + top_ * stride, job_.canvas->width(), bottom_ - top_, stride, QImage::Format_RGB32);
            view_.setDotsPerMeterX(job_.canvas->dotsPerMeterX());
            view_.setDotsPerMeterY(job_.canvas->dotsPerMeterY());
            painter_.emplace(&view_);
            if (text_)
                painter_->setFont(job_.font);
        }
        return *painter_;
    }

private:
    const PlanBandPainter::Job& job_;
    uchar* bits_;
    int top_;
    int bottom_;
    bool text_;
    QImage view_;
    std::optional<QPainter> painter_;
};

void paintBand(const PlanBandPainter::Job& job, const Bands& bands, int band, uchar* bits, const uchar* background)
{
    const qsizetype stride = job.canvas->bytesPerLine();
    const int width = job.canvas->width();
    const int top = band * PlanBandPainter::kBandLines;
    const int bottom = std::min(top + PlanBandPainter::kBandLines, job.canvas->height());
    const QRect lines(0, top, width, bottom - top);
    for (int index : bands.restore[std::size_t(band)]) {
        const QRect area = (*job.restore)[std::size_t(index)] & lines;
        CanvasDrawing::copyPixels(bits, background, stride, area);
        if (job.gridStep > 0)
            CanvasDrawing::drawGridPixels(bits, stride, job.gridStep, job.gridColour, area);
    }
    if (job.gridEverywhere && job.gridStep > 0)
        CanvasDrawing::drawGridPixels(bits, stride, job.gridStep, job.gridColour, lines);
    const std::vector<int>& items = bands.items[std::size_t(band)];
    if (items.empty())
        return;
    // Pixels go straight onto the canvas and through the painter in list
    // order: the raster painter writes at once, so later items cover earlier ones.
    BandPainter painter(job, bits, top, bottom, bands.drawsText[std::size_t(band)]);
    const QPoint shift(0, -top);
    for (int index : items) {
        const PlanDrawItem& item = (*job.items)[std::size_t(index)];
        if (item.glyph) {
            if (item.copiesGlyph)
                copyOpaqueRuns(bits, stride, lines, *item.glyph, item.box);
            else
                (*painter).drawImage(item.box.translated(shift), item.glyph->picture);
        }
        if (item.hasLabel) {
            if (item.cellBits)
                copyPicture(bits, stride, lines, item.cellBits, item.cellBytesPerLine, item.cell);
            else
                CanvasDrawing::drawTextAt(*painter, item.cell.topLeft() + shift, item.advance, item.text, Qt::black,
                                          Qt::white);
        }
        if (item.selected)
            CanvasDrawing::drawFrame(*painter, item.box.translated(shift), job.selection, job.selectionPen);
    }
}

}  // namespace

PlanBandPainter::PlanBandPainter() = default;
PlanBandPainter::~PlanBandPainter() = default;

void PlanBandPainter::paint(const Job& job)
{
    if (!job.canvas || job.canvas->isNull())
        return;
    const int count = (job.canvas->height() + kBandLines - 1) / kBandLines;
    const Bands bands = sortIntoBands(job, count);
    // Taken once, here: a picture's pixels are not to be asked for from several threads.
    uchar* bits = job.canvas->bits();
    const uchar* background = job.background->constBits();

    const int helpers = std::min(kHelperThreads, QThread::idealThreadCount() - 1);
    const bool parallel = helpers > 0 && bands.pixels >= kParallelPixels;
    if (!parallel) {
        for (int band = 0; band < count; ++band)
            paintBand(job, bands, band, bits, background);
        return;
    }
    std::vector<int> shared;
    std::vector<int> own;
    for (int band = 0; band < count; ++band)
        (bands.drawsText[std::size_t(band)] ? own : shared).push_back(band);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t k = next++; k < shared.size(); k = next++)
            paintBand(job, bands, shared[k], bits, background);
    };
    if (!pool_) {
        pool_ = std::make_unique<QThreadPool>();
        pool_->setMaxThreadCount(helpers);
    }
    for (int i = 0; i < helpers; ++i)
        pool_->start([&] {
            work();
            helpersDone_.release();
        });
    for (int band : own)
        paintBand(job, bands, band, bits, background);
    work();
    // The pool's own waitForDone would end its threads, and the next repaint
    // would start new ones: each helper says when it is done instead.
    helpersDone_.acquire(helpers);
}
