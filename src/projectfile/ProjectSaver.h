#pragma once

#include <QString>
#include <QStringList>
#include <functional>

struct ProjectState;

// The one "save the project" operation of the main window and the transfer
// window: commit the property panel's pending edits, write the file, and clear
// the modified flag only when the file was written.
class ProjectSaver {
public:
    enum class Outcome {
        Saved,      // written; projectFilePath is the file, modified flag cleared
        NeedsPath,  // the project was never saved: the window asks for a file (Save As)
        Failed,     // nothing written; errorMessage says why, modified flag unchanged
    };

    struct Result {
        Outcome outcome = Outcome::Failed;
        QString errorMessage;
        QStringList missingPictures;  // Saved without these plan pictures: one line each for the user
    };

    // `commitPendingEdits` runs before anything is written (may be empty).
    explicit ProjectSaver(ProjectState& state, std::function<void()> commitPendingEdits = {});

    // Saves to the project's own file; NeedsPath when it has none yet.
    Result save();

    // Saves to `path`, which becomes the project's file on success.
    Result saveAs(const QString& path);

private:
    ProjectState& state_;
    std::function<void()> commitPendingEdits_;
};
