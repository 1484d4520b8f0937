// The libcurl functions the FTP and HTTP clients use, defined here and passed
// on to the library, which is opened on the first call (see LateLibrary): the
// start-up then maps none of libcurl's TLS, Kerberos, LDAP and SSH libraries.
// The program links no libcurl of its own; without one, every transfer fails
// to start with its usual message.
#include "core/LateLibrary.h"

#include <cstdarg>
#include <curl/curl.h>

namespace {

LateLibrary& curl()
{
    // The ABI the header above describes.
    static LateLibrary library("libcurl.so.4");
    return library;
}

}  // namespace

CURLcode curl_global_init(long flags)
{
    static const auto real = curl().function<decltype(curl_global_init)>("curl_global_init");
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init()
{
    static const auto real = curl().function<decltype(curl_easy_init)>("curl_easy_init");
    return real ? real() : nullptr;
}

void curl_easy_cleanup(CURL* easy)
{
    static const auto real = curl().function<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    if (real)
        real(easy);
}

void curl_easy_reset(CURL* easy)
{
    static const auto real = curl().function<decltype(curl_easy_reset)>("curl_easy_reset");
    if (real)
        real(easy);
}

CURLcode curl_easy_perform(CURL* easy)
{
    static const auto real = curl().function<decltype(curl_easy_perform)>("curl_easy_perform");
    return real ? real(easy) : CURLE_FAILED_INIT;
}

CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...)
{
    static const auto real = curl().function<decltype(curl_easy_setopt)>("curl_easy_setopt");
    if (!real)
        return CURLE_FAILED_INIT;
    // The one value after the option is of the option's kind, as libcurl
    // itself reads it: the option numbers are grouped by kind.
    va_list values;
    va_start(values, option);
    CURLcode code = CURLE_OK;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = real(easy, option, va_arg(values, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        code = real(easy, option, va_arg(values, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        code = real(easy, option, va_arg(values, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        code = real(easy, option, va_arg(values, curl_off_t));
    else
        code = real(easy, option, va_arg(values, void*));
    va_end(values);
    return code;
}

CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...)
{
    static const auto real = curl().function<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    if (!real)
        return CURLE_FAILED_INIT;
    // Every piece of information is written through a pointer.
    va_list values;
    va_start(values, info);
    const CURLcode code = real(easy, info, va_arg(values, void*));
    va_end(values);
    return code;
}

const char* curl_easy_strerror(CURLcode code)
{
    static const auto real = curl().function<decltype(curl_easy_strerror)>("curl_easy_strerror");
    return real ? real(code) : "libcurl is missing";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text)
{
    static const auto real = curl().function<decltype(curl_slist_append)>("curl_slist_append");
    return real ? real(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list)
{
    static const auto real = curl().function<decltype(curl_slist_free_all)>("curl_slist_free_all");
    if (real)
        real(list);
}

CURLM* curl_multi_init()
{
    static const auto real = curl().function<decltype(curl_multi_init)>("curl_multi_init");
    return real ? real() : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* multi)
{
    static const auto real = curl().function<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
    return real ? real(multi) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy)
{
    static const auto real = curl().function<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
    return real ? real(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy)
{
    static const auto real = curl().function<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
    return real ? real(multi, easy) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_perform(CURLM* multi, int* running)
{
    static const auto real = curl().function<decltype(curl_multi_perform)>("curl_multi_perform");
    return real ? real(multi, running) : CURLM_BAD_HANDLE;
}

CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned int extraCount, int timeoutMs, int* ready)
{
    static const auto real = curl().function<decltype(curl_multi_poll)>("curl_multi_poll");
    return real ? real(multi, extra, extraCount, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

CURLMsg* curl_multi_info_read(CURLM* multi, int* queued)
{
    static const auto real = curl().function<decltype(curl_multi_info_read)>("curl_multi_info_read");
    return real ? real(multi, queued) : nullptr;
}
