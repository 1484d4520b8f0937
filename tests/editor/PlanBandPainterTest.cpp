// The band painter shares large repaints out among helper threads: the same
// helpers serve repaint after repaint, as a drag or a zoom asks for one per
// mouse move, instead of threads started and ended each time.
#include "editor/PlanBandPainter.h"

#include <QDir>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

// The threads of this process, as the system lists them.
std::set<QString> processThreads()
{
    const QStringList entries = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return {entries.begin(), entries.end()};
}

TEST(PlanBandPainterTest, LargeRepaintsKeepTheirHelperThreads)
{
    if (QThread::idealThreadCount() < 2)
        GTEST_SKIP() << "one processor: repaints stay on the calling thread";
    QImage background(1400, 1000, QImage::Format_RGB32);
    background.fill(qRgb(200, 200, 200));
    QImage canvas = background.copy();
    const std::vector<QRect> restore{canvas.rect()};
    const std::vector<PlanDrawItem> items;
    PlanBandPainter::Job job;
    job.canvas = &canvas;
    job.background = &background;
    job.restore = &restore;
    job.gridStep = 10;
    job.gridColour = qRgb(51, 181, 229);
    job.items = &items;
    ASSERT_GE(qint64(canvas.width()) * canvas.height(), PlanBandPainter::kParallelPixels);

    PlanBandPainter painter;
    const std::set<QString> before = processThreads();
    const std::size_t helpers = std::size_t(std::min(PlanBandPainter::kHelperThreads, QThread::idealThreadCount() - 1));
    // The pool starts a helper only when no started one is free, so on a busy
    // machine a fast helper may take two bands' work in the first repaint and
    // the last helper start in a later one; once all are there they stay.
    std::set<QString> started;
    for (int i = 0; i < 20 && started.size() < before.size() + helpers; ++i) {
        painter.paint(job);
        started = processThreads();
    }
    EXPECT_EQ(started.size(), before.size() + helpers) << "the helpers wait for the next repaint";
    for (int i = 0; i < 5; ++i)
        painter.paint(job);
    EXPECT_EQ(processThreads(), started) << "no thread started or ended by later repaints";
    EXPECT_EQ(canvas.pixel(10, 5), qRgb(51, 181, 229));
    EXPECT_EQ(canvas.pixel(5, 5), qRgb(200, 200, 200));
}

}  // namespace
