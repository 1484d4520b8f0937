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

QIVO_LATE_CALL(curl, CURLcode, curl_global_init, CURLE_FAILED_INIT, (long flags), (flags))

QIVO_LATE_CALL(curl, CURL*, curl_easy_init, nullptr, (), ())

QIVO_LATE_CALL_VOID(curl, curl_easy_cleanup, (CURL* easy), (easy))

QIVO_LATE_CALL_VOID(curl, curl_easy_reset, (CURL* easy), (easy))

QIVO_LATE_CALL(curl, CURLcode, curl_easy_perform, CURLE_FAILED_INIT, (CURL* easy), (easy))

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

QIVO_LATE_CALL(curl, const char*, curl_easy_strerror, "libcurl is missing", (CURLcode code), (code))

QIVO_LATE_CALL(curl, curl_slist*, curl_slist_append, nullptr, (curl_slist* list, const char* text),
               (list, text))

QIVO_LATE_CALL_VOID(curl, curl_slist_free_all, (curl_slist* list), (list))

QIVO_LATE_CALL(curl, CURLM*, curl_multi_init, nullptr, (), ())

QIVO_LATE_CALL(curl, CURLMcode, curl_multi_cleanup, CURLM_BAD_HANDLE, (CURLM* multi), (multi))

QIVO_LATE_CALL(curl, CURLMcode, curl_multi_add_handle, CURLM_BAD_HANDLE, (CURLM* multi, CURL* easy),
               (multi, easy))

QIVO_LATE_CALL(curl, CURLMcode, curl_multi_remove_handle, CURLM_BAD_HANDLE, (CURLM* multi, CURL* easy),
               (multi, easy))

QIVO_LATE_CALL(curl, CURLMcode, curl_multi_perform, CURLM_BAD_HANDLE, (CURLM* multi, int* running),
               (multi, running))

QIVO_LATE_CALL(curl, CURLMcode, curl_multi_poll, CURLM_BAD_HANDLE,
               (CURLM* multi, curl_waitfd extra[], unsigned int extraCount, int timeoutMs, int* ready),
               (multi, extra, extraCount, timeoutMs, ready))

QIVO_LATE_CALL(curl, CURLMsg*, curl_multi_info_read, nullptr, (CURLM* multi, int* queued), (multi, queued))
