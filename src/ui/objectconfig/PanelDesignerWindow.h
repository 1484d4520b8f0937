// The panel designer window: lays out a custom panel's elements over its background.

#pragma once

#include "objectconfig/PanelDesigner.h"
#include "objectconfig/UrlBackgroundDownload.h"

#include <QDialog>
#include <functional>
#include <vector>

struct ProjectState;
class GroupAddressField;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

// The free designer of custom panels: elements laid out over a 480 x 270
// background, their properties on the left, the palette of the five element
// kinds on the right. One instance lives from its first opening to the end of the run;
// the rules are PanelDesigner's, this window shows them and forwards the mouse.
class PanelDesignerWindow : public QDialog {
    Q_OBJECT
public:
    explicit PanelDesignerWindow(ProjectState& state, QWidget* parent = nullptr);
    ~PanelDesignerWindow() override;

    // Chooses the picture file of "Cargar plano"; an empty text cancels. Tests
    // replace the file dialog with this.
    void setFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }
    // Opens the icon chooser for the selected button ("Cambiar icono"); it
    // answers through applyElementIcon(). Set by the start-up once both windows exist.
    void setIconChooser(std::function<void()> chooser) { chooseIcon_ = std::move(chooser); }
    // The icon chooser's answer: the selected button takes icon `iconNumber`
    // from the picture at `path`.
    void applyElementIcon(int iconNumber, const QString& path);

    // Limits of the URL background's download; tests shorten them.
    void setUrlLimits(int connectMs, int totalMs, qint64 maxBodyBytes)
    {
        connectTimeoutMs_ = connectMs;
        totalTimeoutMs_ = totalMs;
        maxBodyBytes_ = maxBodyBytes;
    }
    // True while a URL background is being downloaded or a picture file read,
    // or waits to start.
    bool isDownloading() const;

    PanelDesigner& designer() { return designer_; }

    // What the controls do.
    void chooseFileBackground();   // "Cargar Plano": a picture file becomes the background
    void showUrlPanel();           // "Cargar desde URL": shows the URL, user and password edits
    void acceptUrl();              // the URL panel's "Aceptar": hides it and downloads the background
    void clearBackground();        // "Borrar Plano"
    void saveElementProperties();  // the property column's save button
    void deleteSelectedElement();  // the context menu's "Borrar"
    void changeElementIcon();      // the context menu's "Cambiar Icono": opens the icon chooser
    void startDrag(int tag);       // a palette button: picks its element up, to be dropped on the canvas

signals:
    // A URL download ended (the picture or the fallback is shown).
    void urlBackgroundFinished(bool loaded);
    // A picture file, chosen with "Cargar Plano" or the panel's stored one
    // read when the window opens, has been read (and shown when loaded).
    void fileBackgroundFinished(bool loaded);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPropertyColumn();
    QWidget* buildCanvasColumn();
    QWidget* buildPalette();
    void fillDataTypeItems();
    void retranslate();
    void prepareOpening();
    void renderCustomPanel();
    void showElementProperties();
    void hideElementProperties();
    void setRowCaption(GroupAddressField* field, const QString& key, const QString& suffix);
    void canvasPress(QMouseEvent* event);
    void canvasMove(QPoint areaPoint);
    void canvasRelease(QMouseEvent* event);
    void updateCarriedPicture();
    void startUrlDownload(const QString& url, const QString& user, const QString& password, bool keep);
    // Reads the picture file at `path` off the window's thread: the panel's
    // stored background (`stored`, only shown) or one chosen with "Cargar Plano".
    void startFileBackground(const QString& path, bool stored);
    void fileBackgroundRead(const UrlBackgroundDownload::Outcome& outcome);
    // Drops every background job asked for so far.
    void cancelDownload();
    // Drops the jobs asked for before and runs `start` on the one job object,
    // retried while a dropped job is still ending.
    void startBackgroundJob(std::function<bool(UrlBackgroundDownload&)> start);
    void launchBackgroundJob(int request, std::function<bool(UrlBackgroundDownload&)> start);
    UrlBackgroundDownload* download();
    void urlDownloadFinished(const UrlBackgroundDownload::Outcome& outcome);
    void showMessage(const QString& text);
    void clearRefusedMarks();

    ProjectState& state_;
    PanelDesigner designer_;
    std::function<QString()> chooseFile_;
    std::function<void()> chooseIcon_;

    QWidget* area_ = nullptr;
    QLabel* canvas_ = nullptr;
    QLabel* carriedPicture_ = nullptr;
    QMenu* elementMenu_ = nullptr;
    QFrame* urlPanel_ = nullptr;
    QLineEdit* urlEdit_ = nullptr;
    QLineEdit* userEdit_ = nullptr;
    QLineEdit* passwordEdit_ = nullptr;
    std::vector<QLabel*> urlLabels_;  // "Url", "User", "Password"
    QPushButton* acceptUrlButton_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    GroupAddressField* row1_ = nullptr;
    GroupAddressField* row2_ = nullptr;
    QWidget* factorRow_ = nullptr;
    QLabel* dataLabel_ = nullptr;
    QLineEdit* factorEdit_ = nullptr;
    QLineEdit* offsetEdit_ = nullptr;
    QCheckBox* pushButtonCheck_ = nullptr;
    QLabel* dataTypeLabel_ = nullptr;
    QComboBox* dataTypeList_ = nullptr;
    QLineEdit* valueEdit_ = nullptr;
    QPushButton* saveButton_ = nullptr;

    UrlBackgroundDownload* download_ = nullptr;  // made by download() for the first download
    QString pendingUrl_;
    QString pendingUser_;
    QString pendingPassword_;
    bool keepPending_ = false;
    bool fileIsStored_ = false;  // the file being read is the panel's stored background
    int requestedJob_ = 0;       // the latest background request; earlier ones are stale
    int runningJob_ = 0;         // the request whose job runs or last ran
    bool startWaiting_ = false;  // a job waits for the dropped one before it to end
    int connectTimeoutMs_ = 5000;
    int totalTimeoutMs_ = 20000;
    qint64 maxBodyBytes_ = 16 * 1024 * 1024;
    bool showingProperties_ = false;
    bool polished_ = false;  // event() has set what waits for the first polish
};
