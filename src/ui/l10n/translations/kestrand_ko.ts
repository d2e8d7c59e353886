<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>계정 추가</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>계정 작업</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>카드 이름 바꾸기</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>카드 이름</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>계정 삭제</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>Title of the dialog that confirms removing an account card. Parameters: %1 = label.</extracomment>
        <translation>“%1”을(를) 삭제할까요?</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>저장된 API 키와 한도가 카드와 함께 삭제되며, 이 계정의 보호 기능이 작동을 멈춥니다. 거래소의 열린 포지션은 그대로 유지됩니다.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>계정으로 돌아가기</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <extracomment>Same text as settingsTitle.</extracomment>
        <translation>설정</translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>아직 계정이 없습니다</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>거래소를 추가해 보호 기능을 켜세요</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <extracomment>Label above the equity amount in the sidebar.</extracomment>
        <translation>자산</translation>
    </message>
    <message id="equityLine">
        <source>Equity: %1</source>
        <extracomment>Tooltip line in the compact sidebar; the amount includes the unit, such as 1 234.50 USDT. Parameters: %1 = amount.</extracomment>
        <translation>자산: %1</translation>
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
        <translation>보호 기능이 작동 중입니다</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>연결 오류</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>The error text comes from the program itself and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>오류: %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>API 키 없음</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>설정된 한도 없음</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>거래소에 연결되지 않음</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>보호 스위치가 꺼져 있습니다</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <extracomment>Label above the short streak count in the sidebar.</extracomment>
        <translation>순항 중</translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>Clean days of the streak, in the narrow sidebar column. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>Clean days of the streak. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>위반 없이 %n일</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>오늘 연속 기록이 끊겼습니다</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>The longest streak so far. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>최고 기록 — %n일</numerusform>
        </translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>연속 기록 일시 중지</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>지금은 보호 기능이 작동하지 않아 날짜가 집계되지 않습니다. 쌓아 온 기록은 유지되며 보호가 다시 시작되면 이어집니다.</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>The age is one of secondsShort, minutesShort or hoursMore. Parameters: %1 = age.</extracomment>
        <translation>%1 동안 업데이트 없음 — 데이터가 오래됨</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>The time is a date and time such as 05.03.2026 14:05:09. Parameters: %1 = time.</extracomment>
        <translation>마지막 업데이트: %1</translation>
    </message>
    <message id="secondsShort" numerus="yes">
        <source>%n s</source>
        <extracomment>Abbreviated seconds, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n초</numerusform>
        </translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <extracomment>Abbreviated minutes, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <extracomment>Used as the age in staleFor.</extracomment>
        <translation>1시간 이상</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API 액세스</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>설정됨 ✓</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>실패 ✗</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>설정 안 됨</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API 키</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API 시크릿</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>데모 계정</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <extracomment>The host name of the exchange&apos;s demo REST endpoint. Keep exactly as in English.</extracomment>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>연결 테스트</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>키 삭제</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>키는 시스템 보관소(키체인 / 자격 증명 관리자)에 저장되며 설정 파일이나 로그에는 절대 기록되지 않습니다.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>보호</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>보호 기능을 사용하려면 API 키가 필요합니다</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>한도를 확인하지 않으며 포지션도 축소하지 않습니다.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API 키 입력</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>최대 포지션 가치</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>심볼별 전체 포지션 가치의 상한</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>최대 진입 가치</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>단일 진입(주문) 가치의 상한</translation>
    </message>
    <message id="maxDailyLossHint">
        <source>A larger loss in one trading day blocks new entries until the daily reset</source>
        <translation>하루 거래 손실이 이보다 크면 일일 초기화까지 새 진입을 막습니다</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>한도 적용 중</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>비어 있음 — 한도 꺼짐</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>아직 적용되지 않음</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>변경 사항이 아직 적용되지 않았습니다</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press &quot;Apply&quot;.</source>
        <translation>보호 기능은 아직 이전 값으로 작동합니다. “적용”을 누르세요.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>변경 취소</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>새 한도로 인해 열린 포지션이 축소됩니다</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>The amount is a number such as 1 234.50. Parameters: %n = count, %1 = amount.</extracomment>
        <translation>
            <numerusform>포지션 %n개가 시장가로 약 %1 USDT 축소됩니다.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>물량의 일부가 시장가로 청산됩니다 — 손실이 확정됩니다. 수치는 대략적인 값입니다. 정확한 수량은 엔진이 로트 단위로 반올림해 계산합니다.</translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>미체결 주문도 축소되거나 취소됩니다.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the &quot;Value&quot; column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>Both amounts include the unit, such as 1 000.00 USDT. Parameters: %1 = limit, %2 = own.</extracomment>
        <translation>한도는 레버리지를 포함한 전체 포지션 가치를 제한합니다 — 거래소의 “가치” 열과 같은 숫자입니다. 20배에서 %1 한도는 자기 자금 %2에 해당합니다.</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>USDT 무기한 계약에만 적용됩니다. 현물, 인버스 계약, 옵션은 앱에 보이지 않으며 제한되지 않습니다.</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>한도에 가장 가까운 포지션</translation>
    </message>
    <message id="dailyLossToday">
        <source>Today</source>
        <extracomment>Label of today&apos;s result against the daily loss limit, in the protection section.</extracomment>
        <translation>오늘</translation>
    </message>
    <message id="dailyLossOfLimit">
        <source>%1 of %2</source>
        <extracomment>Today&apos;s result and the daily loss limit, as -182.40 of -300.00 USDT. Parameters: %1 = today, %2 = limit.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message id="dailyLossFirstSight">
        <source>Counted from Kestrand&apos;s first look at the account today</source>
        <extracomment>Under today&apos;s result when Kestrand was not running when the day started.</extracomment>
        <translation>오늘 Kestrand가 계정을 처음 확인한 시점부터 계산</translation>
    </message>
    <message id="lockedUntil">
        <source>Locked until %1</source>
        <extracomment>The daily loss limit was reached: no entries until the reset. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = time.</extracomment>
        <translation>%1까지 잠김</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>열린 포지션</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>열린 포지션 없음</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>시장에 진입하는 즉시 포지션이 여기에 표시됩니다</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>미체결 주문</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>미체결 주문 없음</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>아직 체결되지 않은 주문이 여기에 표시됩니다</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>보호 기능이 한 일</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>아직 이벤트가 없습니다</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>포지션 축소, 주문 축소 또는 취소 등 모든 조치가 여기에 표시됩니다</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>심볼</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>수량</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>가격</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>가치</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>손익</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>롱</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>숏</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2</source>
        <extracomment>How much of the position limit a position uses, e.g. 45.7% of limit 1 000.00 USDT; the limit includes the unit. Parameters: %1 = percent, %2 = limit.</extracomment>
        <translation>한도 %2의 %1</translation>
    </message>
    <message id="orderOverEntryLimit">
        <source>Over the entry limit of %1</source>
        <extracomment>Tooltip of an order worth more than the entry limit; the limit includes the unit, such as 1 000.00 USDT. Parameters: %1 = limit.</extracomment>
        <translation>진입 한도(%1) 초과</translation>
    </message>
    <message id="filledQty">
        <source>Filled: %1</source>
        <extracomment>Tooltip of a partly filled order; the quantity is a plain number such as 0.25. Parameters: %1 = qty.</extracomment>
        <translation>체결: %1</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>reduce-only</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <extracomment>Shown after reduceOnly and a dash.</extracomment>
        <translation>보호 기능은 이 주문을 건드리지 않습니다. 위험을 줄이기만 하는 주문입니다</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>시장가</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API 키가 이제 다른 계정을 가리킵니다 — 이전 기록이 삭제되었습니다</translation>
    </message>
    <message id="explainOrderOverEntry">
        <source>%1 order for %2 is over the entry limit of %3</source>
        <extracomment>What protection found. The symbol is a contract such as BTCUSDT; amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%1 주문(%2)이 진입 한도(%3)보다 큽니다</translation>
    </message>
    <message id="explainOrderRaisesPosition">
        <source>%1 order for %2 would raise the position to %3, over the position limit of %4</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = resulting, %4 = limit.</extracomment>
        <translation>%1 주문(%2)으로 포지션이 %3까지 늘어나 포지션 한도(%4)를 넘게 됩니다</translation>
    </message>
    <message id="explainOrderOpensPosition">
        <source>%1 order for %2 would open a position over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%1 주문(%2)으로 포지션 한도(%3)를 넘는 포지션이 열리게 됩니다</translation>
    </message>
    <message id="explainOrderDuringLockout">
        <source>%1 order for %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>%1 %2 주문이 일일 손실 한도로 모든 신규 진입이 막힌 동안 들어왔습니다</translation>
    </message>
    <message id="explainEntryDuringLockout">
        <source>%1 entry of %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>%1 %2 진입이 일일 손실 한도로 모든 신규 진입이 막힌 동안 이루어졌습니다</translation>
    </message>
    <message id="explainLossLimitReached">
        <source>Today&apos;s result of %1 went past the daily loss limit of %2</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = result, %2 = limit.</extracomment>
        <translation>오늘의 손익 %1이(가) 일일 손실 한도 %2을(를) 넘었습니다</translation>
    </message>
    <message id="explainLockedUntil">
        <source>no position may be opened or enlarged until %1</source>
        <extracomment>What protection did. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = until.</extracomment>
        <translation>%1까지 포지션을 열거나 늘릴 수 없습니다</translation>
    </message>
    <message id="explainLockoutEnded">
        <source>The daily lockout is over: new entries are allowed again</source>
        <extracomment>What happened. No parameters.</extracomment>
        <translation>일일 잠금이 끝났습니다. 신규 진입이 다시 허용됩니다</translation>
    </message>
    <message id="explainPositionOverLimit">
        <source>%1 position of %2 is over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%1 포지션(%2)이 포지션 한도(%3)보다 큽니다</translation>
    </message>
    <message id="explainPositionOverLimitEntryToo">
        <source>%1 position of %2 is over the position limit of %3 (the entry is also over the entry limit of %4)</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = entryLimit.</extracomment>
        <translation>%1 포지션(%2)이 포지션 한도(%3)보다 큽니다(진입도 진입 한도 %4보다 큽니다)</translation>
    </message>
    <message id="explainEntryOverLimit">
        <source>%1 entry of %2 is over the entry limit of %3; the market order filled before it could be intercepted</source>
        <extracomment>What protection found: a market order filled at once. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%1 진입(%2)이 진입 한도(%3)보다 큽니다. 시장가 주문이 가로채기 전에 체결되었습니다</translation>
    </message>
    <message id="explainEntryOverLimitPositionToo">
        <source>%1 entry of %2 is over the entry limit of %3 (the position is also over the position limit of %4); the market order filled before it could be intercepted</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = positionLimit.</extracomment>
        <translation>%1 진입(%2)이 진입 한도(%3)보다 큽니다(포지션도 포지션 한도 %4보다 큽니다). 시장가 주문이 가로채기 전에 체결되었습니다</translation>
    </message>
    <message id="explainCancelBelowMinLot">
        <source>the allowed size is below the minimum lot of %1, cancelling the order (%2)</source>
        <extracomment>What protection does; follows the finding after explainJoin. Say it so that it reads right whether the action then worked or failed. quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = open.</extracomment>
        <translation>허용 수량이 최소 주문 수량(%1)보다 작아 주문을 취소합니다(%2)</translation>
    </message>
    <message id="explainCancelOrder">
        <source>cancelling the order (%1)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = open.</extracomment>
        <translation>주문을 취소합니다(%1)</translation>
    </message>
    <message id="explainCancelUnfilledRest">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = filled, %2 = open.</extracomment>
        <translation>이미 %1 체결되어 줄일 수 없으므로 미체결 잔량을 취소합니다(%2)</translation>
    </message>
    <message id="explainShrinkOrder">
        <source>shrinking the order to %1 (%2 instead of %3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = newQty, %3 = qty.</extracomment>
        <translation>주문 금액을 %1까지 줄입니다(%3 → %2)</translation>
    </message>
    <message id="explainCloseWholePosition">
        <source>the rest would be below the minimum lot of %1, closing the whole position for %2 (%3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = value, %3 = qty.</extracomment>
        <translation>잔량이 최소 주문 수량(%1)보다 작아지므로 포지션 전체를 %2에 청산합니다(%3)</translation>
    </message>
    <message id="explainReducePosition">
        <source>reducing the position by %1 (%2)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>포지션을 %1만큼 줄입니다(%2)</translation>
    </message>
    <message id="explainReducePositionMinLot">
        <source>reducing the position by %1 (%2, the minimum lot)</source>
        <extracomment>As explainReducePosition, when the cut was raised to the contract&apos;s minimum lot. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>포지션을 %1만큼 줄입니다(%2, 최소 주문 수량)</translation>
    </message>
    <message id="explainOutcomeFailed">
        <source>failed: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>실패: %1</translation>
    </message>
    <message id="explainOutcomeUnknown">
        <source>connection lost, the result is unknown, checking: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>연결이 끊겨 결과를 알 수 없습니다. 확인 중: %1</translation>
    </message>
    <message id="explainOutcomeFilledFirst">
        <source>the order had already filled; the position limit takes over</source>
        <extracomment>How the action ended: the order filled before it could be changed.</extracomment>
        <translation>주문이 이미 체결되었습니다. 이제 포지션 한도가 적용됩니다</translation>
    </message>
    <message id="explainOutcomeStopped">
        <source>work stopped, the result was not checked</source>
        <extracomment>How the action ended: the account was stopped while the exchange had the request.</extracomment>
        <translation>작업이 중지되어 결과를 확인하지 못했습니다</translation>
    </message>
    <message id="explainConnectFailed">
        <source>Could not connect: %1</source>
        <extracomment>A runtime error. The error text comes from the exchange or the program and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>연결하지 못했습니다: %1</translation>
    </message>
    <message id="explainPositionStreamFailed">
        <source>Position updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>포지션 업데이트 실패: %1</translation>
    </message>
    <message id="explainOrderStreamFailed">
        <source>Order updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>주문 업데이트 실패: %1</translation>
    </message>
    <message id="explainStatusStreamFailed">
        <source>Connection status updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>연결 상태 업데이트 실패: %1</translation>
    </message>
    <message id="explainPollFailed">
        <source>Exchange poll failed: %1</source>
        <extracomment>A runtime error: the regular request for positions, orders and equity failed. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>거래소 조회 실패: %1</translation>
    </message>
    <message id="explainEngineFailed">
        <source>Limit check failed: %1</source>
        <extracomment>A runtime error of the limit engine. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>한도 확인 실패: %1</translation>
    </message>
    <message id="explainActionFailed">
        <source>%1: the action failed: %2</source>
        <extracomment>A runtime error while acting on a contract such as BTCUSDT. The error text may be in another language. Parameters: %1 = symbol, %2 = error.</extracomment>
        <translation>%1: 작업 실패: %2</translation>
    </message>
    <message id="explainSaveKeysFailed">
        <source>Could not save the keys: %1</source>
        <extracomment>A runtime error of the system vault. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>키를 저장하지 못했습니다: %1</translation>
    </message>
    <message id="explainJoin">
        <source>%1 — %2</source>
        <extracomment>Joins the clauses of one explanation: what protection found, what it did, how that ended. Each is a complete clause; choose the punctuation your language uses between them. Parameters: %1 = first, %2 = next.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message id="errorCheckApiKey">
        <source>check the API key and its permissions</source>
        <extracomment>Follows the exchange&apos;s refusal of the API key, after a dash: what the trader should do.</extracomment>
        <translation>API 키와 권한을 확인하세요</translation>
    </message>
    <message id="errorKeychainUnavailable">
        <source>The system keychain is unavailable: %1</source>
        <extracomment>The error text comes from the operating system&apos;s keychain and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>시스템 키 저장소를 사용할 수 없습니다: %1</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>계정 없음</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>보호 기능이 작동하지 않음 — 오류</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>Counts of protected accounts and of all accounts. Parameters: %1 = protecting, %2 = total.</extracomment>
        <translation>부분 보호 · %2개 중 %1개</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>보호 기능 켜짐</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>계정 %n개</numerusform>
        </translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>버전 %1을(를) 사용할 수 있습니다</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>이 버전은 당신을 보호하지 못할 수 있습니다</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>버전 %1에는 알려진 결함이 있습니다. 앱이 정상으로 보여도 한도가 작동하지 않을 수 있습니다. 새 포지션을 열기 전에 업데이트하세요.</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>업데이트하는 동안 앱이 종료됩니다</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>새 버전을 설치하는 동안에는 앱이 실행되지 않습니다. 한도를 확인하지 않으며 포지션도 축소하지 않습니다. 이를 감수할 수 있는 때를 고르세요.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>현재 열린 포지션이 %n개 있습니다.</numerusform>
        </translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>새로운 기능</translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>시스템 설정과 동일</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <extracomment>A small tag after a language name in the language list.</extracomment>
        <translation>기계 번역</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>기계 번역이며 원어민의 검토를 거치지 않았습니다. 영어와 러시아어는 사람이 직접 작성했습니다.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>트레이로 최소화</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>닫으면 창만 숨겨집니다 — 보호 기능은 계속 작동합니다</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>터미널을 열기 전부터 보호 기능이 켜져 있습니다</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>이 시스템에서는 사용할 수 없습니다 — 권한이 없습니다. 앱을 시작 프로그램에 직접 추가하세요.</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <extracomment>Settings row: the switch for desktop notifications.</extracomment>
        <translation>알림</translation>
    </message>
    <message id="notificationsHint">
        <source>A desktop notice when protection cuts a position or an order, fails, or stops working</source>
        <translation>보호 기능이 포지션이나 주문을 줄이거나, 실패하거나, 작동을 멈추면 데스크톱 알림을 표시합니다</translation>
    </message>
    <message id="hiddenNoticeTitle">
        <source>Kestrand is still running</source>
        <extracomment>Title of the desktop notification shown the first time the window hides on a desktop without a tray.</extracomment>
        <translation>Kestrand가 계속 실행 중입니다</translation>
    </message>
    <message id="hiddenNoticeBody">
        <source>Protection keeps running with the window closed. Start Kestrand again to bring the window back.</source>
        <translation>창을 닫아도 보호 기능은 계속 작동합니다. 창을 다시 열려면 Kestrand를 한 번 더 실행하세요.</translation>
    </message>
    <message id="noticeActedTitle">
        <source>%1: protection acted</source>
        <extracomment>Desktop notification title; the label is the account card&apos;s name. The body is the explanation of what was done. Parameters: %1 = label.</extracomment>
        <translation>%1: 보호가 작동했습니다</translation>
    </message>
    <message id="noticeFailedTitle">
        <source>%1: protection could not act</source>
        <extracomment>Desktop notification title when an enforcement action failed. Parameters: %1 = label.</extracomment>
        <translation>%1: 보호가 작동하지 못했습니다</translation>
    </message>
    <message id="noticeStoppedTitle">
        <source>%1: protection stopped working</source>
        <extracomment>Desktop notification title when an account&apos;s protection has stopped (error or no connection). Parameters: %1 = label.</extracomment>
        <translation>%1: 보호가 중지되었습니다</translation>
    </message>
    <message id="noticeMore" numerus="yes">
        <source>%1: %n more protection events</source>
        <extracomment>Desktop notification title summarising events held back while notifications for the account were paused. Parameters: %1 = label, %n = count.</extracomment>
        <translation>
            <numerusform>%1: 보호 이벤트 %n건 더</numerusform>
        </translation>
    </message>
    <message id="tryItBanner">
        <source>Try-it mode: a simulated exchange on this computer with a demo account. Your real accounts and keys are not used.</source>
        <extracomment>Banner across the top of the window when the program runs the try-it profile against the local exchange simulator.</extracomment>
        <translation>체험 모드: 이 컴퓨터에서 실행되는 모의 거래소와 데모 계정입니다. 실제 계정과 키는 사용되지 않습니다.</translation>
    </message>
    <message id="guardBanner">
        <source>Protected by the background guard (kestrand-cli guard). This window only shows the accounts; the guard enforces the ceilings.</source>
        <extracomment>Banner across the top of the window while the headless guard (kestrand-cli guard, often its systemd unit) holds the profile: the window shows the accounts read-only.</extracomment>
        <translation>백그라운드 가드(kestrand-cli guard)가 보호하고 있습니다. 이 창은 계정을 보여 주기만 하며, 한도는 가드가 적용합니다.</translation>
    </message>
    <message id="guardTakeOver">
        <source>Take over</source>
        <extracomment>Button in that banner: asks the background guard to hand the profile over, after which this window enforces the ceilings itself.</extracomment>
        <translation>넘겨받기</translation>
    </message>
    <message id="guardTakingOver">
        <source>Taking over…</source>
        <extracomment>The same button while the guard is handing over.</extracomment>
        <translation>넘겨받는 중…</translation>
    </message>
    <message id="accountsListName">
        <source>Accounts</source>
        <extracomment>Accessible name of the list of accounts in the sidebar.</extracomment>
        <translation>계정</translation>
    </message>
    <message id="accountMenuFor">
        <source>Actions for %1</source>
        <extracomment>Accessible name of an account row&apos;s menu button; the label is the account&apos;s name. Parameters: %1 = label.</extracomment>
        <translation>%1 작업</translation>
    </message>
    <message id="accountCardName">
        <source>Account card</source>
        <extracomment>Accessible name of the scroll area that holds the selected account&apos;s card.</extracomment>
        <translation>계정 카드</translation>
    </message>
    <message id="secretShow">
        <source>Show the secret</source>
        <extracomment>Button beside the API secret field that reveals the typed secret.</extracomment>
        <translation>시크릿 표시</translation>
    </message>
    <message id="secretHide">
        <source>Hide the secret</source>
        <extracomment>Button beside the API secret field that masks the typed secret again.</extracomment>
        <translation>시크릿 숨기기</translation>
    </message>
    <message id="apiSecurityNoteLinux">
        <source>Keys are stored in the system&apos;s Secret Service (GNOME Keyring, KWallet or KeePassXC) and never touch settings files or logs.</source>
        <extracomment>The security note on Linux desktops.</extracomment>
        <translation>키는 시스템의 Secret Service(GNOME Keyring, KWallet 또는 KeePassXC)에 저장되며 설정 파일이나 로그에는 절대 기록되지 않습니다.</translation>
    </message>
    <message id="apiStoredKey">
        <source>Stored key ending in %1</source>
        <extracomment>Shown in the empty API key field while keys are stored; the tail is the key&apos;s last four characters. Parameters: %1 = tail.</extracomment>
        <translation>%1(으)로 끝나는 저장된 키</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>잘라내기</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>복사</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>붙여넣기</translation>
    </message>
    <message id="editSelectAll">
        <source>Select all</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>모두 선택</translation>
    </message>
    <message id="eventDone">
        <source>Done</source>
        <extracomment>Spoken before an event&apos;s message: the action succeeded.</extracomment>
        <translation>완료</translation>
    </message>
    <message id="eventFailed">
        <source>Failed</source>
        <extracomment>Spoken before an event&apos;s message: the action failed.</extracomment>
        <translation>실패</translation>
    </message>
    <message id="eventAttention">
        <source>Needs attention</source>
        <extracomment>Spoken before an event&apos;s message: a notice that needs a look.</extracomment>
        <translation>확인 필요</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu entry that brings the window forward.</extracomment>
        <translation>표시</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu entry that ends the program.</extracomment>
        <translation>종료</translation>
    </message>
    <message id="trayStatusPending">
        <source>Protection: checking…</source>
        <extracomment>Tray menu status line before the first summary is known.</extracomment>
        <translation>보호: 확인 중…</translation>
    </message>
    <message id="tryItWindowTitle">
        <source>Kestrand — try-it (simulated exchange)</source>
        <extracomment>Window title in the try-it profile; keep the name Kestrand.</extracomment>
        <translation>Kestrand — 체험 모드(모의 거래소)</translation>
    </message>
    <message id="changeDelayTitle">
        <source>Changes that loosen protection take effect after</source>
        <extracomment>Settings row: the delay before a change that weakens the trader&apos;s own protection takes effect.</extracomment>
        <translation>보호를 느슨하게 하는 변경이 적용되기까지</translation>
    </message>
    <message id="changeDelayHint">
        <source>Raising or removing a ceiling, switching protection off or deleting keys waits this long; choosing a shorter delay waits too. A promise to yourself, not a lock.</source>
        <extracomment>Settings hint under the delay choice.</extracomment>
        <translation>한도를 올리거나 없애기, 보호 끄기, 키 삭제는 이 시간만큼 기다립니다. 더 짧은 지연을 고르는 것도 기다립니다. 잠금이 아니라 자신과의 약속입니다.</translation>
    </message>
    <message id="changeDelayOff">
        <source>Off</source>
        <extracomment>Delay choice: no delay.</extracomment>
        <translation>끔</translation>
    </message>
    <message id="changeDelayOneHour">
        <source>1 hour</source>
        <extracomment>Delay choice.</extracomment>
        <translation>1시간</translation>
    </message>
    <message id="changeDelayFourHours">
        <source>4 hours</source>
        <extracomment>Delay choice.</extracomment>
        <translation>4시간</translation>
    </message>
    <message id="changeDelayReset">
        <source>Next daily reset</source>
        <extracomment>Delay choice: until the next daily reset of the limits.</extracomment>
        <translation>다음 일일 초기화</translation>
    </message>
    <message id="changeDelayPending">
        <source>Changes to %1 at %2</source>
        <extracomment>Settings: a shorter delay was chosen and waits for the current one. Parameters: %1 = delay, %2 = time.</extracomment>
        <translation>%2에 %1(으)로 변경</translation>
    </message>
    <message id="pendingChange">
        <source>%1 → %2 at %3</source>
        <extracomment>Card: a pending change beside its field, e.g. 10 000 → 25 000 USDT at 14:32. Parameters: %1 = from, %2 = to, %3 = time.</extracomment>
        <translation>%1 → %2 (%3)</translation>
    </message>
    <message id="pendingRemoval">
        <source>%1: removal at %2</source>
        <extracomment>Card: keys or the account will be removed at a time. Parameters: %1 = what, %2 = time.</extracomment>
        <translation>%1: %2에 삭제</translation>
    </message>
    <message id="pendingCountdown">
        <source>in %1</source>
        <extracomment>Card: time left until a pending change applies, e.g. in 14:59. Parameters: %1 = left.</extracomment>
        <translation>%1 후</translation>
    </message>
    <message id="pendingCancel">
        <source>Cancel change</source>
        <extracomment>Button beside a pending change.</extracomment>
        <translation>변경 취소</translation>
    </message>
    <message id="changeFieldEntryPolicy">
        <source>Entry policy</source>
        <extracomment>Name of the setting: what happens to an order above the entry ceiling.</extracomment>
        <translation>진입 정책</translation>
    </message>
    <message id="changeFieldKeys">
        <source>API keys</source>
        <extracomment>Name of the account&apos;s stored API key and secret.</extracomment>
        <translation>API 키</translation>
    </message>
    <message id="changeFieldAccount">
        <source>Account</source>
        <extracomment>The account itself, as the subject of a pending removal.</extracomment>
        <translation>계정</translation>
    </message>
    <message id="changeFieldDelay">
        <source>Delay for loosening changes</source>
        <extracomment>Name of the delay setting in the journal.</extracomment>
        <translation>완화 변경 지연</translation>
    </message>
    <message id="changeFieldDailyLoss">
        <source>Max daily loss</source>
        <extracomment>Name of the daily loss limit, as the subject of a pending change.</extracomment>
        <translation>일일 최대 손실</translation>
    </message>
    <message id="changeValueOn">
        <source>on</source>
        <extracomment>The protection switch&apos;s value: on.</extracomment>
        <translation>켜짐</translation>
    </message>
    <message id="changeValueOff">
        <source>off</source>
        <extracomment>The protection switch&apos;s value: off.</extracomment>
        <translation>꺼짐</translation>
    </message>
    <message id="changeValueNone">
        <source>no ceiling</source>
        <extracomment>A ceiling&apos;s value when there is none.</extracomment>
        <translation>한도 없음</translation>
    </message>
    <message id="changeValueShrink">
        <source>shrink</source>
        <extracomment>Entry policy value: an order above the entry ceiling is shrunk.</extracomment>
        <translation>축소</translation>
    </message>
    <message id="changeValueCancel">
        <source>cancel</source>
        <extracomment>Entry policy value: an order above the entry ceiling is cancelled.</extracomment>
        <translation>취소</translation>
    </message>
    <message id="changeValueRemoved">
        <source>removed</source>
        <extracomment>Value of keys or an account that are deleted.</extracomment>
        <translation>삭제됨</translation>
    </message>
    <message id="explainChangeScheduled">
        <source>%1: %2 → %3 at %4, after the delay you chose</source>
        <extracomment>Journal: a change that loosens protection waits for the delay the trader chose. Parameters: %1 = field, %2 = from, %3 = to, %4 = time.</extracomment>
        <translation>%1: %2 → %3, 선택한 지연 후 %4에</translation>
    </message>
    <message id="explainChangeApplied">
        <source>%1 is now %2: its delay has passed</source>
        <extracomment>Journal: a pending change took effect after its delay. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1이(가) 이제 %2: 지연이 지났습니다</translation>
    </message>
    <message id="explainChangeCancelled">
        <source>%1: the change to %2 was cancelled</source>
        <extracomment>Journal: a pending change was withdrawn. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1: %2(으)로의 변경이 취소되었습니다</translation>
    </message>
    <message id="accountChangePending">
        <source>A change is pending</source>
        <extracomment>Sidebar row and tray status: a change that loosens protection is waiting.</extracomment>
        <translation>대기 중인 변경이 있습니다</translation>
    </message>
    <message id="quitTitle">
        <source>Quit Kestrand?</source>
        <extracomment>Title of the quit confirmation.</extracomment>
        <translation>Kestrand를 종료할까요?</translation>
    </message>
    <message id="quitBody">
        <source>Protection stops: no limit is enforced until Kestrand runs again.</source>
        <extracomment>Quit confirmation: what quitting means while protection is on.</extracomment>
        <translation>보호가 멈춥니다: Kestrand가 다시 실행될 때까지 한도가 적용되지 않습니다.</translation>
    </message>
    <message id="quitPending">
        <source>Pending changes apply at their time once Kestrand runs: %1</source>
        <extracomment>Quit confirmation: the pending changes that apply later. Parameters: %1 = changes.</extracomment>
        <translation>대기 중인 변경은 Kestrand가 실행되면 예정 시각에 적용됩니다: %1</translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>보호를 받는 첫날입니다. 한도가 설정되었고 제대로 작동합니다.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>반년 동안 위반 없음. 시장은 여러 번 기분을 바꿨지만 당신은 그러지 않았습니다.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>100일. 대부분의 트레이딩 시스템이 버티는 기간보다 깁니다.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>한 달 동안 위반 없음. 한도를 보세요 — 올리기보다는 그대로 둘 때일지도 모릅니다.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>3일 연속 위반 없음. 이제 우연이 아닙니다.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>3주 연속. 습관이 더 이상 노력을 요구하지 않게 되기까지 대략 이 정도 걸립니다.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>두 달. 리미터가 이제 거의 개입하지 않습니다 — 그건 리미터가 아니라 당신이 한 일입니다.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>2주. 진입 규모가 더 이상 기분에 좌우되지 않습니다.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>단 한 번의 위반도 없는 일주일. 습관이 시작되었습니다.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>1년 동안 위반 없음. 이런 기록에 대해서는 아무도 이야기하지 않습니다. 이야기할 거리가 없으니까요.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>한도를 걸어 둔 채로 책상에 돌아왔습니다. 그것이 실수와 깡통의 차이입니다.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>어제는 위반이 있었고, 오늘은 깨끗합니다. 집계가 다시 시작됩니다.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>어제는 이미 집계되었습니다. 오늘은 오늘대로 셉니다.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>위반 후 첫날이 가장 비쌉니다. 여기서부터는 점점 싸집니다.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>연속 기록은 초기화되었지만 습관은 그대로입니다. 습관은 날수가 아니라 돌아온 횟수로 셉니다.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>위반 없는 하루. 할 일은 그게 전부입니다 — 내일도 똑같이 하세요.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>규율은 지루해 보입니다. 지루한 게 좋은 겁니다.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>차분한 하루가 운 좋은 하루보다 낫습니다. 운은 일부러 반복할 수 없습니다.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>한도를 시험할 필요가 없었던 또 하루.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>쓸데없는 일을 하지 않는 동안에만 연속 기록이 늘어납니다.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>한도가 지켜지고 있습니다. 할 일이 없다는 것 — 그게 결과입니다.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>개입이 한 번도 없었습니다. 미리 정한 규모로 진입했습니다.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>오늘은 리미터가 필요 없었습니다. 대부분의 날이 그래야 합니다.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>아무 일도 없었습니다. 거래일이 가져올 수 있는 최고의 소식입니다.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>진입 규모가 통제되고 있습니다. 통제할 수 있는 건 그것뿐입니다.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>시장의 기분이 아니라 자신의 규칙대로 거래하고 있습니다.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>일주일 전에 정한 진입 규모를 보세요. 그 숫자는 차분한 사람이 고른 것입니다.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>위반은 판결이 아니라 데이터입니다. 리미터는 무너졌을 때의 대가를 줄이기 위해 있습니다.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>오늘은 한도를 올리지 마세요. 위반 직후에 더 높은 한도를 원하는 것은 판단력이 아닙니다.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>오늘 만회하려 하지 마세요. 복수 매매는 같은 진입을 더 크게 할 뿐입니다.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>휴대폰을 한 시간 동안 다른 방에 두세요. 끄지 말고 — 멀리 두세요.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>오늘 얼마까지 잃을 각오가 되어 있는지 소리 내어 말하세요. 소리 내어 — 속으로 말한 숫자는 흔들립니다.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>몇 시간 잤는지 세어 보세요. 여섯 시간 미만이면 오늘 거래는 끝입니다.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>15분 동안 터미널을 닫으세요. 복기도 분석도 없이 — 그냥 화면에서 떨어지세요.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>이번 주에 세 번째 위반이라면 문제는 시장이 아닙니다. 잃어도 아깝지 않은 규모로 한도를 낮추세요.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>휴대폰 없이 산책하세요. 20분 걸으면 계산 능력이 돌아옵니다.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>물을 마시고 뭔가를 드세요. 배고픔과 탈수는 시야를 캔들 하나로 좁힙니다.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>진입하기 직전 1분 동안 무슨 일이 있었는지 적어 보세요. 차트 위가 아니라 — 당신 안에서요.</translation>
    </message>
</context>
</TS>
