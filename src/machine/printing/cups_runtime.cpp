// The libcups functions the printers call, each passed on to the library loaded at first use.
// A function the printers start to use gets one line here.
#include "machine/printing/cups_runtime.h"

#include <cups/cups.h>

namespace ohmara {

RuntimeLibrary& CupsLibrary() {
  static RuntimeLibrary library("libcups.so.2", "libcups2");
  return library;
}

}  // namespace ohmara

using ohmara::CupsLibrary;

// clang-format off
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), httpConnect2, nullptr, (const char* host, int port, http_addrlist_t* addrlist, int family, http_encryption_t encryption, int blocking, int msec, int* cancel), (host, port, addrlist, family, encryption, blocking, msec, cancel))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), httpClose, void(), (http_t* http), (http))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), httpSetTimeout, void(), (http_t* http, double timeout, http_timeout_cb_t cb, void* user_data), (http, timeout, cb, user_data))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippPort, IPP_PORT, (void), ())
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsServer, "", (void), ())
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsEncryption, HTTP_ENCRYPTION_IF_REQUESTED, (void), ())
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsSetPasswordCB2, void(), (cups_password_cb2_t cb, void* user_data), (cb, user_data))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsLastErrorString, CupsLibrary().Problem().c_str(), (void), ())
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsAddOption, num_options, (const char* name, const char* value, int num_options, cups_option_t** options), (name, value, num_options, options))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsFreeOptions, void(), (int num_options, cups_option_t* options), (num_options, options))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsCreateJob, 0, (http_t* http, const char* name, const char* title, int num_options, cups_option_t* options), (http, name, title, num_options, options))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsCancelJob2, IPP_STATUS_ERROR_INTERNAL, (http_t* http, const char* name, int job_id, int purge), (http, name, job_id, purge))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsStartDocument, HTTP_STATUS_ERROR, (http_t* http, const char* name, int job_id, const char* docname, const char* format, int last_document), (http, name, job_id, docname, format, last_document))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsWriteRequestData, HTTP_STATUS_ERROR, (http_t* http, const char* buffer, size_t length), (http, buffer, length))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsFinishDocument, IPP_STATUS_ERROR_INTERNAL, (http_t* http, const char* name), (http, name))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsGetDefault2, nullptr, (http_t* http), (http))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsLastError, IPP_STATUS_ERROR_INTERNAL, (void), ())
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), cupsDoRequest, nullptr, (http_t* http, ipp_t* request, const char* resource), (http, request, resource))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), httpAssembleURI, HTTP_URI_STATUS_BAD_ARGUMENTS, (http_uri_coding_t encoding, char* uri, int urilen, const char* scheme, const char* username, const char* host, int port, const char* resource), (encoding, uri, urilen, scheme, username, host, port, resource))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippNewRequest, nullptr, (ipp_op_t op), (op))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippDelete, void(), (ipp_t* ipp), (ipp))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippAddString, nullptr, (ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, const char* language, const char* value), (ipp, group, value_tag, name, language, value))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippAddStrings, nullptr, (ipp_t* ipp, ipp_tag_t group, ipp_tag_t value_tag, const char* name, int num_values, const char* language, const char* const* values), (ipp, group, value_tag, name, num_values, language, values))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippFindAttribute, nullptr, (ipp_t* ipp, const char* name, ipp_tag_t value_tag), (ipp, name, value_tag))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippGetInteger, 0, (ipp_attribute_t* attr, int element), (attr, element))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippGetBoolean, 0, (ipp_attribute_t* attr, int element), (attr, element))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippGetCount, 0, (ipp_attribute_t* attr), (attr))
OHMARA_RUNTIME_FUNCTION(CupsLibrary(), ippGetString, nullptr, (ipp_attribute_t* attr, int element, const char** language), (attr, element, language))
// clang-format on
