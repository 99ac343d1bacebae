// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <curl/curl.h>

#include <memory>

/// libcurl, opened by the first request rather than linked: the library and
/// the TLS, Kerberos, LDAP and SSH libraries it needs (thirty in all, some of
/// which initialise themselves when loaded) then cost nothing to an
/// application that never downloads. The calls are libcurl's own, through the
/// functions resolved here.
class CurlLibrary
{
public:
    /// The library, opened and initialised once for the process; nullptr when
    /// it can't be opened (`loadError()` then says why).
    static const CurlLibrary *get();
    /// Why the library could not be opened (empty when it could).
    static QString loadError();

    CURL *(*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL *, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL *, CURLINFO, ...) = nullptr;
    CURLcode (*easyPerform)(CURL *) = nullptr;
    void (*easyCleanup)(CURL *) = nullptr;
    const char *(*easyStrerror)(CURLcode) = nullptr;

    /// A handle that is cleaned up when it goes.
    struct Cleanup {
        const CurlLibrary *library;
        void operator()(CURL *handle) const { library->easyCleanup(handle); }
    };
    using Handle = std::unique_ptr<CURL, Cleanup>;
    /// A new handle (null when libcurl could not make one).
    Handle handle() const { return Handle(easyInit(), Cleanup{this}); }
};
