// The location window: the project's place and coordinates, typed or searched for.

#pragma once

#include "editor/GeolocationSearch.h"
#include "i18n/ComposedText.h"

#include <QDialog>

class HttpFetcher;
class QLabel;
class QLineEdit;
class QToolButton;
struct HttpResult;
struct ProjectState;

// The project's location, for sunrise and sunset times: a place name and its
// coordinates, typed by hand or found by the location service of the settings.
// The search runs off the user-interface thread; the window stays usable and
// says why a search changed nothing. One instance lives from its first opening to the end of the run.
class LocationWindow : public QDialog {
    Q_OBJECT
public:
    // `host` is the location service's host[:port]; empty switches the search off.
    LocationWindow(ProjectState& state, const QString& host, QWidget* parent = nullptr);
    ~LocationWindow() override;

    // The search's bound in all (tests shorten it).
    void setSearchTimeoutMs(int milliseconds) { searchTimeoutMs_ = milliseconds; }
    bool searchRunning() const;

    // Searches for the place typed (the search button, Enter in the place field).
    void searchPlace();
    // The user's typing in a coordinate field.
    void editLatitude();
    void editLongitude();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void showLocation();
    void searchFinished(const HttpResult& result);
    // Shows the search's state or why it changed nothing, composed again at
    // each change of language; the window grows to show it whole.
    void showStatus(ComposedText text);
    // The same for a text of the table.
    void showStatusText(const char* spanish);
    // Composes the status line in the current language.
    void composeStatus();
    // Sets the window's texts in the current language.
    void retranslate();
    HttpFetcher* fetcher();
    // A coordinate typed by hand: stored when it reads, marked otherwise.
    void editCoordinate(QLineEdit* edit, GeolocationSearch::Coordinate which, double beforeTyping);

    ProjectState& state_;
    QLabel* placeCaption_ = nullptr;
    QLineEdit* placeEdit_ = nullptr;
    QToolButton* searchButton_ = nullptr;
    QLabel* latitudeCaption_ = nullptr;
    QLineEdit* latitudeEdit_ = nullptr;
    QLabel* longitudeCaption_ = nullptr;
    QLineEdit* longitudeEdit_ = nullptr;
    QLabel* advice_ = nullptr;
    QLabel* status_ = nullptr;  // the search's state, or why it changed nothing
    ComposedText statusText_;   // what status_ shows, kept as its parts; empty for none
    QToolButton* okButton_ = nullptr;
    QString host_;
    HttpFetcher* fetcher_ = nullptr;  // made by fetcher() for the first search
    QString searchedPlace_;
    int searchTimeoutMs_ = GeolocationSearch::kTotalTimeoutMs;
    // What each coordinate held when the typing in its field began: a refused
    // text puts it back.
    double latitudeBeforeTyping_ = 0;
    double longitudeBeforeTyping_ = 0;
};
