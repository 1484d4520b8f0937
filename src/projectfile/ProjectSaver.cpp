#include "projectfile/ProjectSaver.h"

#include "core/ProjectState.h"
#include "projectfile/ProjectFile.h"

ProjectSaver::ProjectSaver(ProjectState& state, std::function<void()> commitPendingEdits)
    : state_(state), commitPendingEdits_(std::move(commitPendingEdits))
{
}

ProjectSaver::Result ProjectSaver::save()
{
    if (state_.projectFilePath.isEmpty()) {
        // Commit now as well: the Save As dialog that follows must not lose the edit.
        if (commitPendingEdits_)
            commitPendingEdits_();
        Result result;
        result.outcome = Outcome::NeedsPath;
        return result;
    }
    return saveAs(state_.projectFilePath);
}

ProjectSaver::Result ProjectSaver::saveAs(const QString& path)
{
    if (commitPendingEdits_)
        commitPendingEdits_();
    Result result;
    if (!ProjectFile().save(state_, path, &result.errorMessage, &result.missingPictures)) {
        result.outcome = Outcome::Failed;  // the project stays marked modified
        return result;
    }
    state_.clearModified();
    result.outcome = Outcome::Saved;
    return result;
}
