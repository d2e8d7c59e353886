<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Додати акаунт</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Дії з акаунтом</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Перейменувати картку</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Назва картки</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Видалити акаунт</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>Title of the dialog that confirms removing an account card. Parameters: %1 = label.</extracomment>
        <translation>Видалити «%1»?</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Збережені API-ключі та ліміти видаляються разом із карткою, і захист цього акаунта перестає працювати. Відкриті позиції на біржі залишаються недоторканими.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Назад до акаунтів</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <extracomment>Same text as settingsTitle.</extracomment>
        <translation>Налаштування</translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Акаунтів ще немає</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Додайте біржу, щоб увімкнути захист</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <extracomment>Label above the equity amount in the sidebar.</extracomment>
        <translation>Капітал</translation>
    </message>
    <message id="equityLine">
        <source>Equity: %1</source>
        <extracomment>Tooltip line in the compact sidebar; the amount includes the unit, such as 1 234.50 USDT. Parameters: %1 = amount.</extracomment>
        <translation>Капітал: %1</translation>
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
        <translation>Захист працює</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Помилка з’єднання</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>The error text comes from the program itself and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Помилка: %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Немає API-ключів</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Ліміти не задано</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Підключення…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Немає з’єднання з біржею</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Захист вимкнено перемикачем</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <extracomment>Label above the short streak count in the sidebar.</extracomment>
        <translation>Серія</translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>Clean days of the streak, in the narrow sidebar column. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>Clean days of the streak. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n день без порушень</numerusform>
            <numerusform>%n дні без порушень</numerusform>
            <numerusform>%n днів без порушень</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Серія перервалася сьогодні</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>The longest streak so far. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Найкраща серія — %n день</numerusform>
            <numerusform>Найкраща серія — %n дні</numerusform>
            <numerusform>Найкраща серія — %n днів</numerusform>
        </translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Серія на паузі</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Захист зараз не працює, тому дні не зараховуються. Зароблене зберігається і продовжиться, щойно захист запрацює знову.</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>The age is one of secondsShort, minutesShort or hoursMore. Parameters: %1 = age.</extracomment>
        <translation>Дані застаріли — немає оновлень %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>The time is a date and time such as 05.03.2026 14:05:09. Parameters: %1 = time.</extracomment>
        <translation>Останнє оновлення: %1</translation>
    </message>
    <message id="secondsShort" numerus="yes">
        <source>%n s</source>
        <extracomment>Abbreviated seconds, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
        </translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <extracomment>Abbreviated minutes, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
        </translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <extracomment>Used as the age in staleFor.</extracomment>
        <translation>понад годину</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API-ключі</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Налаштовано ✓</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Помилка ✗</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Не налаштовано</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API-ключ</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API-секрет</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Демо-акаунт</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <extracomment>The host name of the exchange&apos;s demo REST endpoint. Keep exactly as in English.</extracomment>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Перевірити з’єднання</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Видалити ключі</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>Ключі зберігаються в системному сховищі (В’язка ключів / Диспетчер облікових даних) і ніколи не потрапляють у файли налаштувань чи журнали.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Захист</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Для роботи захисту потрібні API-ключі</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Ліміти не перевіряються, позиції не скорочуються.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Ввести API-ключі</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Макс. вартість позиції</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Обмеження загальної вартості позиції за одним символом</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Макс. вартість входу</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Обмеження вартості одного входу (ордера)</translation>
    </message>
    <message id="maxDailyLossHint">
        <source>A larger loss in one trading day blocks new entries until the daily reset</source>
        <translation>Більший збиток за торговий день блокує нові входи до денного скидання</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Ліміт діє</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Порожньо — ліміт вимкнено</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Ще не застосовано</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Зміни ще не застосовано</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press &quot;Apply&quot;.</source>
        <translation>Захист поки працює за попередніми значеннями. Натисніть «Застосувати».</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Скасувати зміни</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Новий ліміт скоротить відкриті позиції</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>The amount is a number such as 1 234.50. Parameters: %n = count, %1 = amount.</extracomment>
        <translation>
            <numerusform>Буде скорочено %n позицію за ринком приблизно на %1 USDT.</numerusform>
            <numerusform>Буде скорочено %n позиції за ринком приблизно на %1 USDT.</numerusform>
            <numerusform>Буде скорочено %n позицій за ринком приблизно на %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Частина обсягу закриється за ринком — збиток буде зафіксовано. Цифри приблизні: точний розмір рушій обчислить з округленням до кроку лота.</translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>Активні ордери також буде зменшено або скасовано.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the &quot;Value&quot; column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>Both amounts include the unit, such as 1 000.00 USDT. Parameters: %1 = limit, %2 = own.</extracomment>
        <translation>Ліміт обмежує всю вартість позиції з урахуванням плеча — те саме число, що в стовпці «Вартість» на біржі. Ліміт %1 при плечі 20x — це %2 ваших власних коштів.</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Діє лише для безстрокових контрактів у USDT. Спот, інверсні контракти та опціони застосунок не бачить і не обмежує.</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Найближча до ліміту позиція</translation>
    </message>
    <message id="dailyLossToday">
        <source>Today</source>
        <extracomment>Label of today&apos;s result against the daily loss limit, in the protection section.</extracomment>
        <translation>Сьогодні</translation>
    </message>
    <message id="dailyLossOfLimit">
        <source>%1 of %2</source>
        <extracomment>Today&apos;s result and the daily loss limit, as -182.40 of -300.00 USDT. Parameters: %1 = today, %2 = limit.</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message id="dailyLossFirstSight">
        <source>Counted from Kestrand&apos;s first look at the account today</source>
        <extracomment>Under today&apos;s result when Kestrand was not running when the day started.</extracomment>
        <translation>Рахується з першого погляду Kestrand на акаунт сьогодні</translation>
    </message>
    <message id="lockedUntil">
        <source>Locked until %1</source>
        <extracomment>The daily loss limit was reached: no entries until the reset. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = time.</extracomment>
        <translation>Заблоковано до %1</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Відкриті позиції</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Немає відкритих позицій</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Позиції з’являться тут, щойно ви увійдете в ринок</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Активні ордери</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Немає активних ордерів</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Тут з’являються ордери, які ще не виконано</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Що зробив захист</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Подій ще немає</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Тут з’являється кожна дія: позицію скорочено, ордер зменшено або скасовано</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Символ</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Ціна</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Вартість</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>PnL</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>Лонг</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>Шорт</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2</source>
        <extracomment>How much of the position limit a position uses, e.g. 45.7% of limit 1 000.00 USDT; the limit includes the unit. Parameters: %1 = percent, %2 = limit.</extracomment>
        <translation>%1 від ліміту %2</translation>
    </message>
    <message id="orderOverEntryLimit">
        <source>Over the entry limit of %1</source>
        <extracomment>Tooltip of an order worth more than the entry limit; the limit includes the unit, such as 1 000.00 USDT. Parameters: %1 = limit.</extracomment>
        <translation>Перевищує ліміт на вхід %1</translation>
    </message>
    <message id="filledQty">
        <source>Filled: %1</source>
        <extracomment>Tooltip of a partly filled order; the quantity is a plain number such as 0.25. Parameters: %1 = qty.</extracomment>
        <translation>Виконано: %1</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>reduce-only</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <extracomment>Shown after reduceOnly and a dash.</extracomment>
        <translation>захист не чіпає такі ордери, вони лише знижують ризик</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>за ринком</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API-ключі тепер вказують на інший акаунт — попередню історію очищено</translation>
    </message>
    <message id="explainOrderOverEntry">
        <source>%1 order for %2 is over the entry limit of %3</source>
        <extracomment>What protection found. The symbol is a contract such as BTCUSDT; amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Ордер %1 на %2 більший за ліміт входу %3</translation>
    </message>
    <message id="explainOrderRaisesPosition">
        <source>%1 order for %2 would raise the position to %3, over the position limit of %4</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = resulting, %4 = limit.</extracomment>
        <translation>Ордер %1 на %2 підніме позицію до %3 за ліміту обсягу %4</translation>
    </message>
    <message id="explainOrderOpensPosition">
        <source>%1 order for %2 would open a position over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Ордер %1 на %2 відкриє позицію понад ліміт обсягу %3</translation>
    </message>
    <message id="explainOrderDuringLockout">
        <source>%1 order for %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>Ордер %1 на %2 надійшов, коли денний ліміт збитку забороняє нові входи</translation>
    </message>
    <message id="explainEntryDuringLockout">
        <source>%1 entry of %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>Вхід за %1 на %2 стався, коли денний ліміт збитку забороняє нові входи</translation>
    </message>
    <message id="explainLossLimitReached">
        <source>Today&apos;s result of %1 went past the daily loss limit of %2</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = result, %2 = limit.</extracomment>
        <translation>Результат дня %1 перевищив денний ліміт збитку %2</translation>
    </message>
    <message id="explainLockedUntil">
        <source>no position may be opened or enlarged until %1</source>
        <extracomment>What protection did. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = until.</extracomment>
        <translation>відкривати й збільшувати позиції не можна до %1</translation>
    </message>
    <message id="explainLockoutEnded">
        <source>The daily lockout is over: new entries are allowed again</source>
        <extracomment>What happened. No parameters.</extracomment>
        <translation>Денне блокування закінчилося: нові входи знову дозволені</translation>
    </message>
    <message id="explainPositionOverLimit">
        <source>%1 position of %2 is over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Позиція %1 %2 більша за ліміт обсягу %3</translation>
    </message>
    <message id="explainPositionOverLimitEntryToo">
        <source>%1 position of %2 is over the position limit of %3 (the entry is also over the entry limit of %4)</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = entryLimit.</extracomment>
        <translation>Позиція %1 %2 більша за ліміт обсягу %3 (вхід теж більший за ліміт входу %4)</translation>
    </message>
    <message id="explainEntryOverLimit">
        <source>%1 entry of %2 is over the entry limit of %3; the market order filled before it could be intercepted</source>
        <extracomment>What protection found: a market order filled at once. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Вхід по %1 %2 більший за ліміт входу %3, ринковий ордер перехопити не встигли</translation>
    </message>
    <message id="explainEntryOverLimitPositionToo">
        <source>%1 entry of %2 is over the entry limit of %3 (the position is also over the position limit of %4); the market order filled before it could be intercepted</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = positionLimit.</extracomment>
        <translation>Вхід по %1 %2 більший за ліміт входу %3 (позиція теж більша за ліміт обсягу %4), ринковий ордер перехопити не встигли</translation>
    </message>
    <message id="explainCancelBelowMinLot">
        <source>the allowed size is below the minimum lot of %1, cancelling the order (%2)</source>
        <extracomment>What protection does; follows the finding after explainJoin. Say it so that it reads right whether the action then worked or failed. quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = open.</extracomment>
        <translation>дозволений розмір менший за мінімальний лот %1, знімаю ордер (%2)</translation>
    </message>
    <message id="explainCancelOrder">
        <source>cancelling the order (%1)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = open.</extracomment>
        <translation>знімаю ордер (%1)</translation>
    </message>
    <message id="explainCancelUnfilledRest">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = filled, %2 = open.</extracomment>
        <translation>уже виконано %1, зменшити не можна, знімаю невиконаний залишок (%2)</translation>
    </message>
    <message id="explainShrinkOrder">
        <source>shrinking the order to %1 (%2 instead of %3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = newQty, %3 = qty.</extracomment>
        <translation>зменшую ордер до %1 (%2 замість %3)</translation>
    </message>
    <message id="explainCloseWholePosition">
        <source>the rest would be below the minimum lot of %1, closing the whole position for %2 (%3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = value, %3 = qty.</extracomment>
        <translation>залишок був би меншим за мінімальний лот %1, закриваю позицію повністю на %2 (%3)</translation>
    </message>
    <message id="explainReducePosition">
        <source>reducing the position by %1 (%2)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>скорочую на %1 (%2)</translation>
    </message>
    <message id="explainReducePositionMinLot">
        <source>reducing the position by %1 (%2, the minimum lot)</source>
        <extracomment>As explainReducePosition, when the cut was raised to the contract&apos;s minimum lot. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>скорочую на %1 (%2, мінімальний лот)</translation>
    </message>
    <message id="explainOutcomeFailed">
        <source>failed: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>не вдалося: %1</translation>
    </message>
    <message id="explainOutcomeUnknown">
        <source>connection lost, the result is unknown, checking: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>зв’язок втрачено, результат невідомий, перевіряю: %1</translation>
    </message>
    <message id="explainOutcomeFilledFirst">
        <source>the order had already filled; the position limit takes over</source>
        <extracomment>How the action ended: the order filled before it could be changed.</extracomment>
        <translation>ордер уже виконався, далі працює ліміт позиції</translation>
    </message>
    <message id="explainOutcomeStopped">
        <source>work stopped, the result was not checked</source>
        <extracomment>How the action ended: the account was stopped while the exchange had the request.</extracomment>
        <translation>роботу зупинено, результат не перевірено</translation>
    </message>
    <message id="explainConnectFailed">
        <source>Could not connect: %1</source>
        <extracomment>A runtime error. The error text comes from the exchange or the program and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Не вдалося підключитися: %1</translation>
    </message>
    <message id="explainPositionStreamFailed">
        <source>Position updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Оновлення позицій: %1</translation>
    </message>
    <message id="explainOrderStreamFailed">
        <source>Order updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Оновлення ордерів: %1</translation>
    </message>
    <message id="explainStatusStreamFailed">
        <source>Connection status updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Оновлення стану з’єднання: %1</translation>
    </message>
    <message id="explainPollFailed">
        <source>Exchange poll failed: %1</source>
        <extracomment>A runtime error: the regular request for positions, orders and equity failed. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Опитування біржі: %1</translation>
    </message>
    <message id="explainEngineFailed">
        <source>Limit check failed: %1</source>
        <extracomment>A runtime error of the limit engine. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Перевірка лімітів: %1</translation>
    </message>
    <message id="explainActionFailed">
        <source>%1: the action failed: %2</source>
        <extracomment>A runtime error while acting on a contract such as BTCUSDT. The error text may be in another language. Parameters: %1 = symbol, %2 = error.</extracomment>
        <translation>%1: дія не вдалася: %2</translation>
    </message>
    <message id="explainSaveKeysFailed">
        <source>Could not save the keys: %1</source>
        <extracomment>A runtime error of the system vault. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Не вдалося зберегти ключі: %1</translation>
    </message>
    <message id="explainJoin">
        <source>%1 — %2</source>
        <extracomment>Joins the clauses of one explanation: what protection found, what it did, how that ended. Each is a complete clause; choose the punctuation your language uses between them. Parameters: %1 = first, %2 = next.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message id="errorCheckApiKey">
        <source>check the API key and its permissions</source>
        <extracomment>Follows the exchange&apos;s refusal of the API key, after a dash: what the trader should do.</extracomment>
        <translation>перевірте API-ключ і його права</translation>
    </message>
    <message id="errorKeychainUnavailable">
        <source>The system keychain is unavailable: %1</source>
        <extracomment>The error text comes from the operating system&apos;s keychain and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Системне сховище ключів недоступне: %1</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Немає акаунтів</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Захист не працює — помилка</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>Counts of protected accounts and of all accounts. Parameters: %1 = protecting, %2 = total.</extracomment>
        <translation>Захист частковий · %1 з %2</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Захист увімкнено</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n акаунт</numerusform>
            <numerusform>%n акаунти</numerusform>
            <numerusform>%n акаунтів</numerusform>
        </translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>Доступна версія %1</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Ця версія може вас не захистити</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>У версії %1 є відомий дефект: ліміти можуть не спрацьовувати, хоча застосунок виглядає справним. Оновіться, перш ніж відкривати нові позиції.</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Під час оновлення застосунок закриється</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Поки ви встановлюєте нову версію, застосунок не працює: ліміти не перевіряються, позиції не скорочуються. Оберіть момент, коли це прийнятно.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Зараз у вас %n відкрита позиція.</numerusform>
            <numerusform>Зараз у вас %n відкриті позиції.</numerusform>
            <numerusform>Зараз у вас %n відкритих позицій.</numerusform>
        </translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Що нового</translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Відкрити сторінку завантаження</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Вигляд</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Як у системі</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <extracomment>A small tag after a language name in the language list.</extracomment>
        <translation>машинний</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Машинний переклад, не перевірений носієм мови. Англійську та російську версії написано вручну.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Згортати в трей</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Закриття ховає вікно — захист продовжує працювати</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Захист увімкнено ще до того, як ви відкриєте термінал</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Недоступно в цій системі — бракує дозволів. Додайте застосунок до автозавантаження вручну.</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <extracomment>Settings row: the switch for desktop notifications.</extracomment>
        <translation>Сповіщення</translation>
    </message>
    <message id="notificationsHint">
        <source>A desktop notice when protection cuts a position or an order, fails, or stops working</source>
        <translation>Сповіщення на робочому столі, коли захист скорочує позицію чи ордер, не може спрацювати або перестає працювати</translation>
    </message>
    <message id="hiddenNoticeTitle">
        <source>Kestrand is still running</source>
        <extracomment>Title of the desktop notification shown the first time the window hides on a desktop without a tray.</extracomment>
        <translation>Kestrand продовжує працювати</translation>
    </message>
    <message id="hiddenNoticeBody">
        <source>Protection keeps running with the window closed. Start Kestrand again to bring the window back.</source>
        <translation>Захист працює і при закритому вікні. Щоб повернути вікно, запустіть Kestrand ще раз.</translation>
    </message>
    <message id="noticeActedTitle">
        <source>%1: protection acted</source>
        <extracomment>Desktop notification title; the label is the account card&apos;s name. The body is the explanation of what was done. Parameters: %1 = label.</extracomment>
        <translation>%1: захист спрацював</translation>
    </message>
    <message id="noticeFailedTitle">
        <source>%1: protection could not act</source>
        <extracomment>Desktop notification title when an enforcement action failed. Parameters: %1 = label.</extracomment>
        <translation>%1: захист не зміг спрацювати</translation>
    </message>
    <message id="noticeStoppedTitle">
        <source>%1: protection stopped working</source>
        <extracomment>Desktop notification title when an account&apos;s protection has stopped (error or no connection). Parameters: %1 = label.</extracomment>
        <translation>%1: захист перестав працювати</translation>
    </message>
    <message id="noticeMore" numerus="yes">
        <source>%1: %n more protection events</source>
        <extracomment>Desktop notification title summarising events held back while notifications for the account were paused. Parameters: %1 = label, %n = count.</extracomment>
        <translation>
            <numerusform>%1: ще %n подія захисту</numerusform>
            <numerusform>%1: ще %n події захисту</numerusform>
            <numerusform>%1: ще %n подій захисту</numerusform>
        </translation>
    </message>
    <message id="tryItBanner">
        <source>Try-it mode: a simulated exchange on this computer with a demo account. Your real accounts and keys are not used.</source>
        <extracomment>Banner across the top of the window when the program runs the try-it profile against the local exchange simulator.</extracomment>
        <translation>Пробний режим: імітація біржі на цьому комп’ютері з демо-акаунтом. Ваші справжні акаунти й ключі не використовуються.</translation>
    </message>
    <message id="guardBanner">
        <source>Protected by the background guard (kestrand-cli guard). This window only shows the accounts; the guard enforces the ceilings.</source>
        <extracomment>Banner across the top of the window while the headless guard (kestrand-cli guard, often its systemd unit) holds the profile: the window shows the accounts read-only.</extracomment>
        <translation>Акаунти захищає фоновий вартовий (kestrand-cli guard). Це вікно лише показує їх; ліміти забезпечує вартовий.</translation>
    </message>
    <message id="guardTakeOver">
        <source>Take over</source>
        <extracomment>Button in that banner: asks the background guard to hand the profile over, after which this window enforces the ceilings itself.</extracomment>
        <translation>Перебрати захист</translation>
    </message>
    <message id="guardTakingOver">
        <source>Taking over…</source>
        <extracomment>The same button while the guard is handing over.</extracomment>
        <translation>Переймаю захист…</translation>
    </message>
    <message id="accountsListName">
        <source>Accounts</source>
        <extracomment>Accessible name of the list of accounts in the sidebar.</extracomment>
        <translation>Акаунти</translation>
    </message>
    <message id="accountMenuFor">
        <source>Actions for %1</source>
        <extracomment>Accessible name of an account row&apos;s menu button; the label is the account&apos;s name. Parameters: %1 = label.</extracomment>
        <translation>Дії з «%1»</translation>
    </message>
    <message id="accountCardName">
        <source>Account card</source>
        <extracomment>Accessible name of the scroll area that holds the selected account&apos;s card.</extracomment>
        <translation>Картка акаунта</translation>
    </message>
    <message id="secretShow">
        <source>Show the secret</source>
        <extracomment>Button beside the API secret field that reveals the typed secret.</extracomment>
        <translation>Показати секрет</translation>
    </message>
    <message id="secretHide">
        <source>Hide the secret</source>
        <extracomment>Button beside the API secret field that masks the typed secret again.</extracomment>
        <translation>Сховати секрет</translation>
    </message>
    <message id="apiSecurityNoteLinux">
        <source>Keys are stored in the system&apos;s Secret Service (GNOME Keyring, KWallet or KeePassXC) and never touch settings files or logs.</source>
        <extracomment>The security note on Linux desktops.</extracomment>
        <translation>Ключі зберігаються в системній службі Secret Service (GNOME Keyring, KWallet або KeePassXC) і ніколи не потрапляють до файлів налаштувань чи журналів.</translation>
    </message>
    <message id="apiStoredKey">
        <source>Stored key ending in %1</source>
        <extracomment>Shown in the empty API key field while keys are stored; the tail is the key&apos;s last four characters. Parameters: %1 = tail.</extracomment>
        <translation>Збережений ключ, закінчується на %1</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Вирізати</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Копіювати</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Вставити</translation>
    </message>
    <message id="editSelectAll">
        <source>Select all</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Виділити все</translation>
    </message>
    <message id="eventDone">
        <source>Done</source>
        <extracomment>Spoken before an event&apos;s message: the action succeeded.</extracomment>
        <translation>Виконано</translation>
    </message>
    <message id="eventFailed">
        <source>Failed</source>
        <extracomment>Spoken before an event&apos;s message: the action failed.</extracomment>
        <translation>Не вдалося</translation>
    </message>
    <message id="eventAttention">
        <source>Needs attention</source>
        <extracomment>Spoken before an event&apos;s message: a notice that needs a look.</extracomment>
        <translation>Потребує уваги</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu entry that brings the window forward.</extracomment>
        <translation>Показати</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu entry that ends the program.</extracomment>
        <translation>Вийти</translation>
    </message>
    <message id="trayStatusPending">
        <source>Protection: checking…</source>
        <extracomment>Tray menu status line before the first summary is known.</extracomment>
        <translation>Захист: визначається…</translation>
    </message>
    <message id="tryItWindowTitle">
        <source>Kestrand — try-it (simulated exchange)</source>
        <extracomment>Window title in the try-it profile; keep the name Kestrand.</extracomment>
        <translation>Kestrand — пробний режим (симуляція біржі)</translation>
    </message>
    <message id="changeDelayTitle">
        <source>Changes that loosen protection take effect after</source>
        <extracomment>Settings row: the delay before a change that weakens the trader&apos;s own protection takes effect.</extracomment>
        <translation>Зміни, що послаблюють захист, набирають сили через</translation>
    </message>
    <message id="changeDelayHint">
        <source>Raising or removing a ceiling, switching protection off or deleting keys waits this long; choosing a shorter delay waits too. A promise to yourself, not a lock.</source>
        <extracomment>Settings hint under the delay choice.</extracomment>
        <translation>Підвищення чи зняття ліміту, вимкнення захисту та видалення ключів чекають стільки; вибір коротшої затримки теж чекає. Це обіцянка собі, а не замок.</translation>
    </message>
    <message id="changeDelayOff">
        <source>Off</source>
        <extracomment>Delay choice: no delay.</extracomment>
        <translation>Вимкнено</translation>
    </message>
    <message id="changeDelayOneHour">
        <source>1 hour</source>
        <extracomment>Delay choice.</extracomment>
        <translation>1 година</translation>
    </message>
    <message id="changeDelayFourHours">
        <source>4 hours</source>
        <extracomment>Delay choice.</extracomment>
        <translation>4 години</translation>
    </message>
    <message id="changeDelayReset">
        <source>Next daily reset</source>
        <extracomment>Delay choice: until the next daily reset of the limits.</extracomment>
        <translation>Наступне добове скидання</translation>
    </message>
    <message id="changeDelayPending">
        <source>Changes to %1 at %2</source>
        <extracomment>Settings: a shorter delay was chosen and waits for the current one. Parameters: %1 = delay, %2 = time.</extracomment>
        <translation>Зміниться на «%1» о %2</translation>
    </message>
    <message id="pendingChange">
        <source>%1 → %2 at %3</source>
        <extracomment>Card: a pending change beside its field, e.g. 10 000 → 25 000 USDT at 14:32. Parameters: %1 = from, %2 = to, %3 = time.</extracomment>
        <translation>%1 → %2 о %3</translation>
    </message>
    <message id="pendingRemoval">
        <source>%1: removal at %2</source>
        <extracomment>Card: keys or the account will be removed at a time. Parameters: %1 = what, %2 = time.</extracomment>
        <translation>%1: видалення о %2</translation>
    </message>
    <message id="pendingCountdown">
        <source>in %1</source>
        <extracomment>Card: time left until a pending change applies, e.g. in 14:59. Parameters: %1 = left.</extracomment>
        <translation>через %1</translation>
    </message>
    <message id="pendingCancel">
        <source>Cancel change</source>
        <extracomment>Button beside a pending change.</extracomment>
        <translation>Скасувати зміну</translation>
    </message>
    <message id="changeFieldEntryPolicy">
        <source>Entry policy</source>
        <extracomment>Name of the setting: what happens to an order above the entry ceiling.</extracomment>
        <translation>Правило входу</translation>
    </message>
    <message id="changeFieldKeys">
        <source>API keys</source>
        <extracomment>Name of the account&apos;s stored API key and secret.</extracomment>
        <translation>API-ключі</translation>
    </message>
    <message id="changeFieldAccount">
        <source>Account</source>
        <extracomment>The account itself, as the subject of a pending removal.</extracomment>
        <translation>Акаунт</translation>
    </message>
    <message id="changeFieldDelay">
        <source>Delay for loosening changes</source>
        <extracomment>Name of the delay setting in the journal.</extracomment>
        <translation>Затримка послаблювальних змін</translation>
    </message>
    <message id="changeFieldDailyLoss">
        <source>Max daily loss</source>
        <extracomment>Name of the daily loss limit, as the subject of a pending change.</extracomment>
        <translation>Макс. денний збиток</translation>
    </message>
    <message id="changeValueOn">
        <source>on</source>
        <extracomment>The protection switch&apos;s value: on.</extracomment>
        <translation>увімкнено</translation>
    </message>
    <message id="changeValueOff">
        <source>off</source>
        <extracomment>The protection switch&apos;s value: off.</extracomment>
        <translation>вимкнено</translation>
    </message>
    <message id="changeValueNone">
        <source>no ceiling</source>
        <extracomment>A ceiling&apos;s value when there is none.</extracomment>
        <translation>без ліміту</translation>
    </message>
    <message id="changeValueShrink">
        <source>shrink</source>
        <extracomment>Entry policy value: an order above the entry ceiling is shrunk.</extracomment>
        <translation>зменшувати</translation>
    </message>
    <message id="changeValueCancel">
        <source>cancel</source>
        <extracomment>Entry policy value: an order above the entry ceiling is cancelled.</extracomment>
        <translation>скасовувати</translation>
    </message>
    <message id="changeValueRemoved">
        <source>removed</source>
        <extracomment>Value of keys or an account that are deleted.</extracomment>
        <translation>видалено</translation>
    </message>
    <message id="explainChangeScheduled">
        <source>%1: %2 → %3 at %4, after the delay you chose</source>
        <extracomment>Journal: a change that loosens protection waits for the delay the trader chose. Parameters: %1 = field, %2 = from, %3 = to, %4 = time.</extracomment>
        <translation>%1: %2 → %3 о %4, після обраної затримки</translation>
    </message>
    <message id="explainChangeApplied">
        <source>%1 is now %2: its delay has passed</source>
        <extracomment>Journal: a pending change took effect after its delay. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1 тепер %2: затримка минула</translation>
    </message>
    <message id="explainChangeCancelled">
        <source>%1: the change to %2 was cancelled</source>
        <extracomment>Journal: a pending change was withdrawn. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1: зміну на %2 скасовано</translation>
    </message>
    <message id="accountChangePending">
        <source>A change is pending</source>
        <extracomment>Sidebar row and tray status: a change that loosens protection is waiting.</extracomment>
        <translation>Очікує зміна</translation>
    </message>
    <message id="quitTitle">
        <source>Quit Kestrand?</source>
        <extracomment>Title of the quit confirmation.</extracomment>
        <translation>Вийти з Kestrand?</translation>
    </message>
    <message id="quitBody">
        <source>Protection stops: no limit is enforced until Kestrand runs again.</source>
        <extracomment>Quit confirmation: what quitting means while protection is on.</extracomment>
        <translation>Захист зупиниться: ліміти не діють, доки Kestrand знову не запущено.</translation>
    </message>
    <message id="quitPending">
        <source>Pending changes apply at their time once Kestrand runs: %1</source>
        <extracomment>Quit confirmation: the pending changes that apply later. Parameters: %1 = changes.</extracomment>
        <translation>Зміни, що очікують, наберуть сили у свій час, коли Kestrand працюватиме: %1</translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Перший день під захистом. Ліміт задано, стеля працює.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Пів року без порушень. Ринок кілька разів змінював настрій, а ви — ні.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Сто днів. Це довше, ніж живе більшість торгових систем.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Місяць без порушень. Погляньте на свій ліміт — можливо, час залишити його в спокої, а не підвищувати.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Три дні поспіль без порушень. Це вже не випадковість.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Три тижні поспіль. Приблизно стільки потрібно, щоб звичка перестала вимагати зусиль.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Два місяці. Обмежувач майже не втручається — це ваша робота, а не його.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Два тижні. Розмір входу перестав залежати від настрою.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Цілий тиждень без жодного порушення. Звичка почала складатися.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Рік без порушень. Про такі серії не розповідають історій, бо розповідати нічого.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Ви повернулися до торгівлі з лімітом. У цьому й різниця між промахом і зливом депозиту.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Учора було порушення, сьогодні чисто. Відлік починається заново.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Учорашній день уже враховано. Сьогоднішній рахується окремо.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Перший день після порушення — найдорожчий. Далі буде дешевше.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Серія обнулилася, звичка — ні. Звички вимірюються поверненнями, а не днями.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Один день без порушень. У цьому вся робота — завтра зробіть так само.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Дисципліна виглядає нудно. Нудно — це добре.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Спокійний день цінніший за вдалий. Удачу не повториш навмисно.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Ще один день, коли стелю не довелося перевіряти на міцність.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Серія росте рівно доти, доки ви не робите нічого зайвого.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Ліміт тримається. Нічого робити не треба — у цьому й результат.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Жодного втручання. Ви входили тим розміром, який обрали заздалегідь.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Сьогодні обмежувач не знадобився. Так і має бути більшість часу.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Нічого не сталося. Найкраща новина, яку може принести торговий день.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Розмір входу під контролем. Це єдине, що взагалі буває під контролем.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Ви торгуєте за своїми правилами, а не за настроєм ринку.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Погляньте на розмір входу, який ви задали тиждень тому. Це число обирала спокійна людина.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Порушення — це дані, а не вирок. Обмежувач потрібен, щоб зрив коштував дешевше.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Не підвищуйте ліміт сьогодні. Одразу після порушення вищої стелі хоче не здоровий глузд.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Не намагайтеся відігратися сьогодні. Торгівля з помсти — це той самий вхід, тільки більший.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Віднесіть телефон в іншу кімнату на годину. Не вимикайте — саме віднесіть.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Скажіть уголос, скільки ви готові сьогодні втратити. Саме вголос — число, сказане подумки, розпливається.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Порахуйте, скільки годин ви спали. Менше шести — і торговий день закінчено.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Закрийте термінал на п’ятнадцять хвилин. Без розбору польотів і аналізу — просто відійдіть від екрана.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Якщо це третє порушення за тиждень, справа не в ринку. Зменште ліміт до розміру, якого не буде шкода.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Прогуляйтеся без телефона. Двадцять хвилин пішки повертають здатність рахувати.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Випийте води й поїжте. Голод і зневоднення звужують горизонт до однієї свічки.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Запишіть, що відбувалося за хвилину до входу. Не на графіку — всередині вас.</translation>
    </message>
</context>
</TS>
