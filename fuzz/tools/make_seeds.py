#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the fuzz targets into fuzz/corpus/<target>/.

The simulator's own answers (sim_*.json, stream frames) come from capture_sim_answers.py;
this script adds the edge cases and the binary layouts some targets read. Run it from any
directory; it overwrites only the files it names.

    python3 fuzz/tools/make_seeds.py [DIR_WITH_CAPTURED_FRAMES]
"""
import json
import os
import struct
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")
FRAMES = sys.argv[1] if len(sys.argv) > 1 else None
SEP = b"\xff"  # ends a text chunk in the binary layouts (InputReader::chunk)


def put(target, name, data):
    path = os.path.join(ROOT, target)
    os.makedirs(path, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


def compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


# --- decimal: texts, '|' separates numbers for the arithmetic checks ----------------------
for i, text in enumerate([
    "0", "-0", "25000", "1500.5", "0.001", "-0.001", "1e3", "1.5E-7", "+12", ".5", "5.",
    "65090.4|0.15", "64802.326666666666666666|9720.3489999999999999999", "10|-3|0.333|7",
    "1|3", "2|0.5|-0.25", "123456789012345678901234567890.123456789|1e-30", "1e4096", "1e-4096",
    "1e4097", "abc", "1,5", " 1", "1e", "-", "", "0.1|0.2|0.3", "5e-324", "1.7976931348623157e308",
    "0000.0000e+0005",
]):
    put("decimal", "seed_%02d.txt" % i, text)

# --- risk_limits: the limits record of an account ---------------------------------------
for i, record in enumerate([
    {"maxPositionValue": "25000", "maxEntryValue": "1500.5", "basis": "notional", "enabled": True, "entryPolicy": "shrink"},
    {},
    {"maxEntryValue": 1500},
    {"maxEntryValue": "abc", "maxPositionValue": "0"},
    {"entryPolicy": "CANCEL", "enabled": False},
    {"entryPolicy": "cancel", "maxPositionValue": 1e3, "maxEntryValue": 0.1},
    {"enabled": "yes"},
    {"enabled": None, "maxPositionValue": None, "maxEntryValue": [1]},
    {"maxPositionValue": "1e-5", "maxEntryValue": " 100", "basis": "risk"},
    [],
    "notional",
]):
    put("risk_limits", "seed_%02d.json" % i, compact(record))
put("risk_limits", "seed_big_number.json", '{"maxPositionValue":1e400,"maxEntryValue":18446744073709551616}')

# --- streak_state: the "streak.<id>" record -------------------------------------------
for i, record in enumerate([
    {"streakDays": 3, "bestStreak": 7, "lastCountedDay": 20100, "lastBreachDay": 20090, "shownMilestones": [1, 3, 7],
     "lastShownDayById": {"msFirstDay": 20080, "stdHolding": 20099}, "lastPickedId": "stdHolding", "pinnedDay": 20100,
     "pinnedId": "stdHolding", "pinnedTone": "steady"},
    {},
    {"streakDays": 0, "bestStreak": 12, "lastCountedDay": 20101, "lastBreachDay": 20101, "shownMilestones": [1, 3, 7],
     "lastShownDayById": {"tipWalk": 20101}, "lastPickedId": "tipWalk", "pinnedDay": 20101, "pinnedId": "tipWalk",
     "pinnedTone": "broken"},
    {"shownMilestones": "1,3"},
    {"streakDays": "5", "pinnedTone": "milestone"},
    {"streakDays": 2.9, "bestStreak": -1, "pinnedTone": "unknown", "lastShownDayById": {"a": "x", "b": 1.5}},
    {"streakDays": 9223372036854775807, "bestStreak": 9223372036854775807, "lastCountedDay": -9223372036854775808},
    {"lastPickedId": 5},
    {"pinnedId": None, "lastPickedId": None, "shownMilestones": None, "lastShownDayById": None},
    {"streakDays": 29, "bestStreak": 29, "lastCountedDay": 20100, "shownMilestones": [1, 3, 7, 14, 21]},
]):
    put("streak_state", "seed_%02d.json" % i, compact(record))

# --- bybit_mappers: hand edge cases beside the simulator's answers --------------------
put("bybit_mappers", "edge_positions.json", compact({"retCode": 0, "result": {"list": [
    {"symbol": "BTCUSDT", "size": "0", "side": "Buy"},
    {"symbol": "", "size": "1"},
    {"symbol": "ETHUSDT", "size": " 2 ", "markPrice": "30000", "side": "", "positionIdx": 2},
    {"symbol": "SOLUSDT", "size": 1.5, "side": "Sell", "positionIdx": "1", "leverage": "", "unrealizedPnl": "-3"},
    {"symbol": 12, "size": "1e2", "positionIdx": 2.9, "positionValue": None, "entryPrice": "5"},
    "stray", 7, None, [1]]}}))
put("bybit_mappers", "edge_orders.json", compact({"list": [
    {"orderId": "a", "symbol": "BTCUSDT", "orderStatus": "New", "price": "0", "triggerPrice": "0", "stopOrderType": ""},
    {"orderId": "b", "symbol": "BTCUSDT", "orderStatus": "Untriggered", "triggerPrice": "27000", "orderType": "Limit"},
    {"orderId": "c", "symbol": "BTCUSDT", "orderStatus": "Filled", "qty": "1"},
    {"orderId": "d", "symbol": "BTCUSDT", "orderStatus": "PartiallyFilled", "reduceOnly": "True", "qty": 0.1,
     "cumExecQty": "0.05", "stopOrderType": "StopLoss"},
    {"orderId": "", "symbol": "X", "orderStatus": "New"},
    {"orderId": "e", "symbol": "BTCUSDT", "orderStatus": "New", "stopOrderType": "UNKNOWN", "orderType": "Limit"},
    {"orderId": 5, "symbol": "Y", "orderStatus": "Triggered", "reduceOnly": 1, "price": "-1", "orderType": "MARKET"}]}))
put("bybit_mappers", "edge_instruments.json", compact({"result": {"list": [
    {"symbol": "A", "lotSizeFilter": {"qtyStep": "0", "minOrderQty": "0.01"}},
    {"symbol": "B"},
    {"symbol": "C", "lotSizeFilter": "x", "priceFilter": {"tickSize": 0.5}},
    {"symbol": "D", "lotSizeFilter": {"basePrecision": "0.0001"}}]}}))
put("bybit_mappers", "edge_wallet.json", compact({"result": {"list": [
    {"coin": [{"coin": "usdt", "equity": "", "walletBalance": "12.5"}]},
    {"coin": "none", "totalEquity": "100"}]}}))
put("bybit_mappers", "edge_numbers.json",
    '[{"symbol":"N","size":1e400,"positionIdx":-9223372036854775809,"markPrice":5e-324,"leverage":-0.0,'
    '"positionValue":"1e4097","avgPrice":"0x10","unrealisedPnl":"+.5e-3"}]')

# --- ws_frames: steps, one per line ---------------------------------------------------
def frames_from_capture():
    if not FRAMES:
        return []
    names = sorted(n for n in os.listdir(FRAMES) if n.startswith("ws_"))
    return [open(os.path.join(FRAMES, n), "rb").read().decode() for n in names]

captured = frames_from_capture()
auth_ok = '{"success":true,"ret_msg":"","op":"auth","conn_id":"sim-1"}'
sub_ok = '{"success":true,"ret_msg":"","op":"subscribe","conn_id":"sim-1"}'
pong = '{"op":"pong","args":["1797342867783"],"conn_id":"sim-1"}'
position = compact({"id": "1", "topic": "position", "creationTime": 1797342867950, "data": [
    {"category": "linear", "positionIdx": 0, "symbol": "SOLUSDT", "side": "Sell", "size": "160",
     "entryPrice": "149.73", "positionValue": "23957.6", "leverage": "10", "markPrice": "149.15"}]})
order = compact({"id": "2", "topic": "order.linear", "creationTime": 1797342867952, "data": [
    {"orderId": "4bda2b66", "symbol": "SOLUSDT", "price": "149.15", "qty": "20", "side": "Buy",
     "orderStatus": "New", "cumExecQty": "0", "orderType": "Limit", "positionIdx": 0}, 5, "x"]})
if captured:
    put("ws_frames", "sim_session.txt", "\n".join(captured) + "\n")
put("ws_frames", "session.txt", "\n".join([auth_ok, sub_ok, pong, position, order, "B", "C", "W"]) + "\n")
put("ws_frames", "auth_refused.txt", "\n".join([
    '{"success":false,"ret_msg":"Params Error: FUZZKEY12345678 FUZZSECRETabcdefghijkl","op":"auth"}', "W", position]) + "\n")
put("ws_frames", "auth_refused_empty.txt", '{"success":false,"ret_msg":"","op":"auth"}\nR\n' + auth_ok + "\n")
put("ws_frames", "subscribe_refused.txt", "\n".join([
    auth_ok, '{"success":false,"ret_msg":"topic unknown","op":"subscribe"}', "W", auth_ok,
    '{"op":"subscribe"}', "E", "Econnection reset", "W", "X", "W", "N", "W", "W", "M", "W"]) + "\n")
put("ws_frames", "garbage.txt", "\n".join([
    "not json", "[]", "[1,2]", "42", '""', "{}", '{"topic":""}', '{"topic":"positions","data":{}}',
    '{"topic":"orderbook.1.BTCUSDT","data":[{"a":1}]}', '{"op":"ping"}', '{"op":5,"topic":"order","data":[{}]}',
    "B", '{"topic":"position","data":"x"}']) + "\n")
put("ws_frames", "silence.txt", "\n".join([auth_ok, sub_ok, "C", "W", auth_ok, "F", sub_ok, "D", position]) + "\n")
put("ws_frames", "credentials.txt", "\n".join([
    "K:ABCDEFGH CDEFGHIJKL", '{"success":false,"ret_msg":"ABCDEFGHIJKL","op":"auth"}']) + "\n")
put("ws_frames", "send_fails.txt", "\n".join(["F", auth_ok, "W", auth_ok, sub_ok]) + "\n")

# --- event_codec: first byte even = a journal line, odd = an event to encode ------------
lines = [
    '{"at":"2025-03-14T09:26:53.589Z","accountId":"acc_1715000000000000_0","symbol":"BTCUSDT","kind":"positionReduced",'
    '"message":"Позиция BTCUSDT на 27 000.00 $ больше лимита объёма 25 000.00 $ — сокращаю на 0.067 BTC","success":true}',
    '{"at":"2025-03-14T09:26:53.589123Z","accountId":"acc_1","symbol":"","kind":"error","message":"Ошибка: WS: биржа не отвечает","success":false}',
    '{"at":"2025-03-14T09:26:53.589Z","accountId":"acc_1","kind":"somethingNew"}',
    '{"at":"not a date","accountId":"acc_1"}',
    '{"at":"2025-03-14T09:26:53Z","symbol":"X"}',
    '{"at":"2025-03-14T09:26:53.589Z","accountId":"acc_1","success":"yes"}',
    '{"at":"2025-03-30 02:30","accountId":"acc_1","kind":"orderShrunk"}',
    '{"at":"2025-10-26T02:30:00+01:00","accountId":"acc_1","message":"line\\nbreak\\r\\u2028"}',
    '{"at":"2025-03-14","accountId":"acc_1"}',
    '   {"accountId":"acc_1","at":"2024-02-29T23:59:59.999999999-05:30"}   ',
    '[1,2]',
    '',
    '{"at":"2025-03-14T09:26:53.589Z","accountId":"acc_1","message":"' + "я" * 499 + '😀"}',
]
for i, line in enumerate(lines):
    put("event_codec", "line_%02d.bin" % i, b"\x00" + line.encode())

def event_bytes(micros, millis_only, kind, success, account, symbol, message):
    return (b"\x01" + struct.pack(">Q", (micros << 1) & 0xFFFFFFFFFFFFFFFF) + bytes([1 if millis_only else 0, kind, success])
            + account.encode() + SEP + symbol.encode() + SEP + message.encode())

put("event_codec", "event_00.bin", event_bytes(741_589_000_000, True, 0, 1, "acc_1", "BTCUSDT", "Ордер снят"))
put("event_codec", "event_01.bin", event_bytes(123_456_789, False, 7, 0, "acc_2", "", "x" * 600))
put("event_codec", "event_02.bin", event_bytes(5, False, 3, 1, "", "ETHUSDT", "ж" * 499 + "😀" + "tail"))
put("event_codec", "event_03.bin", event_bytes(999_999_999_999_999, True, 6, 1, "a\nb", "\"", "\r\n\t\u2028\u0000"))

# --- event_log_tail: wanted, size (2 bytes, x4), operation, argument, pattern -------
def log_input(wanted, size, op, argument, pattern):
    return bytes([wanted, (size // 2) >> 8 & 0xFF, (size // 2) & 0xFF, op]) + argument + SEP + pattern

journal = "".join(l + "\n" for l in lines[:3]).encode()
put("event_log_tail", "small_append.bin", log_input(5, 0, 0, '{"at":"2025-03-14T09:26:53.589Z","accountId":"a"}'.encode(), journal))
put("event_log_tail", "big_trim.bin", log_input(40, 60000, 1, bytes([30]), journal))
put("event_log_tail", "big_read.bin", log_input(63, 120000, 2, b"a", journal))
put("event_log_tail", "crlf.bin", log_input(3, 20000, 0, b"new\r\nline", journal.replace(b"\n", b"\r\n")))
put("event_log_tail", "lone_cr.bin", log_input(9, 17000, 1, bytes([2]), journal.replace(b"\n", b"\r")))
put("event_log_tail", "no_final_newline.bin", log_input(2, 0, 0, b"tail", journal.rstrip(b"\n")))
put("event_log_tail", "blank_lines.bin", log_input(7, 30000, 1, bytes([5]), b"x\n\n   \n\t\n" + journal))
put("event_log_tail", "bad_utf8.bin", log_input(4, 16400, 2, b"\xe2", b"\xe2\x82 \xf0\x9f\x98\n\xc3(\n" + journal))
put("event_log_tail", "missing_file.bin", log_input(1, 0, 0x81, b"first line", b""))
put("event_log_tail", "predicate_throws.bin", log_input(1, 40000, 2, b"", journal))

# --- settings_reload: settings.json as the program writes it, and damaged ones ------------
limits = {"maxPositionValue": "25000", "maxEntryValue": "5000", "basis": "notional", "enabled": True, "entryPolicy": "shrink"}
accounts = [{"id": "acc_1715000000000000_0", "exchange": "Bybit", "label": "Основной", "isDemo": True,
             "hasCredentials": True, "limits": limits, "accountIdentity": "uid:1234567"}]
preferences = {"locale": "ru", "themeMode": "system", "minimizeToTray": True, "autostart": False}
streak = {"streakDays": 3, "bestStreak": 7, "lastCountedDay": 20100, "shownMilestones": [1, 3, 7],
          "lastShownDayById": {"msThree": 20100}, "lastPickedId": "msThree", "pinnedDay": 20100,
          "pinnedId": "msThree", "pinnedTone": "milestone"}
settings = {"accounts": compact(accounts), "settings": compact(preferences),
            "streak.acc_1715000000000000_0": compact(streak), "window.x": "120", "window.y": "-40",
            "window.width": "1280", "window.height": "800", "window.minimize_to_tray": "true",
            "secure_store.secrets_migration.v1": "done:primary:2024-05-01T10:00:00.123Z"}
full = json.dumps(settings, ensure_ascii=False, indent=2)
put("settings_reload", "program_written.json", full)
put("settings_reload", "truncated.json", full[: len(full) // 2])
put("settings_reload", "empty.json", "")
put("settings_reload", "blank.json", "  \n\t \r\n")
put("settings_reload", "array.json", "[]")
put("settings_reload", "text.json", '"text"')
put("settings_reload", "mixed.json", '{"a": 5, "b": true, "c": null, "d": [1], "e": "x", "f": 1.5, "g": {"h": 1}}')
put("settings_reload", "duplicates.json", '{"a": "1", "b": "2", "a": "3"}')
put("settings_reload", "bom.json", b"\xef\xbb\xbf" + b'{"window.x": "1"}')
put("settings_reload", "numbers.json", '{"n2": -0.0, "n3": 18446744073709551615, "n4": 1E-7, "n5": 5e-324}')
put("settings_reload", "regression_number_overflow.json", '{"accounts": "[]", "n1": 1e400}')
put("settings_reload", "escapes.json", '{"\\u0000key": "v\\u0000", "k\\ud83d\\ude00": "\\u2028", "": ""}')
put("settings_reload", "bad_surrogate.json", '{"a": "\\ud800"}')
put("settings_reload", "trailing.json", '{"a": "1"} x')
put("settings_reload", "nbsp_only.json", "\u00a0\u2028")

# --- secret_document: mode, key, value, classic document, document ------------------
def secret_input(mode, key, value, other, document):
    return bytes([mode]) + key.encode() + SEP + value.encode() + SEP + other.encode() + SEP + document.encode()

doc = compact({"account.acc_1.apiKey": "KEYabcd1234efgh", "account.acc_1.apiSecret": "SECRETzxcvbnmasdfghjkl"})
put("secret_document", "good.bin", secret_input(0, "account.acc_2.apiKey", "NEWKEY12345678", "", doc))
put("secret_document", "same_value.bin", secret_input(0, "account.acc_1.apiKey", "KEYabcd1234efgh", "", doc))
put("secret_document", "array.bin", secret_input(0, "account.acc_1.apiKey", "X", "", "[]"))
put("secret_document", "broken.bin", secret_input(1, "account.acc_1.apiKey", "X", "", '{"account.acc_1.apiSecret":"SECRETzxcvbnmasdfg'))
put("secret_document", "non_strings.bin", secret_input(0, "k", "v", "", '{"a":"SECRETvalue123","b":5,"c":null}'))
put("secret_document", "blank.bin", secret_input(0, "k", "v", "", "  \n"))
put("secret_document", "migrate.bin", secret_input(1 | 8, "account.acc_3.apiSecret", "LEGACYsecret99", doc.replace("acc_1", "acc_9"), doc))
put("secret_document", "migrate_bad_other.bin", secret_input(1, "k", "v", "{not json", doc))
put("secret_document", "no_entitlement.bin", secret_input(2 | 1 | 8, "account.acc_1.apiKey", "KEYother5678", "", doc))
put("secret_document", "drop_writes.bin", secret_input(4, "account.acc_1.apiKey", "KEYchanged99", "", doc))
put("secret_document", "regression_number_overflow.bin",
    secret_input(1, "account.acc_1.apiKey", "KEYnew12345678", '{"x":1e400}', '{"account.acc_1.apiKey":"KEYabcd1234efgh","n":1e400}'))
put("secret_document", "missing.bin", secret_input(1, "account.acc_1.apiKey", "KEYfirst1234", "", ""))

# --- cli_evaluate: snapshot files -----------------------------------------------------
example = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples", "snapshot.json")
put("cli_evaluate", "example.json", open(example, "rb").read())
put("cli_evaluate", "empty_object.json", "{}")
put("cli_evaluate", "not_object.json", "[1]")
put("cli_evaluate", "not_json.json", "{\"limits\":")
put("cli_evaluate", "empty.json", "")
put("cli_evaluate", "wrong_kinds.json", '{"limits":[],"positions":{},"orders":"x","instruments":5,"increases":null}')
put("cli_evaluate", "entry_burst.json", compact({
    "limits": {"maxEntryValue": "1000", "enabled": True},
    "positions": [{"symbol": "BTCUSDT", "side": "Buy", "size": "0.1", "markPrice": "30000"}],
    "instruments": [{"symbol": "BTCUSDT", "lotSizeFilter": {"qtyStep": "0.001", "minOrderQty": "0.001"}}],
    "increases": [{"symbol": "BTCUSDT", "positionIdx": 0, "qty": "0.1", "price": "30000"}]}))
put("cli_evaluate", "shrink_order.json", compact({
    "limits": {"maxEntryValue": "1000", "entryPolicy": "shrink"},
    "orders": [{"orderId": "o1", "symbol": "BTCUSDT", "side": "Buy", "qty": "0.05", "price": "30000",
                "orderStatus": "New", "orderType": "Limit", "cumExecQty": "0.01"}],
    "instruments": [{"symbol": "BTCUSDT", "lotSizeFilter": {"qtyStep": "0.001", "minOrderQty": "0.001"}}]}))
put("cli_evaluate", "hedge_short.json", compact({
    "limits": {"maxPositionValue": "10000", "maxEntryValue": "1000", "entryPolicy": "cancel"},
    "positions": [{"symbol": "ETHUSDT", "side": "Sell", "size": "10", "markPrice": "1500", "positionIdx": 2},
                  {"symbol": "ETHUSDT", "side": "Buy", "size": "1", "markPrice": "1500", "positionIdx": 1}],
    "orders": [{"orderId": "o2", "symbol": "ETHUSDT", "side": "Sell", "qty": "3", "price": "1500",
                "orderStatus": "PartiallyFilled", "positionIdx": 2, "cumExecQty": "1"},
               {"orderId": "o3", "symbol": "ETHUSDT", "side": "Buy", "qty": "4", "triggerPrice": "1600",
                "orderStatus": "Untriggered", "positionIdx": 1, "stopOrderType": "Stop"}],
    "instruments": [{"symbol": "ETHUSDT", "lotSizeFilter": {"qtyStep": "0.01", "minOrderQty": "0.01"}}]}))
put("cli_evaluate", "huge_numbers.json", compact({
    "limits": {"maxPositionValue": "1e-4096", "maxEntryValue": "1e4096"},
    "positions": [{"symbol": "X", "size": "1e4096", "markPrice": "1e-4096", "positionValue": "1e4000"}],
    "orders": [{"orderId": "o", "symbol": "X", "qty": "1e-4000", "price": "1e4096", "orderStatus": "New"}],
    "instruments": [{"symbol": "X", "lotSizeFilter": {"qtyStep": "1e-4096", "minOrderQty": "1e4096"}}]}))
print("seeds written to", os.path.normpath(ROOT))
