// The icon import window: adds a pair of icon pictures (off and on) to the project.

#pragma once

#include "editor/IconPairImport.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class UserAsker;
struct ProjectState;

// Imports a pair of icon pictures (off and on) into the project's imported
// icons. A click on a box chooses its bitmap; "Importar" adds the pair and
// empties the boxes for the next one. One instance lives from its first opening to the
// end of the run.
class IconImportWindow : public QDialog {
    Q_OBJECT
public:
    explicit IconImportWindow(ProjectState& state, QWidget* parent = nullptr);

    // Where the file choices are asked (the main window's asker, looked up at each choice).
    void setAskerSource(std::function<UserAsker*()> source) { askerSource_ = std::move(source); }

    // The clicks on the two boxes: choose the pair's on or off bitmap.
    void chooseOnPicture();
    void chooseOffPicture();
    // "Importar": adds the chosen pair, or says why not.
    void importChosenPair();

signals:
    // A pair was added: the palette shows the imported icons again.
    void pairImported();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    // Asks for a bitmap; empty when cancelled.
    QString chooseBitmap();
    void showChoices();
    void retranslate();

    IconPairImport import_;
    std::function<UserAsker*()> askerSource_;
    QPushButton* onPictureButton_ = nullptr;
    QPushButton* offPictureButton_ = nullptr;
    QLabel* onCaption_ = nullptr;   // "< on"
    QLabel* offCaption_ = nullptr;  // "off >"
    QPushButton* importButton_ = nullptr;
};
