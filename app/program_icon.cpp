#include "app/program_icon.h"

#include "engine/settings/resources.h"
#include "qtglue/resource_image.h"

#include <QPixmap>

QIcon ProgramIcon() {
    QIcon icon;
    for (const std::string& name : ResourceFileNames())
        if (name.starts_with("ICON") && name.ends_with(".PNG"))
            icon.addPixmap(QPixmap::fromImage(ResourceImage(name)));
    return icon;
}
