// Opens the guild family's screens for the other layers, for as long as the game scene lives. The root of
// "GuildScenePopups" holds it.
#include "account/store.h"
#include "openers/guild.h"
#include "screens/guild/guild_info_popup.h"
#include "screens/guild/guild_popup.h"

namespace {

class GuildScreens : public Component {
 private:
  void OnCreate() override {
    openers::Guild.Guild.Bind(this, [] { GuildUI::Open(); });
    openers::Guild.OpenGuildDungeon.Bind(this, [] {
      if (GuildUI* popup = GuildUI::Open(); popup && Server_Data_Info_Script::instance().isGuild) {
        popup->OpenPage(GuildUI::PageType::DungeonPage);
      }
    });
    openers::Guild.ShowGuildInfo.Bind(
        this, [](const GuildInfoData& data, const Records<GuildMember>& members) { GuildInfoVC::Open(data, members); });
  }
};

}  // namespace

REGISTER_COMPONENT(GuildScreens);
