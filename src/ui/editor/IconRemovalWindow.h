// The icon removal window: removes a pair of imported icon pictures.

#pragma once

#include "editor/IconPairRemoval.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
struct ProjectState;

// Removes one pair of imported icon pictures: the pairs are listed by number,
// the chosen pair's pictures are shown, "Borrar" removes it unless objects
// still show it. One instance lives from its first opening to the end of the run.
class IconRemovalWindow : public QDialog {
    Q_OBJECT
public:
    explicit IconRemovalWindow(ProjectState& state, QWidget* parent = nullptr);

    // "Borrar": removes the chosen pair, or says why not.
    void removeChosenPair();

signals:
    // A pair was removed: the palette shows the imported icons again.
    void pairRemoved();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // Refills the list and shows the first pair (or empty boxes).
    void listPairs();
    void showPair(int pair);

    IconPairRemoval removal_;
    QLabel* onPicture_ = nullptr;
    QLabel* offPicture_ = nullptr;
    QLabel* onCaption_ = nullptr;      // "on >"
    QLabel* offCaption_ = nullptr;     // "off >"
    QLabel* choiceCaption_ = nullptr;  // "Seleccionar"
    QComboBox* pairList_ = nullptr;
    QPushButton* removeButton_ = nullptr;
};
