<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>खाता जोड़ें</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>खाते की कार्रवाइयाँ</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>कार्ड का नाम बदलें</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>कार्ड का नाम</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>Title of the dialog that confirms removing an account card. Parameters: %1 = label.</extracomment>
        <translation>“%1” हटाएँ?</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>सहेजी गई API कुंजियाँ और सीमाएँ कार्ड के साथ हटा दी जाती हैं, और इस खाते की सुरक्षा काम करना बंद कर देती है। एक्सचेंज पर खुली पोज़िशन जस की तस रहती हैं।</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>खातों पर वापस जाएँ</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <extracomment>Same text as settingsTitle.</extracomment>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>अभी कोई खाता नहीं है</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>सुरक्षा चालू करने के लिए कोई एक्सचेंज जोड़ें</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <extracomment>Label above the equity amount in the sidebar.</extracomment>
        <translation>इक्विटी</translation>
    </message>
    <message id="equityLine">
        <source>Equity: %1</source>
        <extracomment>Tooltip line in the compact sidebar; the amount includes the unit, such as 1 234.50 USDT. Parameters: %1 = amount.</extracomment>
        <translation>इक्विटी: %1</translation>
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
        <translation>सुरक्षा काम कर रही है</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>कनेक्शन त्रुटि</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>The error text comes from the program itself and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>त्रुटि: %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>कोई API कुंजी नहीं</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>कोई सीमा तय नहीं</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>कनेक्ट हो रहा है…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>एक्सचेंज से कनेक्ट नहीं है</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>सुरक्षा स्विच बंद है</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <extracomment>Label above the short streak count in the sidebar.</extracomment>
        <translation>सही राह पर</translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>Clean days of the streak, in the narrow sidebar column. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n दिन</numerusform>
            <numerusform>%n दिन</numerusform>
        </translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>Clean days of the streak. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>बिना उल्लंघन के %n दिन</numerusform>
            <numerusform>बिना उल्लंघन के %n दिन</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>सिलसिला आज टूट गया</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>The longest streak so far. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>सबसे लंबा सिलसिला — %n दिन</numerusform>
            <numerusform>सबसे लंबा सिलसिला — %n दिन</numerusform>
        </translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>सिलसिला रुका हुआ है</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>सुरक्षा अभी नहीं चल रही है, इसलिए दिन नहीं गिने जा रहे हैं। जो आपने कमाया है वह सुरक्षित रहता है और सुरक्षा लौटते ही आगे बढ़ता है।</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>The age is one of secondsShort, minutesShort or hoursMore. Parameters: %1 = age.</extracomment>
        <translation>आख़िरी अपडेट %1 पहले — डेटा पुराना है</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>The time is a date and time such as 05.03.2026 14:05:09. Parameters: %1 = time.</extracomment>
        <translation>आख़िरी अपडेट: %1</translation>
    </message>
    <message id="secondsShort" numerus="yes">
        <source>%n s</source>
        <extracomment>Abbreviated seconds, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n सेकंड</numerusform>
            <numerusform>%n सेकंड</numerusform>
        </translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <extracomment>Abbreviated minutes, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n मिनट</numerusform>
            <numerusform>%n मिनट</numerusform>
        </translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <extracomment>Used as the age in staleFor.</extracomment>
        <translation>एक घंटे से अधिक</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API कुंजियाँ</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>कॉन्फ़िगर की गईं ✓</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>विफल ✗</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>कॉन्फ़िगर नहीं</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API कुंजी</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API सीक्रेट</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>डेमो खाता</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <extracomment>The host name of the exchange&apos;s demo REST endpoint. Keep exactly as in English.</extracomment>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>कनेक्शन जाँचें</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>कुंजियाँ हटाएँ</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>कुंजियाँ सिस्टम की तिजोरी (Keychain / Credential Manager) में रखी जाती हैं और कभी भी सेटिंग्स फ़ाइलों या लॉग में नहीं जातीं।</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>सुरक्षा</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>सुरक्षा को काम करने के लिए API कुंजियाँ चाहिए</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>सीमाएँ जाँची नहीं जातीं और पोज़िशन घटाई नहीं जातीं।</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API कुंजियाँ दर्ज करें</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>अधिकतम पोज़िशन मूल्य</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>प्रति सिंबल कुल पोज़िशन मूल्य की ऊपरी सीमा</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>अधिकतम एंट्री मूल्य</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>एक एंट्री (ऑर्डर) के मूल्य की ऊपरी सीमा</translation>
    </message>
    <message id="maxDailyLossHint">
        <source>A larger loss in one trading day blocks new entries until the daily reset</source>
        <translation>एक ट्रेडिंग दिन में इससे बड़ा घाटा दैनिक रीसेट तक नई एंट्री रोक देता है</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>सीमा सक्रिय है</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>ख़ाली — सीमा बंद है</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>अभी लागू नहीं हुआ</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>बदलाव अभी लागू नहीं हुए हैं</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press &quot;Apply&quot;.</source>
        <translation>सुरक्षा अभी भी पिछले मानों पर चल रही है। “लागू करें” दबाएँ।</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>बदलाव रद्द करें</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>नई सीमा खुली पोज़िशन घटाएगी</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>The amount is a number such as 1 234.50. Parameters: %n = count, %1 = amount.</extracomment>
        <translation>
            <numerusform>यह %n पोज़िशन को मार्केट पर लगभग %1 USDT घटाएगी।</numerusform>
            <numerusform>यह %n पोज़िशनों को मार्केट पर लगभग %1 USDT घटाएगी।</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>वॉल्यूम का कुछ हिस्सा मार्केट पर बंद होता है — घाटा पक्का हो जाता है। आँकड़े अनुमानित हैं: इंजन लॉट-स्टेप के अनुसार राउंड करके सटीक आकार निकालता है।</translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>सक्रिय ऑर्डर भी छोटे या रद्द किए जाएँगे।</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the &quot;Value&quot; column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>Both amounts include the unit, such as 1 000.00 USDT. Parameters: %1 = limit, %2 = own.</extracomment>
        <translation>सीमा लीवरेज समेत पूरी पोज़िशन के मूल्य पर लगती है — वही संख्या जो एक्सचेंज पर “मूल्य” कॉलम में दिखती है। 20x पर %1 की सीमा आपके अपने %2 पैसे के बराबर है।</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>केवल USDT परपेचुअल पर लागू होता है। स्पॉट, इनवर्स कॉन्ट्रैक्ट और ऑप्शन ऐप को नहीं दिखते और सीमित नहीं होते।</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>सीमा के सबसे क़रीब पोज़िशन</translation>
    </message>
    <message id="dailyLossToday">
        <source>Today</source>
        <extracomment>Label of today&apos;s result against the daily loss limit, in the protection section.</extracomment>
        <translation>आज</translation>
    </message>
    <message id="dailyLossOfLimit">
        <source>%1 of %2</source>
        <extracomment>Today&apos;s result and the daily loss limit, as -182.40 of -300.00 USDT. Parameters: %1 = today, %2 = limit.</extracomment>
        <translation>%2 में से %1</translation>
    </message>
    <message id="dailyLossFirstSight">
        <source>Counted from Kestrand&apos;s first look at the account today</source>
        <extracomment>Under today&apos;s result when Kestrand was not running when the day started.</extracomment>
        <translation>आज Kestrand के खाते पर पहली नज़र से गिना गया</translation>
    </message>
    <message id="lockedUntil">
        <source>Locked until %1</source>
        <extracomment>The daily loss limit was reached: no entries until the reset. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = time.</extracomment>
        <translation>%1 तक लॉक</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>खुली पोज़िशन</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>कोई खुली पोज़िशन नहीं</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>बाज़ार में प्रवेश करते ही पोज़िशन यहाँ दिखेंगी</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>सक्रिय ऑर्डर</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>कोई सक्रिय ऑर्डर नहीं</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>जो ऑर्डर अभी पूरे नहीं हुए हैं, वे यहाँ दिखते हैं</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>सुरक्षा ने क्या किया</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>अभी कोई घटना नहीं</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>हर कार्रवाई यहाँ दिखती है: पोज़िशन घटाई गई, ऑर्डर छोटा या रद्द किया गया</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>सिंबल</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>मूल्य</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>PnL</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>लॉन्ग</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>शॉर्ट</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2</source>
        <extracomment>How much of the position limit a position uses, e.g. 45.7% of limit 1 000.00 USDT; the limit includes the unit. Parameters: %1 = percent, %2 = limit.</extracomment>
        <translation>%2 की सीमा का %1</translation>
    </message>
    <message id="orderOverEntryLimit">
        <source>Over the entry limit of %1</source>
        <extracomment>Tooltip of an order worth more than the entry limit; the limit includes the unit, such as 1 000.00 USDT. Parameters: %1 = limit.</extracomment>
        <translation>%1 की एंट्री सीमा से ऊपर</translation>
    </message>
    <message id="filledQty">
        <source>Filled: %1</source>
        <extracomment>Tooltip of a partly filled order; the quantity is a plain number such as 0.25. Parameters: %1 = qty.</extracomment>
        <translation>निष्पादित: %1</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>reduce-only</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <extracomment>Shown after reduceOnly and a dash.</extracomment>
        <translation>सुरक्षा इन ऑर्डरों को कभी नहीं छूती, ये केवल जोखिम घटाते हैं</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>मार्केट</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API कुंजियाँ अब किसी दूसरे खाते की ओर इशारा करती हैं — पुराना इतिहास मिटा दिया गया</translation>
    </message>
    <message id="explainOrderOverEntry">
        <source>%1 order for %2 is over the entry limit of %3</source>
        <extracomment>What protection found. The symbol is a contract such as BTCUSDT; amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%1 का %2 का ऑर्डर %3 की एंट्री सीमा से ज़्यादा है</translation>
    </message>
    <message id="explainOrderRaisesPosition">
        <source>%1 order for %2 would raise the position to %3, over the position limit of %4</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = resulting, %4 = limit.</extracomment>
        <translation>%1 का %2 का ऑर्डर पोज़िशन को %3 तक ले जाएगा, जो %4 की पोज़िशन सीमा से ज़्यादा है</translation>
    </message>
    <message id="explainOrderOpensPosition">
        <source>%1 order for %2 would open a position over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%1 का %2 का ऑर्डर %3 की पोज़िशन सीमा से बड़ी पोज़िशन खोलेगा</translation>
    </message>
    <message id="explainOrderDuringLockout">
        <source>%1 order for %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>%1 का %2 का ऑर्डर तब आया जब दैनिक हानि सीमा हर नई एंट्री रोक रही है</translation>
    </message>
    <message id="explainEntryDuringLockout">
        <source>%1 entry of %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>%1 में %2 की एंट्री तब हुई जब दैनिक हानि सीमा हर नई एंट्री रोक रही है</translation>
    </message>
    <message id="explainLossLimitReached">
        <source>Today&apos;s result of %1 went past the daily loss limit of %2</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = result, %2 = limit.</extracomment>
        <translation>आज का परिणाम %1 दैनिक हानि सीमा %2 से आगे निकल गया</translation>
    </message>
    <message id="explainLockedUntil">
        <source>no position may be opened or enlarged until %1</source>
        <extracomment>What protection did. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = until.</extracomment>
        <translation>%1 तक कोई पोज़िशन खोली या बढ़ाई नहीं जा सकती</translation>
    </message>
    <message id="explainLockoutEnded">
        <source>The daily lockout is over: new entries are allowed again</source>
        <extracomment>What happened. No parameters.</extracomment>
        <translation>दैनिक रोक खत्म हुई: नई एंट्री फिर से अनुमत हैं</translation>
    </message>
    <message id="explainPositionOverLimit">
        <source>%1 position of %2 is over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%1 की %2 की पोज़िशन %3 की पोज़िशन सीमा से ज़्यादा है</translation>
    </message>
    <message id="explainPositionOverLimitEntryToo">
        <source>%1 position of %2 is over the position limit of %3 (the entry is also over the entry limit of %4)</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = entryLimit.</extracomment>
        <translation>%1 की %2 की पोज़िशन %3 की पोज़िशन सीमा से ज़्यादा है (एंट्री भी %4 की एंट्री सीमा से ज़्यादा है)</translation>
    </message>
    <message id="explainEntryOverLimit">
        <source>%1 entry of %2 is over the entry limit of %3; the market order filled before it could be intercepted</source>
        <extracomment>What protection found: a market order filled at once. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%1 में %2 की एंट्री %3 की एंट्री सीमा से ज़्यादा है; मार्केट ऑर्डर रोके जाने से पहले ही निष्पादित हो गया</translation>
    </message>
    <message id="explainEntryOverLimitPositionToo">
        <source>%1 entry of %2 is over the entry limit of %3 (the position is also over the position limit of %4); the market order filled before it could be intercepted</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = positionLimit.</extracomment>
        <translation>%1 में %2 की एंट्री %3 की एंट्री सीमा से ज़्यादा है (पोज़िशन भी %4 की पोज़िशन सीमा से ज़्यादा है); मार्केट ऑर्डर रोके जाने से पहले ही निष्पादित हो गया</translation>
    </message>
    <message id="explainCancelBelowMinLot">
        <source>the allowed size is below the minimum lot of %1, cancelling the order (%2)</source>
        <extracomment>What protection does; follows the finding after explainJoin. Say it so that it reads right whether the action then worked or failed. quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = open.</extracomment>
        <translation>अनुमत आकार %1 के न्यूनतम लॉट से कम है, ऑर्डर रद्द किया जा रहा है (%2)</translation>
    </message>
    <message id="explainCancelOrder">
        <source>cancelling the order (%1)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = open.</extracomment>
        <translation>ऑर्डर रद्द किया जा रहा है (%1)</translation>
    </message>
    <message id="explainCancelUnfilledRest">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = filled, %2 = open.</extracomment>
        <translation>%1 पहले ही निष्पादित हो चुका है और घटाया नहीं जा सकता, बाक़ी अनिष्पादित हिस्सा रद्द किया जा रहा है (%2)</translation>
    </message>
    <message id="explainShrinkOrder">
        <source>shrinking the order to %1 (%2 instead of %3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = newQty, %3 = qty.</extracomment>
        <translation>ऑर्डर घटाकर %1 किया जा रहा है (%3 की जगह %2)</translation>
    </message>
    <message id="explainCloseWholePosition">
        <source>the rest would be below the minimum lot of %1, closing the whole position for %2 (%3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = value, %3 = qty.</extracomment>
        <translation>बचा हिस्सा %1 के न्यूनतम लॉट से कम रह जाता, इसलिए पूरी पोज़िशन %2 पर बंद की जा रही है (%3)</translation>
    </message>
    <message id="explainReducePosition">
        <source>reducing the position by %1 (%2)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>पोज़िशन %1 घटाई जा रही है (%2)</translation>
    </message>
    <message id="explainReducePositionMinLot">
        <source>reducing the position by %1 (%2, the minimum lot)</source>
        <extracomment>As explainReducePosition, when the cut was raised to the contract&apos;s minimum lot. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>पोज़िशन %1 घटाई जा रही है (%2, न्यूनतम लॉट)</translation>
    </message>
    <message id="explainOutcomeFailed">
        <source>failed: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>विफल: %1</translation>
    </message>
    <message id="explainOutcomeUnknown">
        <source>connection lost, the result is unknown, checking: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>कनेक्शन टूट गया, नतीजा अज्ञात है, जाँच जारी है: %1</translation>
    </message>
    <message id="explainOutcomeFilledFirst">
        <source>the order had already filled; the position limit takes over</source>
        <extracomment>How the action ended: the order filled before it could be changed.</extracomment>
        <translation>ऑर्डर पहले ही निष्पादित हो चुका था; अब पोज़िशन सीमा काम करेगी</translation>
    </message>
    <message id="explainOutcomeStopped">
        <source>work stopped, the result was not checked</source>
        <extracomment>How the action ended: the account was stopped while the exchange had the request.</extracomment>
        <translation>काम रोक दिया गया, नतीजा जाँचा नहीं गया</translation>
    </message>
    <message id="explainConnectFailed">
        <source>Could not connect: %1</source>
        <extracomment>A runtime error. The error text comes from the exchange or the program and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>कनेक्ट नहीं हो सका: %1</translation>
    </message>
    <message id="explainPositionStreamFailed">
        <source>Position updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>पोज़िशन अपडेट विफल: %1</translation>
    </message>
    <message id="explainOrderStreamFailed">
        <source>Order updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>ऑर्डर अपडेट विफल: %1</translation>
    </message>
    <message id="explainStatusStreamFailed">
        <source>Connection status updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>कनेक्शन स्थिति अपडेट विफल: %1</translation>
    </message>
    <message id="explainPollFailed">
        <source>Exchange poll failed: %1</source>
        <extracomment>A runtime error: the regular request for positions, orders and equity failed. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>एक्सचेंज से जानकारी नहीं मिल सकी: %1</translation>
    </message>
    <message id="explainEngineFailed">
        <source>Limit check failed: %1</source>
        <extracomment>A runtime error of the limit engine. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>सीमा जाँच विफल: %1</translation>
    </message>
    <message id="explainActionFailed">
        <source>%1: the action failed: %2</source>
        <extracomment>A runtime error while acting on a contract such as BTCUSDT. The error text may be in another language. Parameters: %1 = symbol, %2 = error.</extracomment>
        <translation>%1: कार्रवाई विफल: %2</translation>
    </message>
    <message id="explainSaveKeysFailed">
        <source>Could not save the keys: %1</source>
        <extracomment>A runtime error of the system vault. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>कुंजियाँ सहेजी नहीं जा सकीं: %1</translation>
    </message>
    <message id="explainJoin">
        <source>%1 — %2</source>
        <extracomment>Joins the clauses of one explanation: what protection found, what it did, how that ended. Each is a complete clause; choose the punctuation your language uses between them. Parameters: %1 = first, %2 = next.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message id="errorCheckApiKey">
        <source>check the API key and its permissions</source>
        <extracomment>Follows the exchange&apos;s refusal of the API key, after a dash: what the trader should do.</extracomment>
        <translation>API कुंजी और उसकी अनुमतियाँ जाँचें</translation>
    </message>
    <message id="errorKeychainUnavailable">
        <source>The system keychain is unavailable: %1</source>
        <extracomment>The error text comes from the operating system&apos;s keychain and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>सिस्टम का कुंजी भंडार उपलब्ध नहीं है: %1</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>कोई खाता नहीं</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>सुरक्षा काम नहीं कर रही — त्रुटि</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>Counts of protected accounts and of all accounts. Parameters: %1 = protecting, %2 = total.</extracomment>
        <translation>आंशिक सुरक्षा · %2 में से %1</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>सुरक्षा चालू है</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n खाता</numerusform>
            <numerusform>%n खाते</numerusform>
        </translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>संस्करण %1 उपलब्ध है</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>यह संस्करण शायद आपकी सुरक्षा न करे</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>संस्करण %1 में एक ज्ञात खामी है: ऐप ठीक दिखते हुए भी सीमाएँ शायद काम न करें। नई पोज़िशन खोलने से पहले अपडेट करें।</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>अपडेट के दौरान ऐप बंद हो जाएगा</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>नया संस्करण इंस्टॉल करते समय ऐप नहीं चलता: सीमाएँ जाँची नहीं जातीं और पोज़िशन घटाई नहीं जातीं। ऐसा समय चुनें जब यह स्वीकार्य हो।</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>अभी आपके पास %n खुली पोज़िशन है।</numerusform>
            <numerusform>अभी आपके पास %n खुली पोज़िशन हैं।</numerusform>
        </translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>नया क्या है</translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>डाउनलोड पेज खोलें</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>इंटरफ़ेस की भाषा</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>सिस्टम के अनुसार</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <extracomment>A small tag after a language name in the language list.</extracomment>
        <translation>मशीनी</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>मशीनी अनुवाद, किसी मूल भाषी ने नहीं जाँचा। अंग्रेज़ी और रूसी हाथ से लिखी गई हैं।</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>गहरा</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>हल्का</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>ट्रे में छोटा करें</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>बंद करने पर विंडो छिप जाती है — सुरक्षा चलती रहती है</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>लॉग इन पर शुरू करें</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>आपके टर्मिनल खोलने से पहले ही सुरक्षा चालू रहती है</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>इस सिस्टम पर उपलब्ध नहीं — अनुमतियाँ नहीं हैं। ऐप को स्टार्टअप में ख़ुद जोड़ें।</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <extracomment>Settings row: the switch for desktop notifications.</extracomment>
        <translation>सूचनाएँ</translation>
    </message>
    <message id="notificationsHint">
        <source>A desktop notice when protection cuts a position or an order, fails, or stops working</source>
        <translation>जब सुरक्षा किसी पोज़िशन या ऑर्डर को घटाती है, विफल होती है या काम करना बंद कर देती है, तब डेस्कटॉप सूचना</translation>
    </message>
    <message id="hiddenNoticeTitle">
        <source>Kestrand is still running</source>
        <extracomment>Title of the desktop notification shown the first time the window hides on a desktop without a tray.</extracomment>
        <translation>Kestrand अभी भी चल रहा है</translation>
    </message>
    <message id="hiddenNoticeBody">
        <source>Protection keeps running with the window closed. Start Kestrand again to bring the window back.</source>
        <translation>विंडो बंद होने पर भी सुरक्षा चालू रहती है। विंडो वापस लाने के लिए Kestrand को फिर से शुरू करें।</translation>
    </message>
    <message id="noticeActedTitle">
        <source>%1: protection acted</source>
        <extracomment>Desktop notification title; the label is the account card&apos;s name. The body is the explanation of what was done. Parameters: %1 = label.</extracomment>
        <translation>%1: सुरक्षा ने कार्रवाई की</translation>
    </message>
    <message id="noticeFailedTitle">
        <source>%1: protection could not act</source>
        <extracomment>Desktop notification title when an enforcement action failed. Parameters: %1 = label.</extracomment>
        <translation>%1: सुरक्षा कार्रवाई नहीं कर सकी</translation>
    </message>
    <message id="noticeStoppedTitle">
        <source>%1: protection stopped working</source>
        <extracomment>Desktop notification title when an account&apos;s protection has stopped (error or no connection). Parameters: %1 = label.</extracomment>
        <translation>%1: सुरक्षा ने काम करना बंद कर दिया</translation>
    </message>
    <message id="noticeMore" numerus="yes">
        <source>%1: %n more protection events</source>
        <extracomment>Desktop notification title summarising events held back while notifications for the account were paused. Parameters: %1 = label, %n = count.</extracomment>
        <translation>
            <numerusform>%1: %n और सुरक्षा घटना</numerusform>
            <numerusform>%1: %n और सुरक्षा घटनाएँ</numerusform>
        </translation>
    </message>
    <message id="tryItBanner">
        <source>Try-it mode: a simulated exchange on this computer with a demo account. Your real accounts and keys are not used.</source>
        <extracomment>Banner across the top of the window when the program runs the try-it profile against the local exchange simulator.</extracomment>
        <translation>आज़माइश मोड: इस कंप्यूटर पर एक सिम्युलेटेड एक्सचेंज और एक डेमो खाता। आपके असली खाते और कुंजियाँ इस्तेमाल नहीं होतीं।</translation>
    </message>
    <message id="guardBanner">
        <source>Protected by the background guard (kestrand-cli guard). This window only shows the accounts; the guard enforces the ceilings.</source>
        <extracomment>Banner across the top of the window while the headless guard (kestrand-cli guard, often its systemd unit) holds the profile: the window shows the accounts read-only.</extracomment>
        <translation>पृष्ठभूमि गार्ड (kestrand-cli guard) द्वारा सुरक्षित। यह विंडो केवल खाते दिखाती है; सीमाएँ गार्ड लागू करता है।</translation>
    </message>
    <message id="guardTakeOver">
        <source>Take over</source>
        <extracomment>Button in that banner: asks the background guard to hand the profile over, after which this window enforces the ceilings itself.</extracomment>
        <translation>नियंत्रण लें</translation>
    </message>
    <message id="guardTakingOver">
        <source>Taking over…</source>
        <extracomment>The same button while the guard is handing over.</extracomment>
        <translation>नियंत्रण लिया जा रहा है…</translation>
    </message>
    <message id="accountsListName">
        <source>Accounts</source>
        <extracomment>Accessible name of the list of accounts in the sidebar.</extracomment>
        <translation>खाते</translation>
    </message>
    <message id="accountMenuFor">
        <source>Actions for %1</source>
        <extracomment>Accessible name of an account row&apos;s menu button; the label is the account&apos;s name. Parameters: %1 = label.</extracomment>
        <translation>%1 के लिए कार्य</translation>
    </message>
    <message id="accountCardName">
        <source>Account card</source>
        <extracomment>Accessible name of the scroll area that holds the selected account&apos;s card.</extracomment>
        <translation>खाता कार्ड</translation>
    </message>
    <message id="secretShow">
        <source>Show the secret</source>
        <extracomment>Button beside the API secret field that reveals the typed secret.</extracomment>
        <translation>सीक्रेट दिखाएँ</translation>
    </message>
    <message id="secretHide">
        <source>Hide the secret</source>
        <extracomment>Button beside the API secret field that masks the typed secret again.</extracomment>
        <translation>सीक्रेट छिपाएँ</translation>
    </message>
    <message id="apiSecurityNoteLinux">
        <source>Keys are stored in the system&apos;s Secret Service (GNOME Keyring, KWallet or KeePassXC) and never touch settings files or logs.</source>
        <extracomment>The security note on Linux desktops.</extracomment>
        <translation>कुंजियाँ सिस्टम की Secret Service (GNOME Keyring, KWallet या KeePassXC) में रखी जाती हैं और कभी भी सेटिंग्स फ़ाइलों या लॉग में नहीं जातीं।</translation>
    </message>
    <message id="apiStoredKey">
        <source>Stored key ending in %1</source>
        <extracomment>Shown in the empty API key field while keys are stored; the tail is the key&apos;s last four characters. Parameters: %1 = tail.</extracomment>
        <translation>सहेजी गई कुंजी जिसके अंत में %1 है</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>काटें</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>कॉपी करें</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>चिपकाएँ</translation>
    </message>
    <message id="editSelectAll">
        <source>Select all</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>सब चुनें</translation>
    </message>
    <message id="eventDone">
        <source>Done</source>
        <extracomment>Spoken before an event&apos;s message: the action succeeded.</extracomment>
        <translation>हो गया</translation>
    </message>
    <message id="eventFailed">
        <source>Failed</source>
        <extracomment>Spoken before an event&apos;s message: the action failed.</extracomment>
        <translation>विफल</translation>
    </message>
    <message id="eventAttention">
        <source>Needs attention</source>
        <extracomment>Spoken before an event&apos;s message: a notice that needs a look.</extracomment>
        <translation>ध्यान दें</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu entry that brings the window forward.</extracomment>
        <translation>दिखाएँ</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu entry that ends the program.</extracomment>
        <translation>बाहर निकलें</translation>
    </message>
    <message id="trayStatusPending">
        <source>Protection: checking…</source>
        <extracomment>Tray menu status line before the first summary is known.</extracomment>
        <translation>सुरक्षा: जाँच हो रही है…</translation>
    </message>
    <message id="tryItWindowTitle">
        <source>Kestrand — try-it (simulated exchange)</source>
        <extracomment>Window title in the try-it profile; keep the name Kestrand.</extracomment>
        <translation>Kestrand — आज़माइश मोड (सिम्युलेटेड एक्सचेंज)</translation>
    </message>
    <message id="changeDelayTitle">
        <source>Changes that loosen protection take effect after</source>
        <extracomment>Settings row: the delay before a change that weakens the trader&apos;s own protection takes effect.</extracomment>
        <translation>सुरक्षा ढीली करने वाले बदलाव इतनी देर बाद लागू होते हैं</translation>
    </message>
    <message id="changeDelayHint">
        <source>Raising or removing a ceiling, switching protection off or deleting keys waits this long; choosing a shorter delay waits too. A promise to yourself, not a lock.</source>
        <extracomment>Settings hint under the delay choice.</extracomment>
        <translation>सीमा बढ़ाना या हटाना, सुरक्षा बंद करना या कुंजियाँ मिटाना इतनी देर रुकता है; छोटा विलंब चुनना भी रुकता है। यह ख़ुद से किया वादा है, ताला नहीं।</translation>
    </message>
    <message id="changeDelayOff">
        <source>Off</source>
        <extracomment>Delay choice: no delay.</extracomment>
        <translation>बंद</translation>
    </message>
    <message id="changeDelayOneHour">
        <source>1 hour</source>
        <extracomment>Delay choice.</extracomment>
        <translation>1 घंटा</translation>
    </message>
    <message id="changeDelayFourHours">
        <source>4 hours</source>
        <extracomment>Delay choice.</extracomment>
        <translation>4 घंटे</translation>
    </message>
    <message id="changeDelayReset">
        <source>Next daily reset</source>
        <extracomment>Delay choice: until the next daily reset of the limits.</extracomment>
        <translation>अगला दैनिक रीसेट</translation>
    </message>
    <message id="changeDelayPending">
        <source>Changes to %1 at %2</source>
        <extracomment>Settings: a shorter delay was chosen and waits for the current one. Parameters: %1 = delay, %2 = time.</extracomment>
        <translation>%2 पर %1 में बदलेगा</translation>
    </message>
    <message id="pendingChange">
        <source>%1 → %2 at %3</source>
        <extracomment>Card: a pending change beside its field, e.g. 10 000 → 25 000 USDT at 14:32. Parameters: %1 = from, %2 = to, %3 = time.</extracomment>
        <translation>%1 → %2, %3 पर</translation>
    </message>
    <message id="pendingRemoval">
        <source>%1: removal at %2</source>
        <extracomment>Card: keys or the account will be removed at a time. Parameters: %1 = what, %2 = time.</extracomment>
        <translation>%1: %2 पर हटाया जाएगा</translation>
    </message>
    <message id="pendingCountdown">
        <source>in %1</source>
        <extracomment>Card: time left until a pending change applies, e.g. in 14:59. Parameters: %1 = left.</extracomment>
        <translation>%1 में</translation>
    </message>
    <message id="pendingCancel">
        <source>Cancel change</source>
        <extracomment>Button beside a pending change.</extracomment>
        <translation>बदलाव रद्द करें</translation>
    </message>
    <message id="changeFieldEntryPolicy">
        <source>Entry policy</source>
        <extracomment>Name of the setting: what happens to an order above the entry ceiling.</extracomment>
        <translation>एंट्री नीति</translation>
    </message>
    <message id="changeFieldKeys">
        <source>API keys</source>
        <extracomment>Name of the account&apos;s stored API key and secret.</extracomment>
        <translation>API कुंजियाँ</translation>
    </message>
    <message id="changeFieldAccount">
        <source>Account</source>
        <extracomment>The account itself, as the subject of a pending removal.</extracomment>
        <translation>खाता</translation>
    </message>
    <message id="changeFieldDelay">
        <source>Delay for loosening changes</source>
        <extracomment>Name of the delay setting in the journal.</extracomment>
        <translation>ढील वाले बदलावों का विलंब</translation>
    </message>
    <message id="changeFieldDailyLoss">
        <source>Max daily loss</source>
        <extracomment>Name of the daily loss limit, as the subject of a pending change.</extracomment>
        <translation>अधिकतम दैनिक हानि</translation>
    </message>
    <message id="changeValueOn">
        <source>on</source>
        <extracomment>The protection switch&apos;s value: on.</extracomment>
        <translation>चालू</translation>
    </message>
    <message id="changeValueOff">
        <source>off</source>
        <extracomment>The protection switch&apos;s value: off.</extracomment>
        <translation>बंद</translation>
    </message>
    <message id="changeValueNone">
        <source>no ceiling</source>
        <extracomment>A ceiling&apos;s value when there is none.</extracomment>
        <translation>कोई सीमा नहीं</translation>
    </message>
    <message id="changeValueShrink">
        <source>shrink</source>
        <extracomment>Entry policy value: an order above the entry ceiling is shrunk.</extracomment>
        <translation>छोटा करें</translation>
    </message>
    <message id="changeValueCancel">
        <source>cancel</source>
        <extracomment>Entry policy value: an order above the entry ceiling is cancelled.</extracomment>
        <translation>रद्द करें</translation>
    </message>
    <message id="changeValueRemoved">
        <source>removed</source>
        <extracomment>Value of keys or an account that are deleted.</extracomment>
        <translation>हटाया गया</translation>
    </message>
    <message id="explainChangeScheduled">
        <source>%1: %2 → %3 at %4, after the delay you chose</source>
        <extracomment>Journal: a change that loosens protection waits for the delay the trader chose. Parameters: %1 = field, %2 = from, %3 = to, %4 = time.</extracomment>
        <translation>%1: %2 → %3, %4 पर, आपके चुने विलंब के बाद</translation>
    </message>
    <message id="explainChangeApplied">
        <source>%1 is now %2: its delay has passed</source>
        <extracomment>Journal: a pending change took effect after its delay. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1 अब %2 है: विलंब पूरा हुआ</translation>
    </message>
    <message id="explainChangeCancelled">
        <source>%1: the change to %2 was cancelled</source>
        <extracomment>Journal: a pending change was withdrawn. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1: %2 में बदलाव रद्द किया गया</translation>
    </message>
    <message id="accountChangePending">
        <source>A change is pending</source>
        <extracomment>Sidebar row and tray status: a change that loosens protection is waiting.</extracomment>
        <translation>एक बदलाव लंबित है</translation>
    </message>
    <message id="quitTitle">
        <source>Quit Kestrand?</source>
        <extracomment>Title of the quit confirmation.</extracomment>
        <translation>Kestrand बंद करें?</translation>
    </message>
    <message id="quitBody">
        <source>Protection stops: no limit is enforced until Kestrand runs again.</source>
        <extracomment>Quit confirmation: what quitting means while protection is on.</extracomment>
        <translation>सुरक्षा रुक जाएगी: Kestrand दोबारा चलने तक कोई सीमा लागू नहीं होगी।</translation>
    </message>
    <message id="quitPending">
        <source>Pending changes apply at their time once Kestrand runs: %1</source>
        <extracomment>Quit confirmation: the pending changes that apply later. Parameters: %1 = changes.</extracomment>
        <translation>लंबित बदलाव Kestrand चलने पर अपने समय पर लागू होंगे: %1</translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>सुरक्षा में पहला दिन। सीमा तय है और ऊपरी सीमा काम कर रही है।</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>छह महीने बिना उल्लंघन के। बाज़ार ने कई बार मिज़ाज बदला; आपने नहीं।</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>सौ दिन। यह ज़्यादातर ट्रेडिंग सिस्टम की उम्र से लंबा है।</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>एक महीना बिना उल्लंघन के। अपनी सीमा देखिए — शायद उसे बढ़ाने के बजाय वैसे ही छोड़ देने का समय है।</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>लगातार तीन दिन बिना उल्लंघन के। अब यह संयोग नहीं है।</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>लगातार तीन हफ़्ते। किसी आदत को मेहनत माँगना बंद करने में लगभग इतना ही समय लगता है।</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>दो महीने। लिमिटर अब मुश्किल से ही दख़ल देता है — यह काम आपका है, उसका नहीं।</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>दो हफ़्ते। एंट्री का आकार अब मूड का मामला नहीं रहा।</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>पूरा एक हफ़्ता, एक भी उल्लंघन के बिना। आदत शुरू हो गई है।</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>एक साल बिना उल्लंघन के। ऐसे सिलसिलों की कहानियाँ कोई नहीं सुनाता, क्योंकि सुनाने को कुछ होता ही नहीं।</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>आप सीमा लगाकर डेस्क पर लौटे हैं। यही एक चूक और पूरी तबाही के बीच का फ़र्क़ है।</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>कल उल्लंघन हुआ था, आज सब साफ़ है। गिनती फिर से शुरू होती है।</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>कल पहले ही गिना जा चुका है। आज अलग से गिना जाता है।</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>उल्लंघन के बाद का पहला दिन सबसे महँगा होता है। यहाँ से आगे सस्ता होता जाता है।</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>सिलसिला शून्य हो गया, आदत नहीं। आदतें दिनों में नहीं, लौट आने में गिनी जाती हैं।</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>एक दिन बिना उल्लंघन के। पूरा काम बस इतना ही है — कल भी यही करें।</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>अनुशासन उबाऊ दिखता है। उबाऊ होना अच्छा है।</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>एक शांत दिन किस्मत वाले दिन से ज़्यादा क़ीमती है। किस्मत को जानबूझकर दोहराया नहीं जा सकता।</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>एक और दिन जब ऊपरी सीमा को परखने की ज़रूरत नहीं पड़ी।</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>सिलसिला ठीक तब तक बढ़ता है जब तक आप कुछ फ़ालतू नहीं करते।</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>सीमा टिकी हुई है। कुछ करने की ज़रूरत नहीं — यही नतीजा है।</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>एक भी दख़ल नहीं। आपने वही आकार लेकर एंट्री की जो पहले से चुना था।</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>आज लिमिटर की ज़रूरत नहीं पड़ी। ज़्यादातर समय ऐसा ही होना चाहिए।</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>कुछ नहीं हुआ। एक ट्रेडिंग दिन जो सबसे अच्छी ख़बर ला सकता है, वह यही है।</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>एंट्री का आकार काबू में है। बस यही एक चीज़ है जो कभी काबू में होती है।</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>आप बाज़ार के मिज़ाज से नहीं, अपने नियमों से ट्रेड कर रहे हैं।</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>एक हफ़्ता पहले तय किया गया एंट्री आकार देखिए। वह संख्या एक शांत इंसान ने चुनी थी।</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>उल्लंघन एक जानकारी है, फ़ैसला नहीं। लिमिटर इसलिए है कि बिखरने की क़ीमत कम पड़े।</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>आज सीमा न बढ़ाएँ। उल्लंघन के ठीक बाद ऊँची सीमा विवेक नहीं माँगता।</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>आज नुक़सान वापस पाने की कोशिश न करें। बदले की ट्रेडिंग वही एंट्री है, बस बड़ी।</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>अपना फ़ोन एक घंटे के लिए दूसरे कमरे में रख दें। बंद न करें — दूर रख दें।</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>ज़ोर से बोलिए कि आज आप कितना खोने को तैयार हैं। ज़ोर से — मन में बोली गई संख्या खिसक जाती है।</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>गिनिए कि आप कितने घंटे सोए। छह से कम, तो आज का ट्रेडिंग दिन ख़त्म।</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>पंद्रह मिनट के लिए टर्मिनल बंद कर दें। न पोस्टमॉर्टम, न विश्लेषण — बस स्क्रीन से दूर हो जाएँ।</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>अगर इस हफ़्ते यह तीसरा उल्लंघन है, तो समस्या बाज़ार नहीं है। सीमा को ऐसे आकार तक घटाएँ जिसकी कमी आपको न खले।</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>फ़ोन के बिना टहलने जाएँ। बीस मिनट पैदल चलना आपका हिसाब-किताब लौटा देता है।</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>पानी पिएँ और कुछ खाएँ। भूख और पानी की कमी आपकी नज़र को एक कैंडल तक सिकोड़ देती है।</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>लिख लें कि एंट्री से ठीक पहले वाले मिनट में क्या हुआ। चार्ट पर नहीं — अपने भीतर।</translation>
    </message>
</context>
</TS>
