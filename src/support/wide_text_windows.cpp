// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/wide_text_windows.h"
#include "support/support_names.h"

#include <windows.h>

namespace bj::support {

std::string Utf8FromWide(std::wstring_view wide) {
  // Answered here because WideCharToMultiByte treats a length of zero as an error.
  if (wide.empty()) return "";
  const int count = static_cast<int>(wide.size());
  // With no buffer the call only measures. The flag makes it fail on a lone surrogate instead of
  // putting a replacement character in.
  const int size = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), count, nullptr,
                                         0, nullptr, nullptr);
  if (size <= 0) return "";
  std::string text(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), count, text.data(), size,
                        nullptr, nullptr);
  return text;
}

std::string AnsiFromWide(std::wstring_view wide) {
  if (wide.empty()) return "";
  const int count = static_cast<int>(wide.size());
  BOOL lossy = FALSE;
  // `lossy` turns true when a character would need the default one; the flag keeps near matches
  // from passing as real ones.
  const int size = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), count, nullptr,
                                         0, nullptr, &lossy);
  // Settled on the measuring call, so the second one need not ask again.
  if (size <= 0 || lossy) return "";
  std::string text(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), count, text.data(), size,
                        nullptr, nullptr);
  return text;
}

}  // namespace bj::support
