#pragma once

#include "editor/GeolocationSearch.h"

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
// says why a search changed nothing. One instance lives from start-up to the end of the run.
class TFormGeolocation : public QDialog {
    Q_OBJECT
public:
    // `host` is the location service's host[:port]; empty switches the search off.
    TFormGeolocation(ProjectState& state, const QString& host, QWidget* parent = nullptr);
    ~TFormGeolocation() override;

    // The search's bound in all (tests shorten it).
    void setSearchTimeoutMs(int milliseconds) { searchTimeoutMs_ = milliseconds; }
    bool searchRunning() const;

    void SpeedButton1Click();  // the search
    void SpeedButtonOkClick();
    void edit_latChange();
    void edit_lonChange();

    QLabel* l_location = nullptr;
    QLineEdit* edit_location = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLabel* l_lat = nullptr;
    QLineEdit* edit_lat = nullptr;
    QLabel* l_lon = nullptr;
    QLineEdit* edit_lon = nullptr;
    QLabel* l_advice = nullptr;
    QLabel* l_status = nullptr;  // the search's state, or why it changed nothing
    QToolButton* SpeedButtonOk = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void showLocation();
    void searchFinished(const HttpResult& result);
    // Shows the search's state or why it changed nothing; the window grows to show it whole.
    void showStatus(const QString& text);
    HttpFetcher* fetcher();
    // A coordinate typed by hand: stored when it reads, marked otherwise.
    void editCoordinate(QLineEdit* edit, GeolocationSearch::Coordinate which, double beforeTyping);

    ProjectState& state_;
    QString host_;
    HttpFetcher* fetcher_ = nullptr;  // made by fetcher() for the first search
    QString searchedPlace_;
    int searchTimeoutMs_ = GeolocationSearch::kTotalTimeoutMs;
    // What each coordinate held when the typing in its field began: a refused
    // text puts it back.
    double latitudeBeforeTyping_ = 0;
    double longitudeBeforeTyping_ = 0;
};
