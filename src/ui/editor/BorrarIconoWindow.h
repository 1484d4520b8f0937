#pragma once

#include "editor/IconPairRemoval.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
struct ProjectState;

// Removes one pair of imported icon pictures: the pairs are listed by number,
// the chosen pair's pictures are shown, "Borrar" removes it unless objects
// still show it. One instance lives from start-up to the end of the run.
class TFormBorrarIcono : public QDialog {
    Q_OBJECT
public:
    explicit TFormBorrarIcono(ProjectState& state, QWidget* parent = nullptr);

    void ComboBoxBorrarChange(int index);
    void ButtonBorrarClick();

    QLabel* ImageOn = nullptr;
    QLabel* ImageOff = nullptr;
    QLabel* Label1 = nullptr;              // "on >"
    QLabel* LabelConfiguracion = nullptr;  // "off >"
    QLabel* LabelTipo = nullptr;           // "Seleccionar"
    QComboBox* ComboBoxBorrar = nullptr;
    QPushButton* ButtonBorrar = nullptr;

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
};
