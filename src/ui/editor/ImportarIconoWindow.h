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
// empties the boxes for the next one. One instance lives from start-up to the
// end of the run.
class TFormImportarIcono : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportarIcono(ProjectState& state, QWidget* parent = nullptr);

    // Where the file choices are asked (the main window's asker, looked up at each choice).
    void setAskerSource(std::function<UserAsker*()> source) { askerSource_ = std::move(source); }

    void ImageOnClick();
    void ImageOffClick();
    void ButtonImportarClick();

    QPushButton* ImageOn = nullptr;
    QPushButton* ImageOff = nullptr;
    QLabel* Label1 = nullptr;              // "< on"
    QLabel* LabelConfiguracion = nullptr;  // "off >"
    QPushButton* ButtonImportar = nullptr;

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
};
