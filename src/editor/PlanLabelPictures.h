#pragma once

#include <QFont>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <deque>

// The plan labels, each laid out and drawn once per text instead of on every
// redraw: a label is a white text cell with its text in black. Where the text's
// ink stays inside the cell, the cell comes out the same on any canvas, so it
// is kept as a picture and copied; text whose ink reaches out of the cell is
// drawn in place, as it blends with what lies under it.
class PlanLabelPictures {
public:
    struct Label {
        int advance = 0;     // width of the text cell
        int height = 0;      // height of the text cell
        QImage cell;         // the cell as drawn; null when the text is drawn in place
        // The cell's pixels and line length, for the copy: the cell is opaque and
        // made one pixel per canvas pixel, so it is copied onto the canvas as it is.
        const uchar* cellBits = nullptr;
        qsizetype cellBytesPerLine = 0;
        QRect ink;           // the pixels the text may touch, from the cell's top-left
        bool inkKnown = true;  // false when the ink reaches too far to be measured
    };

    // What one caller (a plan object) was last given: asked again for the same
    // text, it gets the label back without the text being looked up.
    struct Remembered {
        QString text;  // shares the caller's text, so a change of it makes a new one
        const Label* label = nullptr;
        quint64 generation = 0;
    };

    explicit PlanLabelPictures(const QFont& font);

    // The label of `text` for a canvas of that resolution (the pictures follow it).
    // It stays in place while other labels are added, until limitTo or a
    // canvas of another resolution forgets it.
    const Label& label(const QString& text, const QImage& canvas);
    // The same, through what `remembered` holds from the last call with it.
    const Label& label(const QString& text, const QImage& canvas, Remembered& remembered);
    // Forgets all labels once more than `limit` texts are kept (renamed labels leave stale ones).
    void limitTo(qsizetype limit);

    // Width of `text` in the label font.
    int advance(const QString& text) const;

private:
    Label make(const QString& text) const;
    // Where drawing `text` at `origin` of a ground of `ground` colour changes a pixel of `probe`.
    QRect inkOf(QImage& probe, const QString& text, QPoint origin, QRgb ground) const;

    QFont font_;
    int dotsPerMeterX_ = 0;
    int dotsPerMeterY_ = 0;
    // The labels in the order they were made, which stay in place as others
    // are added; a plan's repaint reads them about in that order.
    std::deque<Label> made_;
    QHash<QString, const Label*> labels_;  // into made_
    quint64 generation_ = 1;  // counts the times labels_ was emptied
};
