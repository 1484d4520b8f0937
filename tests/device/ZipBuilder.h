/*
 * Writes each recorded entry into a zip file inside a temporary directory with libzip, then reads
 * that file back as bytes. file() and link() only append to m_entries. Each bytes() call rebuilds
 * the archive from scratch, so it can be called any number of times. A failure to open or close
 * the archive yields an empty QByteArray.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <vector>
#include <zip.h>

// Builds a zip archive in memory for the tests: any entry names, links included.
class ZipBuilder
{
public:
    // `mode`: Unix permissions to record (0755 for a program); 0 records none.
    ZipBuilder& file(const QString& name, const QByteArray& content, unsigned mode = 0)
    {
        m_entries.push_back({name, content, false, mode});
        return *this;
    }
    ZipBuilder& link(const QString& name, const QByteArray& target)
    {
        // A link's content is its target. The mode field is unused for links, because bytes()
        // gives every link 0777.
        m_entries.push_back({name, target, true, 0});
        return *this;
    }

    QByteArray bytes() const
    {
        // The directory and the archive inside it are removed when bytes() returns, which is why
        // the file is read back before then.
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("pack.zip"));
        int error = 0;
        zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive)
            return {};
        for (const Entry& entry : m_entries) {
            // With freep 0, libzip leaves the buffer alone. The buffer is entry.content, which
            // lives in m_entries until zip_close has read it.
            zip_source_t* source = zip_source_buffer(archive, entry.content.constData(),
                                                     zip_uint64_t(entry.content.size()), 0);
            const QByteArray name = entry.name.toUtf8();
            const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
            // Unix attributes carry the file type and permission bits in the top 16 bits; for
            // example, mode 0755 records (S_IFREG | 0755) << 16. An add that failed, such as one
            // with a duplicate name, leaves index negative and sets nothing.
            if (index >= 0 && entry.link)
                zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(S_IFLNK | 0777) << 16);
            else if (index >= 0 && entry.mode != 0)
                zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                                 zip_uint32_t(S_IFREG | entry.mode) << 16);
        }
        if (zip_close(archive) != 0) {
            // zip_close leaves the archive open when it fails, so zip_discard releases it.
            zip_discard(archive);
            return {};
        }
        QFile file(dir.filePath("pack.zip"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    struct Entry {
        QString name;
        QByteArray content;
        bool link;
        unsigned mode;
    };
    std::vector<Entry> m_entries;
};
