"""Talks to the real server program with an independent MessagePack implementation."""
import datetime
import json
import socket
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.parse
import urllib.request
from pathlib import Path

import msgpack

CHECK_MAINTENANCE, VERSION_CHECK, PING, UNASSIGNED = 0, 1, 3, 4
MAIN_STAGE_RANKING, PLAYER_INFO = 600, 701
LOGIN, MAKE_NICKNAME, ENTER_GAME, DUNGEON_START, DUNGEON_CLEAR, CONSUME_COUPON = 5, 6, 10, 20, 21, 9000
CHAT_LOGIN, CHAT_PING, CHAT_SEND, CHAT_RECV = 100000, 100002, 100003, 100004
CST_GLOBAL = 2
SUCCESS, INVALID_VERSION, NEED_LOGIN, INVALID_REQUEST, CONSUMED_COUPON = 0, 2, 3, 12, 21
HEADER = struct.Struct("<iii")
TICK_MASK = (1 << 62) - 1
PROGRAM = sys.argv.pop(1)


def nil_paths(value, path=""):
    """Where a MessagePack value holds nil."""
    if value is None:
        yield path
    elif isinstance(value, list):
        for position, element in enumerate(value):
            yield from nil_paths(element, f"{path}[{position}]")
    elif isinstance(value, dict):
        for key, element in value.items():
            yield from nil_paths(element, f"{path}[{key}]")


class WireTest(unittest.TestCase):
    def setUp(self):
        self.directory = self.enterContext(tempfile.TemporaryDirectory())
        self.start()

    def start(self):
        command = [PROGRAM, "--data-dir", self.directory]
        self.server = self.enterContext(subprocess.Popen(command, stdout=subprocess.PIPE))
        self.addCleanup(self.server.kill)
        self.ready = json.loads(self.server.stdout.readline())
        self.game = self.connect("game")

    def connect(self, service):
        connection = self.enterContext(socket.create_connection(("127.0.0.1", self.ready[service]), timeout=20))
        return self.enterContext(connection.makefile("rwb"))

    def ask(self, pid, fields, tid=41, connection=None):
        connection = connection or self.game
        body = msgpack.packb(fields)
        connection.write(HEADER.pack(pid, tid, HEADER.size + len(body)) + body)
        connection.flush()
        return self.expect(connection, pid, tid)

    def expect(self, connection, pid, tid):
        reply_pid, reply_tid, size = HEADER.unpack(connection.read(HEADER.size))
        self.assertEqual((reply_pid, reply_tid), (pid, tid))
        return msgpack.unpackb(connection.read(size - HEADER.size), strict_map_key=False)

    def download(self, path):
        direct = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with direct.open(self.ready["content"] + path, timeout=20) as response:
            return response.read()

    def rows(self, name):
        return json.loads(self.download("/Version/" + name))["data"]

    def test_the_boot_files_lead_to_the_game_server(self):
        release = next(row for row in self.rows("Server.json") if row["store"] == "Android")
        endpoints = next(row for row in self.rows("Inseption.json") if row["serverName"] == release["serverName"])
        self.assertEqual((endpoints["serverPort"], endpoints["chatPort"]), (self.ready["game"], self.ready["chat"]))
        self.assertIn(release["serverName"], [row["serverName"] for row in self.rows("Country.json")])

        self.assertEqual(self.ask(CHECK_MAINTENANCE, []), [SUCCESS, 0])
        self.assertEqual(self.ask(VERSION_CHECK, [0, release["version"]]), [SUCCESS])
        self.assertEqual(self.ask(VERSION_CHECK, [0, "0.0.1"]), [INVALID_VERSION])
        self.assertEqual(self.ask(UNASSIGNED, []), [INVALID_REQUEST])

    def test_the_archive_comes_with_the_manifest_that_identifies_it(self):
        address = "/DataTable/Android/Release/Version_1.0.0/kalvoran.data"
        self.assertEqual(self.download(address), (Path(PROGRAM).parent / "content/kalvoran.data").read_bytes())
        self.assertTrue(self.download(address + ".manifest").split(b"\n")[1])

    def test_a_ping_returns_its_tick_and_the_time_nine_hours_ahead(self):
        error, tick, server_time, play_time = self.ask(PING, [-(1 << 60), "a key from the future"])
        self.assertEqual((error, tick, play_time), (SUCCESS, -(1 << 60), 0))
        reading = datetime.datetime.min + datetime.timedelta(microseconds=(server_time & TICK_MASK) // 10)
        expected = datetime.datetime.now(datetime.timezone(datetime.timedelta(hours=9))).replace(tzinfo=None)
        self.assertLess(abs((reading - expected).total_seconds()), 30)

    def test_a_chat_line_follows_its_reply_as_a_push_with_request_number_zero(self):
        login = self.ask(LOGIN, ["guest"])
        account_id, ticket = login[1], login[6]
        self.ask(MAKE_NICKNAME, ["Talker"])
        chat = self.connect("chat")
        self.assertEqual(self.ask(CHAT_PING, [7], tid=1, connection=chat), [SUCCESS, 7])
        # Without the ticket of the game login, the chat login is refused.
        self.assertEqual(self.ask(CHAT_LOGIN, [CST_GLOBAL, account_id, 0, 0], tid=2, connection=chat)[0], NEED_LOGIN)
        login = [CST_GLOBAL, account_id, 0, 0, ticket]
        self.assertEqual(self.ask(CHAT_LOGIN, login, tid=2, connection=chat)[0], SUCCESS)
        body = msgpack.packb([CST_GLOBAL, "face,gold,frame,1,1,1,Nightjar,none,none,안녕, 친구"])
        chat.write(HEADER.pack(CHAT_SEND, 3, HEADER.size + len(body)) + body)
        chat.flush()
        self.assertEqual(self.expect(chat, CHAT_SEND, 3), [SUCCESS])
        line = self.expect(chat, CHAT_RECV, 0)
        self.assertEqual((line[0], line[1], line[5]), (SUCCESS, CST_GLOBAL, account_id))
        fields = line[7].split(",", 9)
        self.assertEqual((fields[6], fields[9]), ("Talker", "안녕, 친구"))

    def kill_and_restart(self):
        self.server.kill()
        self.server.wait(20)
        self.start()
        return self.ask(LOGIN, ["guest"])

    def test_a_killed_server_loses_no_acknowledged_request(self):
        main_mode, main_stage_data, max_clear_id = 1, 3, 2
        self.ask(LOGIN, ["guest"])
        error, name = self.ask(MAKE_NICKNAME, ["Survivor"])
        self.assertEqual(error, SUCCESS)
        self.assertEqual(self.kill_and_restart()[3:5], [False, name])
        self.assertEqual(self.ask(CONSUME_COUPON, ["welcome"])[0], SUCCESS)
        self.kill_and_restart()
        self.assertEqual(self.ask(CONSUME_COUPON, ["welcome"])[0], CONSUMED_COUPON)
        for stage in range(1, 6):
            self.assertEqual(self.ask(DUNGEON_CLEAR, [main_mode, stage])[0], INVALID_REQUEST)
            self.assertEqual(self.ask(DUNGEON_START, [main_mode, stage])[0], SUCCESS)
            self.assertEqual(self.ask(DUNGEON_CLEAR, [main_mode, stage])[0], SUCCESS)
            self.kill_and_restart()
            self.assertEqual(self.ask(ENTER_GAME, [])[main_stage_data][max_clear_id], stage)

    def test_a_reported_combat_power_is_not_what_others_see(self):
        main_mode, thousand_nines = 1, "9" * 1000
        account_id = self.ask(LOGIN, ["boaster"])[1]
        self.ask(MAKE_NICKNAME, ["Boaster"])
        self.ask(ENTER_GAME, [])
        self.assertEqual(self.ask(DUNGEON_START, [main_mode, 1])[0], SUCCESS)
        clear = [main_mode, 1, 0, 0, None, thousand_nines, False]
        self.assertEqual(self.ask(DUNGEON_CLEAR, clear)[0], SUCCESS)

        other = self.connect("game")
        self.ask(LOGIN, ["onlooker"], connection=other)
        self.ask(MAKE_NICKNAME, ["Onlooker"], connection=other)
        self.ask(ENTER_GAME, [], connection=other)
        error, info = self.ask(PLAYER_INFO, [account_id], connection=other)
        self.assertEqual(error, SUCCESS)
        account, power = 0, 2
        self.assertEqual(info[account], account_id)
        self.assertRegex(info[power], r"^[0-9]{1,40}$")
        # Entering again publishes the hero afresh from the server's own records alone.
        self.ask(ENTER_GAME, [])
        self.assertEqual(self.ask(PLAYER_INFO, [account_id], connection=other)[1][power], info[power])
        self.assertEqual(self.ask(MAIN_STAGE_RANKING, [1, 200], connection=other)[0], SUCCESS)

    def test_a_new_account_holds_no_nil_and_a_small_id(self):
        error, account_id = self.ask(LOGIN, ["newcomer"])[:2]
        self.assertEqual(error, SUCCESS)
        self.assertLess(account_id, 1 << 32)
        self.ask(MAKE_NICKNAME, ["Newcomer"])
        snapshot = self.ask(ENTER_GAME, [])
        self.assertEqual(snapshot[0], SUCCESS)
        mail, is_preserve, end_time = 27, 2, 3
        lasting = [f"[{mail}][{n}][{end_time}]" for n, row in enumerate(snapshot[mail]) if row[is_preserve]]
        self.assertEqual([path for path in nil_paths(snapshot) if path not in lasting], [])

    def test_garbage_closes_its_own_connection_and_a_signal_ends_the_server(self):
        for service in ("game", "chat"):
            other = self.connect(service)
            other.write(b"GET / HTTP/1.1\r\n\r\n")
            other.flush()
            self.assertEqual(other.read(), b"")
        content = urllib.parse.urlsplit(self.ready["content"])
        with socket.create_connection((content.hostname, content.port), timeout=20) as other:
            other.sendall(bytes(range(256)) * 4 + b"\r\n\r\n")
            while other.recv(4096):
                pass
        self.assertTrue(self.rows("Server.json"))
        self.assertEqual(self.ask(PING, [5])[:2], [SUCCESS, 5])
        self.server.terminate()
        self.assertEqual(self.server.wait(20), 0)
        self.assertEqual(self.server.stdout.read(), b"", "the ready line is all that the server prints")


if __name__ == "__main__":
    unittest.main()
