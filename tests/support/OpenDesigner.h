#pragma once

// Opening the panel designer in a test: the window opens at once and reads
// the panel's stored background on its background job, so a test that looks
// at the canvas waits for that job first.
#include "ui/objectconfig/PanelDesignerWindow.h"

#include <QTest>
#include <gtest/gtest.h>

// Shows `designer` and returns once its stored background (a picture file or
// a URL) has been read and shown, or refused.
inline void openDesigner(PanelDesignerWindow& designer, int timeoutMs = 20000)
{
    designer.show();
    for (int waited = 0; designer.isDownloading() && waited < timeoutMs; waited += 5)
        QTest::qWait(5);
    EXPECT_FALSE(designer.isDownloading()) << "the stored background was not read in time";
}
