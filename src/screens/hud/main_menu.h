#pragma once

#include <string>

#include "base/callback.h"
#include "engine/widgets/widgets.h"

// The buttons that lead to the feature screens, and the panel that holds the rarer ones. An entry that is not open
// yet says why.
class MainMenuManager : public Component {
 public:
  // Both do nothing while a popup is open.
  void OpenMenu() const;
  void CloseMenu() const;
  bool Return_MenuStatus() const { return menuPanel->active(); }

  // For the screens of the panel that have no lock, by the name of their template.
  void OpenScreen(const std::string& name) const;
  void OpenSkill() const;
  void OpenShop() const;
  void OpenSummon() const;
  void OpenPet() const;
  void OpenDungeon() const;
  void OpenArena() const;
  void OpenGuild() const;
  // Each tells the player when the system could not open its page.
  void OpenNaverLounge() const;
  void OpenDiscord() const;

  // The panel opens or closes. The main screen shows its dungeon badge only while the panel is closed.
  Callback<void(bool shown)> Panel_Shown;

 private:
  void ShowPanel(bool shown) const;
  void OpenLink(const std::string& url) const;

  WIDGET(Node, menuPanel);
  WIDGET_LIST(Node, Menu_Hide_Root);  // what the panel takes the place of
  WIDGET(Node, Open_button_OJ);       // the growth panel's, hidden with those
};
