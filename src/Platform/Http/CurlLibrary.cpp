// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Http/CurlLibrary.h"

#include <QLibrary>

namespace {

// Loads libcurl at run time, looks up its functions by name and runs its global initialisation.
// open() does the work and opened() keeps the one result, so a failure is kept too and not tried
// again. An empty error means success; get() and loadError() both go by it.
struct Opened {
    CurlLibrary library;
    QString error;
};

template<typename Function>
bool resolve(QLibrary &file, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(file.resolve(name));
    return function != nullptr;
}

Opened open()
{
    Opened opened;
    // Kept loaded for the process's life: handles may outlive any owner here.
    QLibrary file(QStringLiteral("curl"), 4);
    file.setLoadHints(QLibrary::PreventUnloadHint);
    CurlLibrary &l = opened.library;
    using GlobalInit = CURLcode (*)(long);
    GlobalInit globalInit = nullptr;
    if (!resolve(file, "curl_global_init", globalInit) || !resolve(file, "curl_easy_init", l.easyInit)
        || !resolve(file, "curl_easy_setopt", l.easySetopt) || !resolve(file, "curl_easy_getinfo", l.easyGetinfo)
        || !resolve(file, "curl_easy_perform", l.easyPerform) || !resolve(file, "curl_easy_cleanup", l.easyCleanup)
        || !resolve(file, "curl_easy_strerror", l.easyStrerror)) {
        opened.error = file.errorString();
        return opened;
    }
    // Runs after every symbol is resolved, so easyStrerror can already word a failure.
    if (const CURLcode code = globalInit(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        opened.error = QString::fromUtf8(l.easyStrerror(code));
    return opened;
}

const Opened &opened()
{
    // C++ initialises a local static once even when threads arrive together, so later callers wait
    // for the first.
    static const Opened once = open();
    return once;
}

} // namespace

const CurlLibrary *CurlLibrary::get()
{
    return opened().error.isEmpty() ? &opened().library : nullptr;
}

QString CurlLibrary::loadError()
{
    return opened().error;
}
