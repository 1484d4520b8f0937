#pragma once

#include "editor/PlanDrawItem.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSemaphore>

#include <memory>
#include <vector>

class QThreadPool;

// Repaints a plan canvas band by band: in each band of lines, the areas to
// restore get the background (and grid) back, then the objects that reach
// into the band are drawn in list order, clipped to it. Every pixel comes out
// as restoring everything and then drawing everything gives it, while each
// band is still in the processor's cache between the two. A large repaint
// shares the bands out among a few threads; labels whose text must be
// drawn in place keep their bands on the calling thread, where fonts live.
class PlanBandPainter {
public:
    struct Job {
        QImage* canvas = nullptr;            // 32-bit, laid out as the background
        const QImage* background = nullptr;
        const std::vector<QRect>* restore = nullptr;  // areas that get the background back
        int gridStep = 0;                    // grid lines drawn back into them; 0 none
        QRgb gridColour = 0;
        bool gridEverywhere = false;         // then the grid lines drawn over the whole canvas
        const std::vector<PlanDrawItem>* items = nullptr;
        QFont font;
        QColor selection;
        int selectionPen = 0;
    };

    PlanBandPainter();
    ~PlanBandPainter();

    void paint(const Job& job);

    static constexpr int kBandLines = 64;
    // Repaints of at least this many pixels (areas restored and drawn) are
    // shared among several threads; below, waking them costs more than it saves.
    static constexpr qint64 kParallelPixels = 1000000;
    // At most this many threads besides the caller: the machine is shared with the
    // rest of the program and the lines are limited by memory more than by cores.
    static constexpr int kHelperThreads = 3;

private:
    QSemaphore helpersDone_;  // one release per helper that finished its share of a repaint
    std::unique_ptr<QThreadPool> pool_;
};
