#include "ZANAPI/ZANUpdate/UpdaterResources.h"
#include "ZANAPI/GUI/Graphics.h"
#include "ZANAPI/GUI/MSNativeImage.h"
#include "ZANAPI/GUI/Window.h"
#include "ZANAPI/GUI/WindowManager.h"
#include "ZANAPI/ZANUpdate/ResourceIds.h"
#include "ZANAPI/ZANUpdate/TextUtils.h"
#include "ZANAPI/ZANUpdate/UpdaterConfig.h"
#include "ZANAPI/ZANUpdate/UpdaterUtils.h"
#include "win32/resources.h"
#include "win32/user.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace ZANUpdate {
namespace {
const GUIString kInvalidString("Invalid String");

std::string LowerAscii(std::string s) {
  for (char &c : s)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c + 32);
  return s;
}
} // namespace

uint32_t ColorFromSysColor(int index) {
  DWORD c = GetSysColor(index);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

UpdaterResources::UpdaterResources() = default;
UpdaterResources::~UpdaterResources() = default;

bool UpdaterResources::LoadBuiltIn(HMODULE module, int resourceId) {
  builtIn_.Close();
  builtInBlock_ = nullptr;
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(resourceId), RT_RCDATA);
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void *bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes)
    return false;
  builtInBlock_ = bytes;
  return builtIn_.OpenMemory(bytes, SizeofResource(module, found));
}

GUIString UpdaterResources::RawString(int id) {
  GUIString text = language_.GetString(id);
  if (text == kInvalidString)
    text = custom_.GetString(id);
  if (text == kInvalidString)
    text = builtIn_.GetString(id);
  return text;
}

void UpdaterResources::ReplaceTcpPorts(GUIString &text) {
  std::string ports = "21, 15101";
  std::vector<uint16_t> known = {21, 15101};
  for (const std::string &server : UpdaterConfig::Get().directoryServers) {
    size_t colon = server.find(':');
    if (colon == std::string::npos)
      continue;
    uint32_t value = 0;
    for (size_t i = colon + 1; i < server.size() && server[i] >= '0' && server[i] <= '9'; ++i)
      value = value * 10 + static_cast<uint32_t>(server[i] - '0');
    uint16_t port = static_cast<uint16_t>(value & 0xFFFF);
    if (std::find(known.begin(), known.end(), port) != known.end())
      continue;
    known.push_back(port);
    ports += ", " + std::to_string(port);
  }
  ReplaceToken(text, "%TCP_PORT%", GUIString(ports));
}

void UpdaterResources::ReplacePatchTokens(GUIString &text) {
  const PatchInfo &patch = *UpdaterConfig::Get().selectedPatch;
  ReplaceToken(text, "%PATCH_NAME%", GUIString(patch.name));
  ReplaceToken(text, "%HOST_NAME%", GUIString(patch.hostName));
  ReplaceToken(text, "%HOST_TEXT%", GUIString(patch.hostText));
  if (text.Find(GUIString("%PATCH_SIZE%")) < 0)
    return;
  uint32_t size = patch.size;
  int unitsId = IDS_BYTES;
  if (size > 10240) {
    unitsId = IDS_KILOBYTES;
    size = static_cast<uint32_t>((static_cast<uint64_t>(size) + 1023) / 1024);
    if (size > 10240) {
      unitsId = IDS_MEGABYTES;
      size = static_cast<uint32_t>((static_cast<uint64_t>(size) + 1023) / 1024);
    }
  }
  ReplaceToken(text, "%PATCH_SIZE%", FormatNumber(static_cast<int32_t>(size)));
  ReplaceToken(text, "%PATCH_SIZE_UNITS%", GetString(unitsId));
}

GUIString UpdaterResources::GetString(int id) {
  GUIString text = RawString(id);
  UpdaterConfig &config = UpdaterConfig::Get();
  ReplaceToken(text, "%DISPLAY_NAME%", config.GetDisplayName());
  ReplaceToken(text, "%CUR_VERSION%", GUIString(config.GetCurrentVersion()));
  ReplaceToken(text, "%NEW_VERSION%", GUIString(config.GetNewVersion()));
  ReplaceToken(text, "%LUNDARUP_VERSION%", GUIString(config.GetLundarUpVersion()));
  if (text.Find(GUIString("%TCP_PORT%")) >= 0)
    ReplaceTcpPorts(text);
  if (config.selectedPatch)
    ReplacePatchTokens(text);
  return text;
}

SmartPtr<NativeImage> UpdaterResources::Lookup(std::initializer_list<std::pair<ResourceCollection *, int>> order) {
  for (const auto &[collection, id] : order) {
    SmartPtr<NativeImage> image = collection->GetImage(id);
    if (image)
      return image;
  }
  return nullptr;
}

SmartPtr<NativeImage> UpdaterResources::GetImage(int id) {
  SmartPtr<NativeImage> image = Lookup({{&language_, id},
                                        {&language_, IDB_COMMON_DLG_BACKGROUND},
                                        {&custom_, id},
                                        {&custom_, IDB_COMMON_DLG_BACKGROUND},
                                        {&builtIn_, id},
                                        {&builtIn_, IDB_COMMON_DLG_BACKGROUND}});
  if (image)
    return image;
  ZANAPI::Window *window = ZANAPI::WindowManager::Get() ? ZANAPI::WindowManager::GetDefaultWindow() : nullptr;
  if (!window || !window->GetDisplayContext())
    return nullptr;
  image = new ZANAPI::MSNativeImage(window->GetDisplayContext(), 100, 100);
  ZANAPI::Graphics *g = image->GetGraphics();
  if (g) {
    g->SetColor(ColorFromSysColor(COLOR_3DFACE));
    g->FillRect(0, 0, 100, 100);
  }
  return image;
}

SmartPtr<NativeImage> UpdaterResources::GetGameLogo(int id) {
  return Lookup({{&language_, id},
                 {&language_, IDB_COMMON_DLG_GAME_LOGO},
                 {&custom_, id},
                 {&custom_, IDB_COMMON_DLG_GAME_LOGO},
                 {&builtIn_, id},
                 {&builtIn_, IDB_COMMON_DLG_GAME_LOGO}});
}

SmartPtr<NativeImage> UpdaterResources::GetQrtLogo() {
  return Lookup({{&language_, IDB_COMMON_DLG_QRT_LOGO}, {&custom_, IDB_COMMON_DLG_QRT_LOGO}, {&builtIn_, IDB_COMMON_DLG_QRT_LOGO}});
}

SmartPtr<NativeImage> UpdaterResources::FindImage(int id) {
  return Lookup({{&language_, id}, {&custom_, id}, {&builtIn_, id}});
}

GUIString UpdaterResources::GetInfoText(int firstId) {
  GUIString result;
  for (int id = firstId; id < firstId + 6; ++id) {
    GUIString line = GetString(id);
    if (line.IsEmpty() || line == GUIString(" "))
      continue;
    if (!result.IsEmpty())
      result.Append("\n\n");
    result.Append(line);
  }
  return result;
}

void UpdaterResources::SetAreaBackground(ZANAPI::ScrollArea &area, int pageImageId, int commonImageId, int colorId) {
  SmartPtr<NativeImage> image = FindImage(pageImageId);
  if (!image)
    image = FindImage(commonImageId);
  if (image) {
    area.background = ZANAPI::Background(image.Get());
    return;
  }
  GUIString colour = GetString(colorId);
  if (IsColorTriple(colour)) {
    area.background = ZANAPI::Background(static_cast<int32_t>(ParseColorTriple(colour)), -1);
    return;
  }
  area.SetFlag(ZANAPI::Component::SeeThrough, true);
  area.background = ZANAPI::Background(-1, -1);
}

void UpdaterResources::SetInfoTextBackground(ZANAPI::ScrollArea &area, int pageImageId) {
  SetAreaBackground(area, pageImageId, IDB_COMMON_DLG_INFO_TEXT_BACKGROUND, IDS_COLOR_INFO_TEXT_BACKGROUND);
}

void UpdaterResources::SetListBoxBackground(ZANAPI::ScrollArea &area, int pageImageId) {
  SetAreaBackground(area, pageImageId, IDB_COMMON_DLG_LISTBOX_BACKGROUND, IDS_COLOR_LISTBOX_BACKGROUND);
}

void UpdaterResources::ApplyColors(ZANAPI::ColorScheme &scheme) {
  if (ZANAPI::WindowManager::Get())
    ZANAPI::WindowManager::Get()->LoadSystemColors();
  for (int i = 0; i < ZANAPI::ColorScheme::Count; ++i) {
    GUIString text = GetString(IDS_COLOR_3D_DARK_SHADOW + i);
    if (IsColorTriple(text))
      scheme.Set(i, ParseColorTriple(text));
  }
  std::string resize = LowerAscii(GetString(IDS_OPTION_RESIZEABLE).ToStdString());
  if (resize == "0" || resize == "false" || resize == "no")
    resizeable = false;
  std::string width = GetString(IDS_OPTION_START_WIDTH).ToStdString();
  if (!width.empty())
    startWidth = atoi(width.c_str()) < 0 ? 0 : static_cast<int32_t>(strtoul(width.c_str(), nullptr, 10));
  std::string height = GetString(IDS_OPTION_START_HEIGHT).ToStdString();
  if (!height.empty())
    startHeight = atoi(height.c_str()) < 0 ? 0 : static_cast<int32_t>(strtoul(height.c_str(), nullptr, 10));
  if (LowerAscii(GetString(IDS_OPTION_GAME_LOGO_POS).ToStdString()) == "ul")
    logoColumnFullHeight = false;
}
} // namespace ZANUpdate
