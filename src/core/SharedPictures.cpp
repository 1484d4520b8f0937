#include "core/SharedPictures.h"

#include "core/PictureLoader.h"

#include <QHash>

#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct Store {
    std::mutex mutex;
    QHash<QString, std::shared_future<QImage>> pictures;
};

Store& store()
{
    static Store instance;
    return instance;
}

// The workers of `preload`; made after the store, so each is waited for
// before the store goes at the program's end.
std::vector<std::future<void>>& workers()
{
    static std::vector<std::future<void>> running;
    return running;
}

}  // namespace

QImage SharedPictures::load(const QString& path)
{
    Store& shared = store();
    std::promise<QImage> reading;
    std::shared_future<QImage> picture;
    bool ours = false;
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        const auto found = shared.pictures.constFind(path);
        ours = found == shared.pictures.constEnd();
        picture = ours ? reading.get_future().share() : *found;
        if (ours)
            shared.pictures.insert(path, picture);
    }
    // Read here unless asked for before (then read already or by a worker).
    if (ours)
        reading.set_value(PictureLoader::load(path));
    return picture.get();
}

void SharedPictures::preload(const QStringList& paths)
{
    Store& shared = store();
    auto promises = std::make_shared<std::vector<std::pair<QString, std::promise<QImage>>>>();
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        for (const QString& path : paths) {
            if (shared.pictures.contains(path))
                continue;
            promises->emplace_back(path, std::promise<QImage>());
            shared.pictures.insert(path, promises->back().second.get_future().share());
        }
    }
    if (promises->empty())
        return;
    const std::lock_guard<std::mutex> lock(shared.mutex);
    workers().push_back(std::async(std::launch::async, [promises] {
        for (auto& [path, promise] : *promises)
            promise.set_value(PictureLoader::load(path));
    }));
}
