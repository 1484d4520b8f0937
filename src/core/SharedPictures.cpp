#include "core/SharedPictures.h"

#include "core/PictureLoader.h"

#include <QHash>

#include <future>
#include <mutex>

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
    // Read here unless asked for before (then read already or by another thread).
    if (ours)
        reading.set_value(PictureLoader::load(path));
    return picture.get();
}
