"""Runs the layer check on small trees that keep or break the order inside screens/, the HUD, account/ and battle/."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "scripts" / "check-layers"


def check(files):
    """The faults that the check reports for a tree of {path: [included paths]}."""
    with tempfile.TemporaryDirectory() as root:
        for name, includes in files.items():
            path = Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("".join(f'#include "{target}"\n' for target in includes))
        result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return result.stderr.splitlines()


class ScreensTest(unittest.TestCase):
    def test_each_part_may_include_what_lies_below_it(self):
        self.assertEqual(check({
            "screens/hooks.h": ["ui/popups/popup_base.h"],
            "screens/widgets/row.h": ["screens/hooks.h"],
            "screens/hud/bar.h": ["screens/widgets/row.h", "screens/hooks.h"],
            "screens/growth/tab.cpp": ["screens/growth/tab.h", "screens/hud/bar.h", "screens/widgets/row.h"],
            "screens/growth/tab.h": [],
        }), [])

    def test_reaching_up_or_into_another_family_fails(self):
        faults = check({
            "screens/hooks.h": ["screens/hud/bar.h"],
            "screens/widgets/row.h": ["screens/hud/bar.h"],
            "screens/hud/bar.h": ["screens/growth/tab.h"],
            "screens/growth/tab.h": [],
            "screens/shop/shop.cpp": ["screens/growth/tab.h"],
        })
        self.assertEqual(faults, [
            "src/screens/hooks.h:1: screens/ lies below screens/hud/bar.h",
            "src/screens/hud/bar.h:1: screens/hud/ lies below screens/growth/tab.h",
            "src/screens/shop/shop.cpp:1: the family screens/shop/ may not include screens/growth/tab.h, "
            "only reach it through its interface",
            "src/screens/widgets/row.h:1: screens/widgets/ lies below screens/hud/bar.h",
        ])

    def test_the_layers_outside_screens_still_hold(self):
        self.assertEqual(check({"ui/list.h": ["screens/hud/bar.h"], "screens/hud/bar.h": []}),
                         ["src/ui/list.h:1: ui/ may not include screens/hud/bar.h"])


class HudTest(unittest.TestCase):
    def test_the_main_screen_composes_its_bars_and_the_popups_stand_on_it(self):
        self.assertEqual(check({
            "screens/hud/shorthand.h": [],
            "screens/hud/support_ui.cpp": ["screens/hud/shorthand.h", "screens/hud/speech.h"],
            "screens/hud/main_ui.h": ["screens/hud/support_ui.h"],
            "screens/hud/popups/main_screen.h": ["screens/hud/main_ui.h"],
            "screens/hud/results/stage_failed.cpp": ["screens/hud/popups/main_screen.h"],
            "screens/hud/popups/scene_popups.h": ["screens/hud/results/stage_failed.h"],
        }), [])

    def test_a_part_that_reaches_up_fails(self):
        self.assertEqual(check({
            "screens/hud/support_ui.cpp": ["screens/hud/main_ui.h"],
            "screens/hud/shorthand.cpp": ["screens/hud/popups/scene_popups.h"],
            "screens/hud/results/stage_clear_reward.cpp": ["screens/hud/popups/scene_popups.h"],
        }), [
            "src/screens/hud/results/stage_clear_reward.cpp:1: the popups and results may not include "
            "screens/hud/popups/scene_popups.h, which is the popup manager",
            "src/screens/hud/shorthand.cpp:1: the HUD's shorthand and hooks may not include "
            "screens/hud/popups/scene_popups.h, which is the popup manager",
            "src/screens/hud/support_ui.cpp:1: the bars and panels may not include screens/hud/main_ui.h, "
            "which is the main screen",
        ])


class AccountTest(unittest.TestCase):
    def test_each_part_may_include_its_own_level_and_those_below(self):
        self.assertEqual(check({
            "account/notifications.h": [],
            "account/store.h": ["account/notifications.h"],
            "account/store/stages.cpp": ["account/store.h", "account/notifications.h"],
            "account/ask.h": ["account/store.h", "account/journal.h"],
            "account/journal.h": [],
            "account/guild/guild_model.cpp": ["account/guild/guild_model.h", "account/user/user_model.h"],
            "account/guild/guild_model.h": [],
            "account/user/user_model.h": ["account/ask.h"],
            "account/hub/login.cpp": ["account/data_model_manager.h", "account/guild/guild_model.h"],
            "account/data_model_manager.h": ["account/store.h"],
        }), [])

    def test_reaching_up_fails_and_every_file_has_a_level(self):
        faults = check({
            "account/store/store.cpp": ["account/data_model_manager.h"],
            "account/data_model_manager.h": [],
            "account/user/user_model.cpp": ["account/guild/guild_model.h"],
            "account/guild/guild_model.h": [],
            "account/chat/chat_line.h": ["account/chat/chat_server.h"],
            "account/chat/chat_server.h": [],
            "account/stray.h": [],
        })
        self.assertEqual(faults, [
            "src/account/chat/chat_line.h:1: the interfaces and plain records may not include "
            "account/chat/chat_server.h, which is what stands on the guild",
            "src/account/store/store.cpp:1: the store may not include account/data_model_manager.h, which is the hub",
            "src/account/stray.h: not in any level of account/",
            "src/account/user/user_model.cpp:1: the user model may not include account/guild/guild_model.h, "
            "which is the guild model",
        ])


class BattleTest(unittest.TestCase):
    def test_the_hub_composes_parts_that_see_only_the_field(self):
        self.assertEqual(check({
            "battle/field.h": ["battle/hub/party.h", "battle/fighters/core/fighter_map.h"],
            "battle/hub/party.h": [],
            "battle/fighters/core/fighter_map.h": [],
            "battle/fighters/core/fighter_core.cpp": ["battle/field.h"],
            "battle/view/camera_move.cpp": ["battle/field.h", "battle/fighters/core/fighter_core.h"],
            "battle/fighters/hero/hero.cpp": ["battle/view/camera_move.h", "battle/fighters/core/fighter.h"],
            "battle/hub/gameplay.cpp": ["battle/modes/mode_controller.h", "battle/fighters/hero/hero.h"],
        }), [])

    def test_a_part_that_reaches_up_fails(self):
        self.assertEqual(check({
            "battle/fighters/hero/hero.cpp": ["battle/hub/gameplay.h"],
            "battle/view/camera_move.cpp": ["battle/fighters/hero/hero.h"],
            "battle/field.h": ["battle/view/effect_budgets.h"],
            "battle/stray.h": [],
        }), [
            "src/battle/field.h:1: the field may not include battle/view/effect_budgets.h, which is the views",
            "src/battle/fighters/hero/hero.cpp:1: the fighters may not include battle/hub/gameplay.h, which is the hub",
            "src/battle/stray.h: not in any level of battle/",
            "src/battle/view/camera_move.cpp:1: the views may not include battle/fighters/hero/hero.h, "
            "which is the fighters",
        ])


class SendsTest(unittest.TestCase):
    def test_a_screen_that_sends_on_a_connection_itself_fails(self):
        with tempfile.TemporaryDirectory() as root:
            for name, text in {
                "screens/guild/find.cpp": "  Game().Send(ReqSearchGuild{name}, this, Found);\n"
                                          "  // NEW_GAME_NETWORK_Script::Instance().Send(request);\n",
                "screens/shop/pass.cpp": "  NEW_CHAT_NETWORK_Script::Instance().Send_Data(ReqChatPing{}, {});\n"
                                         "  if (Game().Send_Queue_Count_Return() > 0) return;\n",
                "screens/hud/bar.cpp": "  account::detail::SendAsked(ReqPing{});\n",
                "account/ask.h": "  NEW_GAME_NETWORK_Script::Instance().Send(request, handler);\n",
                "account/chat/chat_server.cpp": "  Chat().Send(ReqChatPing{}, this, IgnoreReply);\n",
            }.items():
                Path(root, name).parent.mkdir(parents=True, exist_ok=True)
                Path(root, name).write_text(text)
            result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        self.assertEqual(result.stderr.splitlines(), [
            "src/screens/guild/find.cpp:1: sends on a connection itself; ask through account/ask.h",
            "src/screens/hud/bar.cpp:1: sends on a connection itself; ask through account/ask.h",
            "src/screens/shop/pass.cpp:1: sends on a connection itself; ask through account/ask.h",
        ])
        self.assertNotEqual(result.returncode, 0)


if __name__ == "__main__":
    unittest.main()
