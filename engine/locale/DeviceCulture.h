#pragma once

// The name of the device's current culture, in the "language-REGION" form ("es-MX", "en-US",
// "de"). On desktop it comes from the POSIX locale environment: the first non-empty of LC_ALL,
// LC_MESSAGES and LANG. The locales "C" and "POSIX" (with or without a codeset) and an unset
// environment name no culture and give the empty string, the invariant culture; callers treat it
// like any culture that is not one of theirs.

#include <string>
#include <string_view>

namespace engine {

class DeviceCulture {
 public:
  static std::string FromEnvironment();
  // "es_MX.UTF-8" -> "es-MX", "sr_RS@latin" -> "sr-RS", "es_419" -> "es-419", "C" -> "". A value
  // that does not start with a 2- or 3-letter language gives "".
  static std::string FromPosixLocale(std::string_view posixLocale);
};

}  // namespace engine
