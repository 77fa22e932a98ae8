// SPDX-License-Identifier: GPL-3.0-or-later
// One kiosk per desktop session on Windows: the kiosk is a named mutex in
// the session's namespace, which goes with the last process that has it
// open, so a kiosk that crashed leaves nothing in the next one's way. A
// second kiosk sets the named event beside it and leaves; the first,
// waiting on that event, brings its window to the front. A name that
// another account owns is no kiosk of ours: this one starts, without the
// knock. Knocks come at most a few times a second, however many are sent.
#include <aclapi.h>
#include <sddl.h>
#include <windows.h>

#include <memory>
#include <string>

#include "backends/sdl/sdl_names.h"
#include "backends/sdl/single_kiosk.h"

namespace bj::sdl {
namespace {

constexpr wchar_t kKioskName[] = L"Local\\bramblejoy-kiosk";
constexpr wchar_t kKnockName[] = L"Local\\bramblejoy-kiosk-knock";
// Knocks closer together than this bring the window up once.
constexpr DWORD kRaiseEveryMs = 250;

// The security identifier of the account this program runs as, or null.
std::unique_ptr<BYTE[]> ThisUser() {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return nullptr;
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  auto user = size ? std::make_unique<BYTE[]>(size) : nullptr;
  if (user && !::GetTokenInformation(token, TokenUser, user.get(), size, &size)) user = nullptr;
  ::CloseHandle(token);
  return user;
}

PSID SidOf(const std::unique_ptr<BYTE[]>& user) {
  return reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid;
}

// The kiosk's names are this user's: owned by them and open to them
// alone, so that no other account can knock or take them over.
class OnlyThisUser {
 public:
  OnlyThisUser() {
    const std::unique_ptr<BYTE[]> user = ThisUser();
    LPWSTR sid = nullptr;
    if (!user || !::ConvertSidToStringSidW(SidOf(user), &sid)) return;
    const std::wstring text = std::wstring(L"O:") + sid + L"D:P(A;;GA;;;" + sid + L")";
    ::LocalFree(sid);
    if (::ConvertStringSecurityDescriptorToSecurityDescriptorW(text.c_str(), SDDL_REVISION_1,
                                                               &security_, nullptr)) {
      attributes_ = {sizeof attributes_, security_, FALSE};
    }
  }
  ~OnlyThisUser() { ::LocalFree(security_); }
  OnlyThisUser(const OnlyThisUser&) = delete;
  OnlyThisUser& operator=(const OnlyThisUser&) = delete;

  // Null, for the system's own defaults, when it could not be made.
  SECURITY_ATTRIBUTES* attributes() { return security_ ? &attributes_ : nullptr; }

 private:
  PSECURITY_DESCRIPTOR security_ = nullptr;
  SECURITY_ATTRIBUTES attributes_{};
};

enum class Owner { kThisUser, kSomeoneElse, kUnknown };

// Whose the named object is, as its security says.
Owner OwnerOf(HANDLE object) {
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR security = nullptr;
  if (::GetSecurityInfo(object, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &security) != ERROR_SUCCESS) {
    return Owner::kUnknown;
  }
  const std::unique_ptr<BYTE[]> user = ThisUser();
  Owner answer = Owner::kUnknown;
  if (user && owner)
    answer = ::EqualSid(owner, SidOf(user)) ? Owner::kThisUser : Owner::kSomeoneElse;
  ::LocalFree(security);
  return answer;
}

// The listener: each time the knock is set, one raise, then a pause, so
// that a flood of knocks costs next to nothing. Returns when `stop` is set.
void HearKnocks(HANDLE knock, HANDLE stop, Uint32 event_type) {
  const HANDLE watched[2] = {stop, knock};
  for (;;) {
    const DWORD woke = ::WaitForMultipleObjects(2, watched, FALSE, INFINITE);
    if (woke != WAIT_OBJECT_0 + 1) return;  // stopped, or the wait failed
    SDL_Event event{};
    event.type = event_type;
    SDL_PushEvent(&event);
    if (::WaitForSingleObject(stop, kRaiseEveryMs) != WAIT_TIMEOUT) return;
  }
}

}  // namespace

bool SingleKiosk::Claim() {
  OnlyThisUser security;
  kiosk_ = ::CreateMutexW(security.attributes(), FALSE, kKioskName);
  if (!kiosk_) return true;  // no way to tell (another account's, closed to us): start
  if (::GetLastError() != ERROR_ALREADY_EXISTS) {
    knock_ = ::CreateEventW(security.attributes(), FALSE, FALSE, kKnockName);
    // A knock that another account made first would let it raise the
    // window at will: without it this kiosk only cannot be knocked at.
    if (knock_ && OwnerOf(knock_) != Owner::kThisUser) {
      ::CloseHandle(knock_);
      knock_ = nullptr;
    }
    return true;
  }
  const bool ours = OwnerOf(kiosk_) == Owner::kThisUser;
  ::CloseHandle(kiosk_);
  kiosk_ = nullptr;
  if (!ours) return true;  // better two kiosks than none
  // The running kiosk may take the foreground from this one, which has it.
  ::AllowSetForegroundWindow(ASFW_ANY);
  if (const HANDLE knock = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, kKnockName)) {
    ::SetEvent(knock);
    ::CloseHandle(knock);
  }
  return false;
}

void SingleKiosk::Listen(Uint32 event_type) {
  if (!knock_ || listener_.joinable()) return;
  stop_ = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (!stop_) return;
  listener_ = std::thread(HearKnocks, knock_, stop_, event_type);
}

SingleKiosk::~SingleKiosk() {
  if (listener_.joinable()) {
    ::SetEvent(stop_);
    listener_.join();
  }
  for (void* handle : {stop_, knock_, kiosk_}) {
    if (handle) ::CloseHandle(handle);
  }
}

}  // namespace bj::sdl
