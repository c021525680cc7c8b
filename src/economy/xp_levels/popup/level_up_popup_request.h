// The request for the dialog that celebrates one reached level; closing it collects the level's
// reward.
#pragma once

#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class XPLevelProperties;

class LevelUpPopupRequest : public PopupRequest {
 public:
  // The properties outlive the request, as the balance data does.
  explicit LevelUpPopupRequest(const isle::XPLevelProperties& xpLevelProperties)
      : PopupRequest("level_up", GameContext::Default), _xpLevelProperties(&xpLevelProperties) {}

  const isle::XPLevelProperties& XPLevelProperties() const { return *_xpLevelProperties; }

 private:
  const isle::XPLevelProperties* _xpLevelProperties;
};

}  // namespace isle
