// The window that copies or moves the selected object to another room.

#pragma once

#include "editor/RoomEntry.h"

#include <QDialog>
#include <QImage>
#include <vector>

class QComboBox;
class QLabel;
class QToolButton;
struct ProjectState;

// "Copy / Move Nodes": copies or moves the selected object to another room. It
// reads as one sentence: <Copiar|Mover> [icon] <label> <a> [room] [confirm].
// One instance lives from its first opening to the end of the run; the opener refills it
// before every showing, so nothing carries over.
class CopyMoveRoomNodesWindow : public QDialog {
    Q_OBJECT
public:
    explicit CopyMoveRoomNodesWindow(ProjectState& state, QWidget* parent = nullptr);

    // Fills the sentence: the command, the object's icon (an empty picture when
    // its file is missing) and label, the named rooms with `preselected` chosen
    // (-1: none).
    void fill(bool copy, const QImage& icon, const QString& label, const std::vector<RoomEntry>& rooms,
              int preselected);
    // 1 when the dialog copies, 0 when it moves.
    int copyMoveIsCopy() const { return copyMoveIsCopy_; }
    // The room of the chosen entry; -1 while no entry is chosen.
    int chosenRoom() const;

signals:
    // The user confirmed with a room chosen; the receiver copies or moves and closes the dialog.
    void copyRequested(int room);
    void moveRequested(int room);

public slots:
    // The confirm button: copy or move, by the mode the opener set.
    void confirm();

private:
    ProjectState& state_;
    int copyMoveIsCopy_ = 1;
    QLabel* commandLabel_ = nullptr;
    QLabel* objectIcon_ = nullptr;
    QLabel* objectLabel_ = nullptr;
    QLabel* toCaption_ = nullptr;
    QComboBox* roomList_ = nullptr;
    QToolButton* confirmButton_ = nullptr;
};
