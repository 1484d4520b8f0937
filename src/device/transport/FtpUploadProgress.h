#pragma once

#include <QtGlobal>

// Where an upload stands, for a progress bar.
struct FtpUploadProgress {
    int fileIndex = -1;        // the file being sent, -1 before the first
    int filesFinished = 0;     // files done, uploaded or failed
    int fileCount = 0;
    qint64 fileBytesDone = 0;  // of the file being sent
    qint64 fileBytesTotal = 0;
    qint64 bytesDone = 0;      // of the whole list, finished files counted in full
    qint64 bytesTotal = 0;
};
