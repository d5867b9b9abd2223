#include "qtglue/resource_image.h"

#include "engine/settings/resources.h"

QImage ResourceImage(std::string_view fileLikeName) {
    auto bytes = FindResource(fileLikeName);
    if (!bytes) return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()), int(bytes->size()));
}
