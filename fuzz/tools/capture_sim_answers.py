import hmac, hashlib, json, os, socket, base64, struct, sys, time, urllib.request
PORT = int(sys.argv[1]); KEY = sys.argv[2]; SECRET = sys.argv[3]; OUT = sys.argv[4]
def server_time():
    with urllib.request.urlopen(f"http://127.0.0.1:{PORT}/v5/market/time") as r:
        return json.load(r)["time"]
def get(path, query):
    ts = str(server_time()); rw = "5000"
    sign = hmac.new(SECRET.encode(), (ts + KEY + rw + query).encode(), hashlib.sha256).hexdigest()
    req = urllib.request.Request(f"http://127.0.0.1:{PORT}{path}?{query}", headers={
        "X-BAPI-API-KEY": KEY, "X-BAPI-TIMESTAMP": ts, "X-BAPI-RECV-WINDOW": rw, "X-BAPI-SIGN": sign})
    with urllib.request.urlopen(req) as r:
        return r.read()
for name, path, q in [("position_list", "/v5/position/list", "category=linear&settleCoin=USDT"),
                      ("order_realtime", "/v5/order/realtime", "category=linear&settleCoin=USDT"),
                      ("wallet_balance", "/v5/account/wallet-balance", "accountType=UNIFIED"),
                      ("query_api", "/v5/user/query-api", "")]:
    open(f"{OUT}/{name}.json", "wb").write(get(path, q))
with urllib.request.urlopen(f"http://127.0.0.1:{PORT}/v5/market/instruments-info?category=linear") as r:
    open(f"{OUT}/instruments_info.json", "wb").write(r.read())
# Private stream: minimal client framing (masked text frames).
s = socket.create_connection(("127.0.0.1", PORT))
k = base64.b64encode(os.urandom(16)).decode()
s.sendall((f"GET /v5/private HTTP/1.1\r\nHost: 127.0.0.1:{PORT}\r\nUpgrade: websocket\r\n"
           f"Connection: Upgrade\r\nSec-WebSocket-Key: {k}\r\nSec-WebSocket-Version: 13\r\n\r\n").encode())
buf = b""
while b"\r\n\r\n" not in buf: buf += s.recv(4096)
buf = buf.split(b"\r\n\r\n", 1)[1]
def send(text):
    data = text.encode(); mask = os.urandom(4)
    hdr = bytes([0x81]) + (bytes([0x80 | len(data)]) if len(data) < 126 else bytes([0x80 | 126]) + struct.pack(">H", len(data)))
    s.sendall(hdr + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(data)))
def recv_frame():
    global buf
    def need(n):
        global buf
        while len(buf) < n: buf += s.recv(65536)
    need(2); n = buf[1] & 0x7f; off = 2
    if n == 126: need(4); n = struct.unpack(">H", buf[2:4])[0]; off = 4
    elif n == 127: need(10); n = struct.unpack(">Q", buf[2:10])[0]; off = 10
    need(off + n); payload = buf[off:off+n]; buf = buf[off+n:]; return payload
frames = []
expires = server_time() + 10000
sig = hmac.new(SECRET.encode(), f"GET/realtime{expires}".encode(), hashlib.sha256).hexdigest()
send(json.dumps({"op": "auth", "args": [KEY, expires, sig]})); frames.append(recv_frame())
send(json.dumps({"op": "subscribe", "args": ["position", "order"]})); frames.append(recv_frame())
send(json.dumps({"op": "ping"})); frames.append(recv_frame())
s.settimeout(0.5)
deadline = time.time() + 6
while time.time() < deadline and len(frames) < 12:
    try: frames.append(recv_frame())
    except socket.timeout: pass
for i, f in enumerate(frames):
    open(f"{OUT}/ws_{i:02d}.json", "wb").write(f)
print(len(frames), "frames")
