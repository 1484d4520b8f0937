#pragma once

#include <QObject>

// Holds back the polish that Qt asks for every new control until the control's
// window is shown. The program makes its 30 windows at start-up, most of them
// opened rarely or never; polishing all their controls (style, palette, the
// main look's sheets) made the start-up markedly slower. A control held back is
// polished with the rest of its window when the window is first shown, or
// earlier by anything that needs it polished (its size hint, a grab), exactly
// as it would have been. Installed on the application.
class DeferredPolish : public QObject {
public:
    explicit DeferredPolish(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
