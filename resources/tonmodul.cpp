#include "tonmodul.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

namespace tarvelin {

namespace {

void* öffne_Modul() {
    // Beside the executable first: the build tree and an installed tree both keep it there.
    const QString ordner = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const QByteArray daneben =
        (ordner + QLatin1Char('/') + QLatin1String(Tonmodul_Datei)).toLocal8Bit();
    if (void* modul = dlopen(daneben.constData(), RTLD_NOW | RTLD_LOCAL)) return modul;
    return dlopen(Tonmodul_Datei, RTLD_NOW | RTLD_LOCAL);
}

const Tonmodul* lade() {
    void* modul = öffne_Modul();
    using Eintritt = const Tonmodul* (*)();
    auto eintritt = modul ? reinterpret_cast<Eintritt>(dlsym(modul, "tarvelin_tonmodul")) : nullptr;
    if (!eintritt) {
        qWarning("tarvelin2: no sound: the audio module %s cannot be loaded (%s)", Tonmodul_Datei,
                 dlerror());
        return nullptr;
    }
    return eintritt();
}

}  // namespace

const Tonmodul* Tonmodul_laden() {
    static const Tonmodul* const modul = lade();
    return modul;
}

}  // namespace tarvelin
