<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Thêm tài khoản</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Thao tác tài khoản</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Đổi tên thẻ</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Tên thẻ</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>Title of the dialog that confirms removing an account card. Parameters: %1 = label.</extracomment>
        <translation>Xóa “%1”?</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Khóa API và các hạn mức đã lưu sẽ bị xóa cùng với thẻ, và tính năng bảo vệ cho tài khoản này sẽ ngừng hoạt động. Các vị thế đang mở trên sàn vẫn được giữ nguyên.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Quay lại tài khoản</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <extracomment>Same text as settingsTitle.</extracomment>
        <translation>Cài đặt</translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Chưa có tài khoản nào</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Thêm một sàn giao dịch để bật bảo vệ</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <extracomment>Label above the equity amount in the sidebar.</extracomment>
        <translation>Vốn chủ sở hữu</translation>
    </message>
    <message id="equityLine">
        <source>Equity: %1</source>
        <extracomment>Tooltip line in the compact sidebar; the amount includes the unit, such as 1 234.50 USDT. Parameters: %1 = amount.</extracomment>
        <translation>Vốn chủ sở hữu: %1</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>USDT</translation>
    </message>
    <message id="badgeDemo">
        <source>DEMO</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>DEMO</translation>
    </message>
    <message id="badgeReal">
        <source>REAL</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>REAL</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>Bảo vệ đang hoạt động</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Lỗi kết nối</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>The error text comes from the program itself and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Lỗi: %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Chưa có khóa API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Chưa đặt hạn mức</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Chưa kết nối với sàn</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Công tắc bảo vệ đang tắt</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <extracomment>Label above the short streak count in the sidebar.</extracomment>
        <translation>Đúng hướng</translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>Clean days of the streak, in the narrow sidebar column. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>Clean days of the streak. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n ngày không vi phạm</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Chuỗi ngày đã đứt hôm nay</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>The longest streak so far. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Chuỗi dài nhất — %n ngày</numerusform>
        </translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Chuỗi ngày đang tạm dừng</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Hiện tại bảo vệ không chạy nên các ngày không được tính. Những gì bạn đã đạt được vẫn được giữ và sẽ tiếp tục khi bảo vệ hoạt động trở lại.</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>The age is one of secondsShort, minutesShort or hoursMore. Parameters: %1 = age.</extracomment>
        <translation>Không có cập nhật trong %1 — dữ liệu đã cũ</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>The time is a date and time such as 05.03.2026 14:05:09. Parameters: %1 = time.</extracomment>
        <translation>Cập nhật lần cuối: %1</translation>
    </message>
    <message id="secondsShort" numerus="yes">
        <source>%n s</source>
        <extracomment>Abbreviated seconds, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n giây</numerusform>
        </translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <extracomment>Abbreviated minutes, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <extracomment>Used as the age in staleFor.</extracomment>
        <translation>hơn một giờ</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Truy cập API</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Đã cấu hình ✓</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Thất bại ✗</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Chưa cấu hình</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Khóa API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Khóa bí mật API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Tài khoản demo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <extracomment>The host name of the exchange&apos;s demo REST endpoint. Keep exactly as in English.</extracomment>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Kiểm tra kết nối</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Xóa khóa</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>Khóa được lưu trong kho bảo mật của hệ thống (Chuỗi khóa / Trình quản lý thông tin xác thực) và không bao giờ xuất hiện trong tệp cài đặt hay nhật ký.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Bảo vệ</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Bảo vệ cần khóa API để hoạt động</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Hạn mức không được kiểm tra và vị thế không được giảm.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Nhập khóa API</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Giá trị vị thế tối đa</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Giới hạn tổng giá trị vị thế trên mỗi mã</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Giá trị vào lệnh tối đa</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Giới hạn giá trị của một lần vào lệnh (một lệnh)</translation>
    </message>
    <message id="maxDailyLossHint">
        <source>A larger loss in one trading day blocks new entries until the daily reset</source>
        <translation>Lỗ lớn hơn mức này trong một ngày giao dịch sẽ chặn lệnh vào mới đến lần đặt lại hằng ngày</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Hạn mức đang áp dụng</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Để trống — hạn mức tắt</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Chưa áp dụng</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Các thay đổi chưa được áp dụng</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press &quot;Apply&quot;.</source>
        <translation>Bảo vệ vẫn chạy theo các giá trị trước. Hãy nhấn “Áp dụng”.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Bỏ các thay đổi</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Hạn mức mới sẽ cắt giảm các vị thế đang mở</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>The amount is a number such as 1 234.50. Parameters: %n = count, %1 = amount.</extracomment>
        <translation>
            <numerusform>Sẽ cắt %n vị thế theo giá thị trường, khoảng %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Một phần khối lượng sẽ được đóng theo giá thị trường — khoản lỗ sẽ thành hiện thực. Các con số là ước tính: bộ máy tính khối lượng chính xác có làm tròn theo bước lô.</translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>Các lệnh đang chờ khớp cũng sẽ bị thu nhỏ hoặc hủy.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the &quot;Value&quot; column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>Both amounts include the unit, such as 1 000.00 USDT. Parameters: %1 = limit, %2 = own.</extracomment>
        <translation>Hạn mức giới hạn toàn bộ giá trị vị thế, đã tính đòn bẩy — chính là con số trong cột “Giá trị” trên sàn. Hạn mức %1 ở đòn bẩy 20x tương đương %2 tiền của chính bạn.</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Chỉ áp dụng cho hợp đồng vĩnh cửu USDT. Giao ngay, hợp đồng nghịch đảo và quyền chọn không hiển thị với ứng dụng và không bị giới hạn.</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Vị thế gần hạn mức nhất</translation>
    </message>
    <message id="dailyLossToday">
        <source>Today</source>
        <extracomment>Label of today&apos;s result against the daily loss limit, in the protection section.</extracomment>
        <translation>Hôm nay</translation>
    </message>
    <message id="dailyLossOfLimit">
        <source>%1 of %2</source>
        <extracomment>Today&apos;s result and the daily loss limit, as -182.40 of -300.00 USDT. Parameters: %1 = today, %2 = limit.</extracomment>
        <translation>%1 trên %2</translation>
    </message>
    <message id="dailyLossFirstSight">
        <source>Counted from Kestrand&apos;s first look at the account today</source>
        <extracomment>Under today&apos;s result when Kestrand was not running when the day started.</extracomment>
        <translation>Tính từ lần đầu Kestrand xem tài khoản hôm nay</translation>
    </message>
    <message id="lockedUntil">
        <source>Locked until %1</source>
        <extracomment>The daily loss limit was reached: no entries until the reset. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = time.</extracomment>
        <translation>Bị khóa đến %1</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Vị thế đang mở</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Không có vị thế đang mở</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Vị thế sẽ hiện ở đây ngay khi bạn vào thị trường</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Lệnh đang chờ khớp</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Không có lệnh đang chờ khớp</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Các lệnh chưa khớp sẽ hiện ở đây</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Những gì bảo vệ đã làm</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Chưa có sự kiện nào</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Mọi hành động đều hiện ở đây: giảm vị thế, thu nhỏ hoặc hủy lệnh</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Mã</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Khối lượng</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Giá</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>Lãi/Lỗ</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2</source>
        <extracomment>How much of the position limit a position uses, e.g. 45.7% of limit 1 000.00 USDT; the limit includes the unit. Parameters: %1 = percent, %2 = limit.</extracomment>
        <translation>%1 của hạn mức %2</translation>
    </message>
    <message id="orderOverEntryLimit">
        <source>Over the entry limit of %1</source>
        <extracomment>Tooltip of an order worth more than the entry limit; the limit includes the unit, such as 1 000.00 USDT. Parameters: %1 = limit.</extracomment>
        <translation>Vượt hạn mức vào lệnh %1</translation>
    </message>
    <message id="filledQty">
        <source>Filled: %1</source>
        <extracomment>Tooltip of a partly filled order; the quantity is a plain number such as 0.25. Parameters: %1 = qty.</extracomment>
        <translation>Đã khớp: %1</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>reduce-only</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <extracomment>Shown after reduceOnly and a dash.</extracomment>
        <translation>bảo vệ không bao giờ đụng đến các lệnh này, chúng chỉ làm giảm rủi ro</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>thị trường</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Khóa API giờ trỏ tới một tài khoản khác — lịch sử trước đó đã bị xóa</translation>
    </message>
    <message id="explainOrderOverEntry">
        <source>%1 order for %2 is over the entry limit of %3</source>
        <extracomment>What protection found. The symbol is a contract such as BTCUSDT; amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Lệnh %1 trị giá %2 vượt hạn mức vào lệnh %3</translation>
    </message>
    <message id="explainOrderRaisesPosition">
        <source>%1 order for %2 would raise the position to %3, over the position limit of %4</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = resulting, %4 = limit.</extracomment>
        <translation>Lệnh %1 trị giá %2 sẽ nâng vị thế lên %3, vượt hạn mức vị thế %4</translation>
    </message>
    <message id="explainOrderOpensPosition">
        <source>%1 order for %2 would open a position over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Lệnh %1 trị giá %2 sẽ mở vị thế vượt hạn mức vị thế %3</translation>
    </message>
    <message id="explainOrderDuringLockout">
        <source>%1 order for %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>Lệnh %1 trị giá %2 đến khi giới hạn lỗ trong ngày đang chặn mọi lệnh vào mới</translation>
    </message>
    <message id="explainEntryDuringLockout">
        <source>%1 entry of %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>Lệnh vào %1 trị giá %2 xảy ra khi giới hạn lỗ trong ngày đang chặn mọi lệnh vào mới</translation>
    </message>
    <message id="explainLossLimitReached">
        <source>Today&apos;s result of %1 went past the daily loss limit of %2</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = result, %2 = limit.</extracomment>
        <translation>Kết quả hôm nay %1 đã vượt giới hạn lỗ trong ngày %2</translation>
    </message>
    <message id="explainLockedUntil">
        <source>no position may be opened or enlarged until %1</source>
        <extracomment>What protection did. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = until.</extracomment>
        <translation>không được mở hoặc tăng vị thế nào cho đến %1</translation>
    </message>
    <message id="explainLockoutEnded">
        <source>The daily lockout is over: new entries are allowed again</source>
        <extracomment>What happened. No parameters.</extracomment>
        <translation>Khóa trong ngày đã kết thúc: lệnh vào mới lại được phép</translation>
    </message>
    <message id="explainPositionOverLimit">
        <source>%1 position of %2 is over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Vị thế %1 trị giá %2 vượt hạn mức vị thế %3</translation>
    </message>
    <message id="explainPositionOverLimitEntryToo">
        <source>%1 position of %2 is over the position limit of %3 (the entry is also over the entry limit of %4)</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = entryLimit.</extracomment>
        <translation>Vị thế %1 trị giá %2 vượt hạn mức vị thế %3 (lần vào lệnh cũng vượt hạn mức vào lệnh %4)</translation>
    </message>
    <message id="explainEntryOverLimit">
        <source>%1 entry of %2 is over the entry limit of %3; the market order filled before it could be intercepted</source>
        <extracomment>What protection found: a market order filled at once. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Lần vào lệnh %1 trị giá %2 vượt hạn mức vào lệnh %3; lệnh thị trường đã khớp trước khi kịp chặn</translation>
    </message>
    <message id="explainEntryOverLimitPositionToo">
        <source>%1 entry of %2 is over the entry limit of %3 (the position is also over the position limit of %4); the market order filled before it could be intercepted</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = positionLimit.</extracomment>
        <translation>Lần vào lệnh %1 trị giá %2 vượt hạn mức vào lệnh %3 (vị thế cũng vượt hạn mức vị thế %4); lệnh thị trường đã khớp trước khi kịp chặn</translation>
    </message>
    <message id="explainCancelBelowMinLot">
        <source>the allowed size is below the minimum lot of %1, cancelling the order (%2)</source>
        <extracomment>What protection does; follows the finding after explainJoin. Say it so that it reads right whether the action then worked or failed. quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = open.</extracomment>
        <translation>khối lượng cho phép nhỏ hơn lô tối thiểu %1, hủy lệnh (%2)</translation>
    </message>
    <message id="explainCancelOrder">
        <source>cancelling the order (%1)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = open.</extracomment>
        <translation>hủy lệnh (%1)</translation>
    </message>
    <message id="explainCancelUnfilledRest">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = filled, %2 = open.</extracomment>
        <translation>đã khớp %1, không thể giảm, hủy phần chưa khớp còn lại (%2)</translation>
    </message>
    <message id="explainShrinkOrder">
        <source>shrinking the order to %1 (%2 instead of %3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = newQty, %3 = qty.</extracomment>
        <translation>thu nhỏ lệnh xuống %1 (%2 thay vì %3)</translation>
    </message>
    <message id="explainCloseWholePosition">
        <source>the rest would be below the minimum lot of %1, closing the whole position for %2 (%3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = value, %3 = qty.</extracomment>
        <translation>phần còn lại sẽ nhỏ hơn lô tối thiểu %1, đóng toàn bộ vị thế với giá trị %2 (%3)</translation>
    </message>
    <message id="explainReducePosition">
        <source>reducing the position by %1 (%2)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>giảm vị thế %1 (%2)</translation>
    </message>
    <message id="explainReducePositionMinLot">
        <source>reducing the position by %1 (%2, the minimum lot)</source>
        <extracomment>As explainReducePosition, when the cut was raised to the contract&apos;s minimum lot. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>giảm vị thế %1 (%2, lô tối thiểu)</translation>
    </message>
    <message id="explainOutcomeFailed">
        <source>failed: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>thất bại: %1</translation>
    </message>
    <message id="explainOutcomeUnknown">
        <source>connection lost, the result is unknown, checking: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>mất kết nối, chưa rõ kết quả, đang kiểm tra: %1</translation>
    </message>
    <message id="explainOutcomeFilledFirst">
        <source>the order had already filled; the position limit takes over</source>
        <extracomment>How the action ended: the order filled before it could be changed.</extracomment>
        <translation>lệnh đã khớp trước; từ giờ hạn mức vị thế sẽ xử lý</translation>
    </message>
    <message id="explainOutcomeStopped">
        <source>work stopped, the result was not checked</source>
        <extracomment>How the action ended: the account was stopped while the exchange had the request.</extracomment>
        <translation>đã dừng hoạt động, kết quả chưa được kiểm tra</translation>
    </message>
    <message id="explainConnectFailed">
        <source>Could not connect: %1</source>
        <extracomment>A runtime error. The error text comes from the exchange or the program and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Không kết nối được: %1</translation>
    </message>
    <message id="explainPositionStreamFailed">
        <source>Position updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Cập nhật vị thế thất bại: %1</translation>
    </message>
    <message id="explainOrderStreamFailed">
        <source>Order updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Cập nhật lệnh thất bại: %1</translation>
    </message>
    <message id="explainStatusStreamFailed">
        <source>Connection status updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Cập nhật trạng thái kết nối thất bại: %1</translation>
    </message>
    <message id="explainPollFailed">
        <source>Exchange poll failed: %1</source>
        <extracomment>A runtime error: the regular request for positions, orders and equity failed. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Truy vấn sàn thất bại: %1</translation>
    </message>
    <message id="explainEngineFailed">
        <source>Limit check failed: %1</source>
        <extracomment>A runtime error of the limit engine. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Kiểm tra hạn mức thất bại: %1</translation>
    </message>
    <message id="explainActionFailed">
        <source>%1: the action failed: %2</source>
        <extracomment>A runtime error while acting on a contract such as BTCUSDT. The error text may be in another language. Parameters: %1 = symbol, %2 = error.</extracomment>
        <translation>%1: thao tác thất bại: %2</translation>
    </message>
    <message id="explainSaveKeysFailed">
        <source>Could not save the keys: %1</source>
        <extracomment>A runtime error of the system vault. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Không lưu được khóa: %1</translation>
    </message>
    <message id="explainJoin">
        <source>%1 — %2</source>
        <extracomment>Joins the clauses of one explanation: what protection found, what it did, how that ended. Each is a complete clause; choose the punctuation your language uses between them. Parameters: %1 = first, %2 = next.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message id="errorCheckApiKey">
        <source>check the API key and its permissions</source>
        <extracomment>Follows the exchange&apos;s refusal of the API key, after a dash: what the trader should do.</extracomment>
        <translation>hãy kiểm tra khóa API và quyền của nó</translation>
    </message>
    <message id="errorKeychainUnavailable">
        <source>The system keychain is unavailable: %1</source>
        <extracomment>The error text comes from the operating system&apos;s keychain and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Kho khóa của hệ thống không khả dụng: %1</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Không có tài khoản</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Bảo vệ không hoạt động — lỗi</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>Counts of protected accounts and of all accounts. Parameters: %1 = protecting, %2 = total.</extracomment>
        <translation>Bảo vệ một phần · %1/%2</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Bảo vệ đang bật</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n tài khoản</numerusform>
        </translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>Đã có phiên bản %1</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Phiên bản này có thể không bảo vệ được bạn</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>Phiên bản %1 có một lỗi đã biết: hạn mức có thể không kích hoạt trong khi ứng dụng trông vẫn bình thường. Hãy cập nhật trước khi mở vị thế mới.</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Ứng dụng sẽ đóng trong khi cập nhật</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Trong lúc bạn cài phiên bản mới, ứng dụng không chạy: hạn mức không được kiểm tra và vị thế không được giảm. Hãy chọn thời điểm có thể chấp nhận điều đó.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Hiện bạn có %n vị thế đang mở.</numerusform>
        </translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Có gì mới</translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Mở trang tải xuống</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Giống hệ thống</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <extracomment>A small tag after a language name in the language list.</extracomment>
        <translation>máy dịch</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Bản dịch máy, chưa được người bản ngữ kiểm tra. Tiếng Anh và tiếng Nga được viết tay.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Thu nhỏ xuống khay</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Đóng chỉ ẩn cửa sổ — bảo vệ vẫn tiếp tục chạy</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Khởi chạy khi đăng nhập</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Bảo vệ đã bật trước khi bạn mở terminal</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Không khả dụng trên hệ thống này — thiếu quyền. Hãy tự thêm ứng dụng vào danh sách khởi động.</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <extracomment>Settings row: the switch for desktop notifications.</extracomment>
        <translation>Thông báo</translation>
    </message>
    <message id="notificationsHint">
        <source>A desktop notice when protection cuts a position or an order, fails, or stops working</source>
        <translation>Thông báo trên màn hình khi tính năng bảo vệ cắt giảm vị thế hoặc lệnh, thất bại hoặc ngừng hoạt động</translation>
    </message>
    <message id="hiddenNoticeTitle">
        <source>Kestrand is still running</source>
        <extracomment>Title of the desktop notification shown the first time the window hides on a desktop without a tray.</extracomment>
        <translation>Kestrand vẫn đang chạy</translation>
    </message>
    <message id="hiddenNoticeBody">
        <source>Protection keeps running with the window closed. Start Kestrand again to bring the window back.</source>
        <translation>Bảo vệ vẫn hoạt động khi cửa sổ đã đóng. Khởi động lại Kestrand để hiện lại cửa sổ.</translation>
    </message>
    <message id="noticeActedTitle">
        <source>%1: protection acted</source>
        <extracomment>Desktop notification title; the label is the account card&apos;s name. The body is the explanation of what was done. Parameters: %1 = label.</extracomment>
        <translation>%1: bảo vệ đã can thiệp</translation>
    </message>
    <message id="noticeFailedTitle">
        <source>%1: protection could not act</source>
        <extracomment>Desktop notification title when an enforcement action failed. Parameters: %1 = label.</extracomment>
        <translation>%1: bảo vệ không thể can thiệp</translation>
    </message>
    <message id="noticeStoppedTitle">
        <source>%1: protection stopped working</source>
        <extracomment>Desktop notification title when an account&apos;s protection has stopped (error or no connection). Parameters: %1 = label.</extracomment>
        <translation>%1: bảo vệ đã ngừng hoạt động</translation>
    </message>
    <message id="noticeMore" numerus="yes">
        <source>%1: %n more protection events</source>
        <extracomment>Desktop notification title summarising events held back while notifications for the account were paused. Parameters: %1 = label, %n = count.</extracomment>
        <translation>
            <numerusform>%1: thêm %n sự kiện bảo vệ</numerusform>
        </translation>
    </message>
    <message id="tryItBanner">
        <source>Try-it mode: a simulated exchange on this computer with a demo account. Your real accounts and keys are not used.</source>
        <extracomment>Banner across the top of the window when the program runs the try-it profile against the local exchange simulator.</extracomment>
        <translation>Chế độ dùng thử: một sàn giao dịch mô phỏng trên máy tính này với tài khoản demo. Tài khoản và khóa thật của bạn không được dùng.</translation>
    </message>
    <message id="guardBanner">
        <source>Protected by the background guard (kestrand-cli guard). This window only shows the accounts; the guard enforces the ceilings.</source>
        <extracomment>Banner across the top of the window while the headless guard (kestrand-cli guard, often its systemd unit) holds the profile: the window shows the accounts read-only.</extracomment>
        <translation>Được bảo vệ bởi trình canh gác chạy nền (kestrand-cli guard). Cửa sổ này chỉ hiển thị tài khoản; trình canh gác thực thi các mức trần.</translation>
    </message>
    <message id="guardTakeOver">
        <source>Take over</source>
        <extracomment>Button in that banner: asks the background guard to hand the profile over, after which this window enforces the ceilings itself.</extracomment>
        <translation>Tiếp quản</translation>
    </message>
    <message id="guardTakingOver">
        <source>Taking over…</source>
        <extracomment>The same button while the guard is handing over.</extracomment>
        <translation>Đang tiếp quản…</translation>
    </message>
    <message id="accountsListName">
        <source>Accounts</source>
        <extracomment>Accessible name of the list of accounts in the sidebar.</extracomment>
        <translation>Tài khoản</translation>
    </message>
    <message id="accountMenuFor">
        <source>Actions for %1</source>
        <extracomment>Accessible name of an account row&apos;s menu button; the label is the account&apos;s name. Parameters: %1 = label.</extracomment>
        <translation>Thao tác cho %1</translation>
    </message>
    <message id="accountCardName">
        <source>Account card</source>
        <extracomment>Accessible name of the scroll area that holds the selected account&apos;s card.</extracomment>
        <translation>Thẻ tài khoản</translation>
    </message>
    <message id="secretShow">
        <source>Show the secret</source>
        <extracomment>Button beside the API secret field that reveals the typed secret.</extracomment>
        <translation>Hiện khóa bí mật</translation>
    </message>
    <message id="secretHide">
        <source>Hide the secret</source>
        <extracomment>Button beside the API secret field that masks the typed secret again.</extracomment>
        <translation>Ẩn khóa bí mật</translation>
    </message>
    <message id="apiSecurityNoteLinux">
        <source>Keys are stored in the system&apos;s Secret Service (GNOME Keyring, KWallet or KeePassXC) and never touch settings files or logs.</source>
        <extracomment>The security note on Linux desktops.</extracomment>
        <translation>Khóa được lưu trong Secret Service của hệ thống (GNOME Keyring, KWallet hoặc KeePassXC) và không bao giờ nằm trong tệp cài đặt hay nhật ký.</translation>
    </message>
    <message id="apiStoredKey">
        <source>Stored key ending in %1</source>
        <extracomment>Shown in the empty API key field while keys are stored; the tail is the key&apos;s last four characters. Parameters: %1 = tail.</extracomment>
        <translation>Khóa đã lưu, kết thúc bằng %1</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Cắt</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Sao chép</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Dán</translation>
    </message>
    <message id="editSelectAll">
        <source>Select all</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Chọn tất cả</translation>
    </message>
    <message id="eventDone">
        <source>Done</source>
        <extracomment>Spoken before an event&apos;s message: the action succeeded.</extracomment>
        <translation>Đã xong</translation>
    </message>
    <message id="eventFailed">
        <source>Failed</source>
        <extracomment>Spoken before an event&apos;s message: the action failed.</extracomment>
        <translation>Thất bại</translation>
    </message>
    <message id="eventAttention">
        <source>Needs attention</source>
        <extracomment>Spoken before an event&apos;s message: a notice that needs a look.</extracomment>
        <translation>Cần chú ý</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu entry that brings the window forward.</extracomment>
        <translation>Hiện</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu entry that ends the program.</extracomment>
        <translation>Thoát</translation>
    </message>
    <message id="trayStatusPending">
        <source>Protection: checking…</source>
        <extracomment>Tray menu status line before the first summary is known.</extracomment>
        <translation>Bảo vệ: đang kiểm tra…</translation>
    </message>
    <message id="tryItWindowTitle">
        <source>Kestrand — try-it (simulated exchange)</source>
        <extracomment>Window title in the try-it profile; keep the name Kestrand.</extracomment>
        <translation>Kestrand — chế độ dùng thử (sàn mô phỏng)</translation>
    </message>
    <message id="changeDelayTitle">
        <source>Changes that loosen protection take effect after</source>
        <extracomment>Settings row: the delay before a change that weakens the trader&apos;s own protection takes effect.</extracomment>
        <translation>Thay đổi nới lỏng bảo vệ có hiệu lực sau</translation>
    </message>
    <message id="changeDelayHint">
        <source>Raising or removing a ceiling, switching protection off or deleting keys waits this long; choosing a shorter delay waits too. A promise to yourself, not a lock.</source>
        <extracomment>Settings hint under the delay choice.</extracomment>
        <translation>Nâng hoặc bỏ một mức trần, tắt bảo vệ hay xóa khóa đều phải chờ chừng này; chọn thời gian chờ ngắn hơn cũng phải chờ. Một lời hứa với chính mình, không phải ổ khóa.</translation>
    </message>
    <message id="changeDelayOff">
        <source>Off</source>
        <extracomment>Delay choice: no delay.</extracomment>
        <translation>Tắt</translation>
    </message>
    <message id="changeDelayOneHour">
        <source>1 hour</source>
        <extracomment>Delay choice.</extracomment>
        <translation>1 giờ</translation>
    </message>
    <message id="changeDelayFourHours">
        <source>4 hours</source>
        <extracomment>Delay choice.</extracomment>
        <translation>4 giờ</translation>
    </message>
    <message id="changeDelayReset">
        <source>Next daily reset</source>
        <extracomment>Delay choice: until the next daily reset of the limits.</extracomment>
        <translation>Lần đặt lại hằng ngày tiếp theo</translation>
    </message>
    <message id="changeDelayPending">
        <source>Changes to %1 at %2</source>
        <extracomment>Settings: a shorter delay was chosen and waits for the current one. Parameters: %1 = delay, %2 = time.</extracomment>
        <translation>Đổi thành %1 lúc %2</translation>
    </message>
    <message id="pendingChange">
        <source>%1 → %2 at %3</source>
        <extracomment>Card: a pending change beside its field, e.g. 10 000 → 25 000 USDT at 14:32. Parameters: %1 = from, %2 = to, %3 = time.</extracomment>
        <translation>%1 → %2 lúc %3</translation>
    </message>
    <message id="pendingRemoval">
        <source>%1: removal at %2</source>
        <extracomment>Card: keys or the account will be removed at a time. Parameters: %1 = what, %2 = time.</extracomment>
        <translation>%1: xóa lúc %2</translation>
    </message>
    <message id="pendingCountdown">
        <source>in %1</source>
        <extracomment>Card: time left until a pending change applies, e.g. in 14:59. Parameters: %1 = left.</extracomment>
        <translation>sau %1</translation>
    </message>
    <message id="pendingCancel">
        <source>Cancel change</source>
        <extracomment>Button beside a pending change.</extracomment>
        <translation>Hủy thay đổi</translation>
    </message>
    <message id="changeFieldEntryPolicy">
        <source>Entry policy</source>
        <extracomment>Name of the setting: what happens to an order above the entry ceiling.</extracomment>
        <translation>Quy tắc vào lệnh</translation>
    </message>
    <message id="changeFieldKeys">
        <source>API keys</source>
        <extracomment>Name of the account&apos;s stored API key and secret.</extracomment>
        <translation>Khóa API</translation>
    </message>
    <message id="changeFieldAccount">
        <source>Account</source>
        <extracomment>The account itself, as the subject of a pending removal.</extracomment>
        <translation>Tài khoản</translation>
    </message>
    <message id="changeFieldDelay">
        <source>Delay for loosening changes</source>
        <extracomment>Name of the delay setting in the journal.</extracomment>
        <translation>Thời gian chờ thay đổi nới lỏng</translation>
    </message>
    <message id="changeFieldDailyLoss">
        <source>Max daily loss</source>
        <extracomment>Name of the daily loss limit, as the subject of a pending change.</extracomment>
        <translation>Lỗ tối đa trong ngày</translation>
    </message>
    <message id="changeValueOn">
        <source>on</source>
        <extracomment>The protection switch&apos;s value: on.</extracomment>
        <translation>bật</translation>
    </message>
    <message id="changeValueOff">
        <source>off</source>
        <extracomment>The protection switch&apos;s value: off.</extracomment>
        <translation>tắt</translation>
    </message>
    <message id="changeValueNone">
        <source>no ceiling</source>
        <extracomment>A ceiling&apos;s value when there is none.</extracomment>
        <translation>không giới hạn</translation>
    </message>
    <message id="changeValueShrink">
        <source>shrink</source>
        <extracomment>Entry policy value: an order above the entry ceiling is shrunk.</extracomment>
        <translation>thu nhỏ</translation>
    </message>
    <message id="changeValueCancel">
        <source>cancel</source>
        <extracomment>Entry policy value: an order above the entry ceiling is cancelled.</extracomment>
        <translation>hủy</translation>
    </message>
    <message id="changeValueRemoved">
        <source>removed</source>
        <extracomment>Value of keys or an account that are deleted.</extracomment>
        <translation>đã xóa</translation>
    </message>
    <message id="explainChangeScheduled">
        <source>%1: %2 → %3 at %4, after the delay you chose</source>
        <extracomment>Journal: a change that loosens protection waits for the delay the trader chose. Parameters: %1 = field, %2 = from, %3 = to, %4 = time.</extracomment>
        <translation>%1: %2 → %3 lúc %4, sau thời gian chờ bạn đã chọn</translation>
    </message>
    <message id="explainChangeApplied">
        <source>%1 is now %2: its delay has passed</source>
        <extracomment>Journal: a pending change took effect after its delay. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1 giờ là %2: đã hết thời gian chờ</translation>
    </message>
    <message id="explainChangeCancelled">
        <source>%1: the change to %2 was cancelled</source>
        <extracomment>Journal: a pending change was withdrawn. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1: đã hủy thay đổi thành %2</translation>
    </message>
    <message id="accountChangePending">
        <source>A change is pending</source>
        <extracomment>Sidebar row and tray status: a change that loosens protection is waiting.</extracomment>
        <translation>Có thay đổi đang chờ</translation>
    </message>
    <message id="quitTitle">
        <source>Quit Kestrand?</source>
        <extracomment>Title of the quit confirmation.</extracomment>
        <translation>Thoát Kestrand?</translation>
    </message>
    <message id="quitBody">
        <source>Protection stops: no limit is enforced until Kestrand runs again.</source>
        <extracomment>Quit confirmation: what quitting means while protection is on.</extracomment>
        <translation>Bảo vệ sẽ dừng: không giới hạn nào được áp dụng cho đến khi Kestrand chạy lại.</translation>
    </message>
    <message id="quitPending">
        <source>Pending changes apply at their time once Kestrand runs: %1</source>
        <extracomment>Quit confirmation: the pending changes that apply later. Parameters: %1 = changes.</extracomment>
        <translation>Các thay đổi đang chờ sẽ áp dụng đúng giờ khi Kestrand chạy: %1</translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Ngày đầu tiên được bảo vệ. Hạn mức đã đặt và đang hoạt động.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Nửa năm không vi phạm. Thị trường đã đổi tâm trạng nhiều lần; bạn thì không.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Một trăm ngày. Lâu hơn tuổi thọ của phần lớn các hệ thống giao dịch.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Một tháng không vi phạm. Hãy nhìn hạn mức của bạn — có lẽ đã đến lúc để yên nó thay vì nâng lên.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Ba ngày liên tiếp không vi phạm. Đây không còn là ngẫu nhiên.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Ba tuần liên tục. Đó là khoảng thời gian để một thói quen thôi tốn sức.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Hai tháng. Bộ giới hạn gần như không còn can thiệp — công sức là của bạn, không phải của nó.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Hai tuần. Quy mô vào lệnh không còn phụ thuộc vào tâm trạng.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Trọn một tuần không một lần vi phạm. Thói quen đã bắt đầu.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Một năm không vi phạm. Không ai kể chuyện về những chuỗi như thế, vì chẳng có gì để kể.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Bạn đã trở lại bàn giao dịch với hạn mức được đặt sẵn. Đó là khác biệt giữa một lần trượt chân và cháy tài khoản.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Hôm qua có vi phạm, hôm nay sạch. Việc đếm bắt đầu lại.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Hôm qua đã được tính rồi. Hôm nay được tính riêng.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Ngày đầu tiên sau vi phạm là ngày đắt nhất. Từ đây sẽ rẻ dần.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Chuỗi ngày đã về không, thói quen thì không. Thói quen được đếm bằng số lần quay lại, không phải bằng ngày.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Một ngày không vi phạm. Đó là toàn bộ công việc — ngày mai hãy làm y như vậy.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Kỷ luật trông thật nhàm chán. Nhàm chán là tốt.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Một ngày bình tĩnh đáng giá hơn một ngày may mắn. May mắn không thể cố ý lặp lại.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Thêm một ngày hạn mức không cần bị thử thách.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Chuỗi ngày còn tăng chừng nào bạn không làm gì thừa.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Hạn mức vẫn giữ vững. Không cần làm gì — đó chính là kết quả.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Không một lần can thiệp. Bạn vào lệnh đúng quy mô đã chọn từ trước.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Hôm nay không cần đến bộ giới hạn. Phần lớn thời gian nên như vậy.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Không có gì xảy ra. Tin tốt nhất mà một ngày giao dịch có thể mang lại.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Quy mô vào lệnh nằm trong tầm kiểm soát. Đó là thứ duy nhất từng nằm trong tầm kiểm soát.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Bạn giao dịch theo quy tắc của chính mình, không theo tâm trạng của thị trường.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Hãy nhìn quy mô vào lệnh bạn đặt một tuần trước. Con số đó do một người bình tĩnh chọn.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Vi phạm là dữ liệu, không phải bản án. Bộ giới hạn tồn tại để khi bạn mất kiểm soát thì cái giá phải trả nhỏ hơn.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Đừng nâng hạn mức hôm nay. Ngay sau một lần vi phạm, thứ muốn hạn mức cao hơn không phải là lý trí.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Đừng cố gỡ lại hôm nay. Giao dịch trả thù là cùng một lệnh vào, chỉ lớn hơn.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Mang điện thoại sang phòng khác trong một giờ. Đừng tắt — hãy mang nó đi xa.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Hãy nói thành tiếng hôm nay bạn chấp nhận mất bao nhiêu. Nói thành tiếng — nói thầm thì con số sẽ trôi đi.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Đếm xem bạn đã ngủ bao nhiêu giờ. Dưới sáu giờ thì ngày giao dịch đã kết thúc.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Đóng terminal mười lăm phút. Không mổ xẻ, không phân tích — chỉ cần rời khỏi màn hình.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Nếu đây là lần vi phạm thứ ba trong tuần, vấn đề không nằm ở thị trường. Hãy hạ hạn mức xuống mức mà mất đi bạn cũng không tiếc.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Đi dạo mà không mang điện thoại. Hai mươi phút đi bộ sẽ trả lại khả năng tính toán cho bạn.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Uống nước và ăn chút gì đó. Đói và mất nước thu hẹp tầm nhìn của bạn lại chỉ còn một cây nến.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Ghi lại điều đã xảy ra trong một phút trước khi bạn vào lệnh. Không phải trên biểu đồ — mà bên trong bạn.</translation>
    </message>
</context>
</TS>
