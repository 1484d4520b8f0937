#pragma once

#include <QString>
#include <vector>

// Puts staged files and folders in place under a root, all of them or none:
// what each one replaces is moved aside into a backup folder first, and a
// failure moves back everything done so far, removing the folders it made.
// Staging and backup must be on the root's file system, so every step is a
// rename. Nothing is followed through a link: a link on the way to a target
// (a folder of the root that is a link) stops the run before anything moves.
class StagedReplacement
{
public:
    // `backup` is an empty folder that may keep the replaced things after run().
    StagedReplacement(QString root, QString backup);

    // The staged file or folder at `staged` is to take the place of root/`relative`
    // (a file replaces a file, a folder replaces a file or a folder with all in it).
    void add(const QString& staged, const QString& relative);

    // Makes the moves in the order added; false with errorString() (the root
    // then as it was) when one cannot be made.
    bool run();

    QString errorString() const { return error_; }

private:
    struct Move {
        QString staged;
        QString relative;
    };
    struct Done {
        QString target;
        QString asideAt;  // where the replaced thing went; empty when there was none
        bool placed = false;
    };

    bool makeParents(const QString& relative);
    bool moveOne(const Move& move, int index);
    void rollBack();
    bool fail(const QString& relative);

    QString root_;
    QString backup_;
    std::vector<Move> moves_;
    std::vector<Done> done_;
    std::vector<QString> madeFolders_;
    QString error_;
};
