#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Deflates files for a zip archive on worker threads, ahead of the writer that
// takes them one after the other in order, so that the writer only copies what
// is ready while the other cores compress the next entries. The stream is
// zlib's raw deflate with the parameters libzip uses for its own deflated
// entries (window 2^15, memory level 9, default strategy), so an archive
// written from these streams holds the same bytes as one that libzip
// compressed itself.
//
// Memory stays bounded: the workers run ahead of the writer by at most
// kAheadBytes of files (the entry the writer waits for always starts), and
// each stream is the writer's once taken.
class EntryDeflater {
public:
    static constexpr qint64 kAheadBytes = qint64(64) << 20;

    // One file deflated, with what the entry's headers say of it.
    struct Deflated {
        QByteArray data;       // the raw deflate stream
        quint64 size = 0;      // bytes of the file
        quint32 crc = 0;       // CRC-32 of the file
        qint64 modified = 0;   // the file's modification time, seconds since the epoch
        quint32 mode = 0;      // the file's type and permission bits (st_mode)
        QString error;         // why the file could not be read; empty when it was
    };

    // Starts deflating `paths` at `level` on up to one thread per core.
    EntryDeflater(QStringList paths, int level);
    // Stops the workers; files not taken are dropped.
    ~EntryDeflater();
    EntryDeflater(const EntryDeflater&) = delete;
    EntryDeflater& operator=(const EntryDeflater&) = delete;

    // Waits until file `index` is deflated and hands it over. Each file is
    // taken once; taking them in order keeps the workers going.
    Deflated take(int index);

    // Deflates one file on the calling thread. `stop`, when given and set,
    // abandons the work (the answer then carries an error).
    static Deflated deflateFile(const QString& path, int level, const std::atomic<bool>* stop = nullptr);

private:
    void work();
    bool mayStartNext() const;  // with mutex_ held

    const QStringList paths_;
    const int level_;
    std::vector<qint64> sizes_;
    std::vector<Deflated> results_;
    std::vector<bool> done_;
    int next_ = 0;         // the next file a worker starts
    int taken_ = 0;        // the file after the last one taken
    qint64 aheadBytes_ = 0;  // bytes of files started and not yet taken
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::thread> workers_;
};
