#include "projectfile/EntryDeflater.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

constexpr int kChunk = 1 << 20;
// libzip's own deflated entries: raw stream (no zlib header), a 32 KiB window,
// the largest memory level, the default strategy.
constexpr int kRawWindowBits = -MAX_WBITS;
constexpr int kMemoryLevel = 9;

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Closes a descriptor and ends a deflate stream whatever way the work ends.
struct DeflateWork {
    int fd = -1;
    z_stream stream{};
    bool streamStarted = false;

    ~DeflateWork()
    {
        if (streamStarted)
            deflateEnd(&stream);
        if (fd >= 0)
            ::close(fd);
    }
};

// Deflates what `stream` holds into `out`, growing it as needed.
bool pump(z_stream& stream, QByteArray& out, int flush)
{
    for (;;) {
        if (out.size() - qsizetype(stream.total_out) < kChunk)
            out.resize(out.size() + std::max<qsizetype>(kChunk, out.size() / 2));
        stream.next_out = reinterpret_cast<Bytef*>(out.data()) + stream.total_out;
        stream.avail_out = uInt(out.size() - qsizetype(stream.total_out));
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_END)
            return true;
        if (result != Z_OK && result != Z_BUF_ERROR)
            return false;
        if (stream.avail_out != 0)
            return true;  // all input taken; more room only matters at the end
    }
}

}  // namespace

EntryDeflater::Deflated EntryDeflater::deflateFile(const QString& path, int level, const std::atomic<bool>* stop)
{
    Deflated result;
    DeflateWork work;
    work.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (work.fd < 0 || ::fstat(work.fd, &info) != 0) {
        result.error = systemReason();
        return result;
    }
    result.modified = qint64(info.st_mtime);
    result.mode = quint32(info.st_mode);
    if (deflateInit2(&work.stream, level, Z_DEFLATED, kRawWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        result.error = QStringLiteral("zlib");
        return result;
    }
    work.streamStarted = true;
    result.data.reserve(qsizetype(deflateBound(&work.stream, uLong(std::max<off_t>(info.st_size, 0)))));
    QByteArray chunk(kChunk, Qt::Uninitialized);
    uLong crc = crc32(0L, Z_NULL, 0);
    for (;;) {
        if (stop && stop->load()) {
            result.error = QStringLiteral("cancelled");
            return result;
        }
        const ssize_t got = ::read(work.fd, chunk.data(), size_t(chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            result.error = systemReason();
            return result;
        }
        work.stream.next_in = reinterpret_cast<Bytef*>(chunk.data());
        work.stream.avail_in = uInt(got);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.constData()), uInt(got));
        result.size += quint64(got);
        if (!pump(work.stream, result.data, got == 0 ? Z_FINISH : Z_NO_FLUSH)) {
            result.error = QStringLiteral("zlib");
            return result;
        }
        if (got == 0)
            break;
    }
    result.data.resize(qsizetype(work.stream.total_out));
    result.crc = quint32(crc);
    return result;
}

EntryDeflater::EntryDeflater(QStringList paths, int level)
    : paths_(std::move(paths)), level_(level), results_(size_t(paths_.size())), done_(size_t(paths_.size()), false)
{
    for (const QString& path : paths_) {
        struct stat info {};
        sizes_.push_back(::stat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_size) : 0);
    }
    const int threads = std::min<int>(int(paths_.size()), std::max(1u, std::thread::hardware_concurrency()));
    for (int i = 0; i < threads; ++i)
        workers_.emplace_back([this] { work(); });
}

EntryDeflater::~EntryDeflater()
{
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

bool EntryDeflater::mayStartNext() const
{
    if (next_ >= int(paths_.size()))
        return false;
    return next_ <= taken_ || aheadBytes_ + sizes_[size_t(next_)] <= kAheadBytes;
}

void EntryDeflater::work()
{
    for (;;) {
        int index = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || next_ >= int(paths_.size()) || mayStartNext(); });
            if (stop_ || next_ >= int(paths_.size()))
                return;
            index = next_++;
            aheadBytes_ += sizes_[size_t(index)];
        }
        Deflated deflated = deflateFile(paths_[index], level_, &stop_);
        {
            std::lock_guard lock(mutex_);
            results_[size_t(index)] = std::move(deflated);
            done_[size_t(index)] = true;
        }
        changed_.notify_all();
    }
}

EntryDeflater::Deflated EntryDeflater::take(int index)
{
    std::unique_lock lock(mutex_);
    taken_ = std::max(taken_, index + 1);
    changed_.notify_all();  // the file waited for may start now
    changed_.wait(lock, [&] { return bool(done_[size_t(index)]); });
    Deflated deflated = std::move(results_[size_t(index)]);
    results_[size_t(index)] = Deflated();
    aheadBytes_ -= sizes_[size_t(index)];
    changed_.notify_all();
    return deflated;
}
