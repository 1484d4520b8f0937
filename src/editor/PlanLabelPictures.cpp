#include "editor/PlanLabelPictures.h"

#include "editor/CanvasDrawing.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

PlanLabelPictures::PlanLabelPictures(const QFont& font) : font_(font)
{
}

int PlanLabelPictures::advance(const QString& text) const
{
    return QFontMetrics(font_).horizontalAdvance(text);
}

void PlanLabelPictures::limitTo(qsizetype limit)
{
    if (labels_.size() > limit) {
        labels_.clear();
        made_.clear();
        ++generation_;
    }
}

const PlanLabelPictures::Label& PlanLabelPictures::label(const QString& text, const QImage& canvas)
{
    // Glyphs are drawn for the resolution of the picture they land on.
    if (canvas.dotsPerMeterX() != dotsPerMeterX_ || canvas.dotsPerMeterY() != dotsPerMeterY_) {
        labels_.clear();
        made_.clear();
        ++generation_;
        dotsPerMeterX_ = canvas.dotsPerMeterX();
        dotsPerMeterY_ = canvas.dotsPerMeterY();
    }
    const auto found = labels_.constFind(text);
    if (found != labels_.constEnd())
        return **found;
    const Label& label = made_.emplace_back(make(text));
    labels_.insert(text, &label);
    return label;
}

const PlanLabelPictures::Label& PlanLabelPictures::label(const QString& text, const QImage& canvas,
                                                         Remembered& remembered)
{
    // The remembered text shares the caller's until either changes, so the
    // texts are compared without being read; a plan's labels are then found
    // without hashing each of them on every repaint.
    if (remembered.label && remembered.generation == generation_ && canvas.dotsPerMeterX() == dotsPerMeterX_
        && canvas.dotsPerMeterY() == dotsPerMeterY_ && remembered.text == text)
        return *remembered.label;
    const Label& found = label(text, canvas);
    remembered = {text, &found, generation_};
    return found;
}

QRect PlanLabelPictures::inkOf(QImage& probe, const QString& text, QPoint origin, QRgb ground) const
{
    probe.fill(ground);
    {
        QPainter painter(&probe);
        painter.setFont(font_);
        painter.setPen(ground == qRgb(0, 0, 0) ? Qt::white : Qt::black);
        painter.drawText(origin.x(), origin.y() + QFontMetrics(painter.font()).ascent(), text);
    }
    int left = probe.width();
    int right = -1;
    int top = probe.height();
    int bottom = -1;
    for (int y = 0; y < probe.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            if (line[x] == ground)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

PlanLabelPictures::Label PlanLabelPictures::make(const QString& text) const
{
    Label label;
    label.advance = advance(text);
    // Where the ink goes: drawn light on dark and dark on light, any pixel the
    // text touches shows on one of them.
    // The font's height is asked here, not when the pictures are made: the
    // renderer is made at start-up, before the font database is needed otherwise.
    const int height = QFontMetrics(font_).height();
    const QPoint margin(2 * height, height);
    QImage probe(label.advance + 2 * margin.x(), height + 2 * margin.y(), QImage::Format_RGB32);
    probe.setDotsPerMeterX(dotsPerMeterX_);
    probe.setDotsPerMeterY(dotsPerMeterY_);
    const QRect ink = inkOf(probe, text, margin, qRgb(0, 0, 0)) | inkOf(probe, text, margin, qRgb(255, 255, 255));
    {
        // The cell is as high as the font drawn on a picture of the canvas's resolution.
        QPainter painter(&probe);
        painter.setFont(font_);
        label.height = QFontMetrics(painter.font()).height();
    }
    label.ink = ink.translated(-margin);
    label.inkKnown = ink.isEmpty() || (ink.left() > 0 && ink.top() > 0 && ink.right() < probe.width() - 1
                                       && ink.bottom() < probe.height() - 1);
    const QRect cell(0, 0, label.advance, label.height);
    if (cell.isEmpty() || !cell.contains(label.ink.isEmpty() ? cell : label.ink))
        return label;
    // Inside the cell the text is drawn on white only: the cell is the same wherever it lands.
    label.cell = QImage(cell.size(), QImage::Format_RGB32);
    label.cell.setDotsPerMeterX(dotsPerMeterX_);
    label.cell.setDotsPerMeterY(dotsPerMeterY_);
    {
        QPainter painter(&label.cell);
        painter.setFont(font_);
        CanvasDrawing::drawTextAt(painter, QPoint(0, 0), label.advance, text, Qt::black, Qt::white);
    }
    label.cellBits = label.cell.constBits();
    label.cellBytesPerLine = label.cell.bytesPerLine();
    return label;
}
