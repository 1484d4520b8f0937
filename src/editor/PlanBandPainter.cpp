#include "editor/PlanBandPainter.h"

#include "editor/CanvasDrawing.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>

namespace {

// At most this many threads besides the caller: the machine is shared with the
// rest of the program and the lines are limited by memory more than by cores.
constexpr int kHelperThreads = 3;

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
        const bool text = item.hasLabel && item.cellPicture.isNull();
        for (int b = reach.top() / PlanBandPainter::kBandLines; b <= std::min(last, reach.bottom() / PlanBandPainter::kBandLines); ++b) {
            bands.items[std::size_t(b)].push_back(int(i));
            if (text)
                bands.drawsText[std::size_t(b)] = true;
        }
    }
    return bands;
}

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
    // A picture of the band's lines alone, sharing the canvas's pixels: its own
    // painter, and the band's edges clip what is drawn.
    QImage view(bits + top * stride, width, bottom - top, stride, QImage::Format_RGB32);
    view.setDotsPerMeterX(job.canvas->dotsPerMeterX());
    view.setDotsPerMeterY(job.canvas->dotsPerMeterY());
    QPainter painter(&view);
    if (bands.drawsText[std::size_t(band)])
        painter.setFont(job.font);
    const QPoint shift(0, -top);
    for (int index : items) {
        const PlanDrawItem& item = (*job.items)[std::size_t(index)];
        if (!item.glyph.isNull())
            painter.drawImage(item.box.translated(shift), item.glyph);
        if (item.hasLabel) {
            if (!item.cellPicture.isNull())
                painter.drawImage(item.cell.topLeft() + shift, item.cellPicture);
            else
                CanvasDrawing::drawTextAt(painter, item.cell.topLeft() + shift, item.advance, item.text, Qt::black,
                                          Qt::white);
        }
        if (item.selected)
            CanvasDrawing::drawFrame(painter, item.box.translated(shift), job.selection, job.selectionPen);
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
        pool_->start(work);
    for (int band : own)
        paintBand(job, bands, band, bits, background);
    work();
    pool_->waitForDone();
}
