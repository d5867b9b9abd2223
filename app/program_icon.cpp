#include "app/program_icon.h"

#include "engine/settings/resources.h"
#include "qtglue/resource_image.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <map>

namespace {

// Each size of the icon is decoded when a window system first asks for it: on a platform
// that shows no icon, none is, and start-up skips eight picture decodings.
class ProgramIconEngine : public QIconEngine {
public:
    ProgramIconEngine() {
        for (const std::string& name : ResourceFileNames())
            if (name.starts_with("ICON") && name.ends_with(".PNG"))
                if (const int side = std::atoi(name.c_str() + 4); side > 0) names_[side] = name;
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& entry : names_)
            sizes << QSize(entry.first, entry.first);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = Nearest(size);
        return QSize(side, side).boundedTo(size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = Nearest(size);
        if (side == 0) return {};
        QPixmap& decoded = decoded_[side];
        if (decoded.isNull()) decoded = QPixmap::fromImage(ResourceImage(names_[side]));
        if (decoded.size().boundedTo(size) == decoded.size()) return decoded;
        return decoded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    // The smallest size that covers the request, else the largest there is.
    int Nearest(const QSize& size) const {
        const int wanted = std::max(size.width(), size.height());
        const auto covering = names_.lower_bound(wanted);
        if (covering != names_.end()) return covering->first;
        return names_.empty() ? 0 : names_.rbegin()->first;
    }

    std::map<int, std::string> names_;
    std::map<int, QPixmap> decoded_;
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new ProgramIconEngine);
}
