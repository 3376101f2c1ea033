#pragma once

#include "platform/Foundation/LastingFailure.hpp"
#include "platform/Foundation/URLComponents.hpp"
#include "sdk/internal/Namespace.hpp"

#include <map>

namespace vosket {

/// Nothing when there is no text, or it is not a URL.
std::optional<URL> urlWithTarget(const std::optional<std::string>& target);

/// The last item of a name wins, and one without a value removes the name.
std::map<std::string, std::string> v_queryItemsDictionary(const URLComponents& components);

/// A pretty-printed object. Nothing when the query cannot be read, or is not UTF-8 once its escapes are removed.
std::optional<std::string> v_queryItemsAsJSONString(const URLComponents& components);
std::optional<std::string> v_queryItemsAsJSONString(const URL& url);

/// Creates the folder and those above it, unless anything at all is at the path. A failure is only logged.
URL v_createDirectory(const URL& url);
/// The same for a folder that is made again and again: a failure is logged when its cause is new.
URL v_createDirectory(const URL& url, LastingFailure& failure);

/// Whether a file or a folder is at the URL's path.
bool v_fileExists(const URL& url);

} // namespace vosket
