/*
 * Redirects the plain names of libcurl's functions to one shared library object, so that callers
 * write ordinary curl code. curl's own header is included before the macros, because its
 * declarations must be read under their real names. A curl function without a line below keeps its
 * plain declaration, and calling it needs the program to be linked with libcurl.
 */
#pragma once

// The calls of libcurl that the engine makes, loaded on first use (engine/core/SharedLibrary.h).

#include "engine/core/SharedLibrary.h"

#include <curl/curl.h>

namespace qx {

// The library object is made on the first call, once even if several threads arrive together. As
// the function is inline, all source files share that one object.
inline SharedLibrary& CurlLibrary() {
    static SharedLibrary library(QX_SONAME_LIBCURL);
    return library;
}

} // namespace qx

// Without curl's checks of the option's type, which are macros of the same names.
#undef curl_easy_getinfo
#undef curl_easy_setopt

// These macros take no parameters, so a name is replaced wherever it stands from here on, not just
// in calls. The full qualification of CurlLibrary lets them work inside other namespaces.
#define curl_easy_cleanup QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_easy_cleanup)
#define curl_easy_getinfo QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_easy_getinfo)
#define curl_easy_init QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_easy_init)
// The value goes through variable arguments and its type is not checked here, so it must be
// exactly what the option reads: a numeric option takes a long, 1L rather than 1.
#define curl_easy_setopt QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_easy_setopt)
#define curl_easy_strerror QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_easy_strerror)
#define curl_free QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_free)
#define curl_global_init QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_global_init)
#define curl_mime_addpart QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_mime_addpart)
#define curl_mime_data QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_mime_data)
#define curl_mime_filename QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_mime_filename)
#define curl_mime_free QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_mime_free)
#define curl_mime_init QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_mime_init)
#define curl_mime_name QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_mime_name)
#define curl_mime_type QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_mime_type)
#define curl_multi_add_handle QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_multi_add_handle)
#define curl_multi_cleanup QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_multi_cleanup)
#define curl_multi_info_read QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_multi_info_read)
#define curl_multi_init QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_multi_init)
#define curl_multi_perform QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_multi_perform)
#define curl_multi_poll QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_multi_poll)
#define curl_multi_remove_handle QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_multi_remove_handle)
#define curl_slist_append QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_slist_append)
#define curl_slist_free_all QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_slist_free_all)
#define curl_url QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_url)
#define curl_url_cleanup QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_url_cleanup)
#define curl_url_get QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_url_get)
#define curl_url_set QX_CALL_ON_FIRST_USE(::qx::CurlLibrary, curl_url_set)
