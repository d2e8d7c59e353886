<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Kontoaktionen</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Karte umbenennen</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Name der Karte</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>Title of the dialog that confirms removing an account card. Parameters: %1 = label.</extracomment>
        <translation>„%1“ entfernen?</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Die gespeicherten API-Schlüssel und Limits werden mit der Karte entfernt, und der Schutz für dieses Konto funktioniert nicht mehr. Offene Positionen an der Börse bleiben unberührt.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Zurück zu den Konten</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <extracomment>Same text as settingsTitle.</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Noch keine Konten</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Fügen Sie eine Börse hinzu, um den Schutz einzuschalten</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <extracomment>Label above the equity amount in the sidebar.</extracomment>
        <translation>Eigenkapital</translation>
    </message>
    <message id="equityLine">
        <source>Equity: %1</source>
        <extracomment>Tooltip line in the compact sidebar; the amount includes the unit, such as 1 234.50 USDT. Parameters: %1 = amount.</extracomment>
        <translation>Eigenkapital: %1</translation>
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
        <translation>Schutz ist aktiv</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>The error text comes from the program itself and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Keine API-Schlüssel</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Keine Limits gesetzt</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Nicht mit der Börse verbunden</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Schutz ist per Schalter ausgeschaltet</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <extracomment>Label above the short streak count in the sidebar.</extracomment>
        <translation>Auf Kurs</translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>Clean days of the streak, in the narrow sidebar column. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>Clean days of the streak. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n Tag ohne Verstoß</numerusform>
            <numerusform>%n Tage ohne Verstoß</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Die Serie ist heute gerissen</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>The longest streak so far. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Beste Serie — %n Tag</numerusform>
            <numerusform>Beste Serie — %n Tage</numerusform>
        </translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Serie pausiert</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Der Schutz läuft gerade nicht, deshalb werden keine Tage gezählt. Was Sie erreicht haben, bleibt erhalten und zählt weiter, sobald der Schutz wieder läuft.</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>The age is one of secondsShort, minutesShort or hoursMore. Parameters: %1 = age.</extracomment>
        <translation>Seit %1 keine Aktualisierung — Daten veraltet</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>The time is a date and time such as 05.03.2026 14:05:09. Parameters: %1 = time.</extracomment>
        <translation>Letzte Aktualisierung: %1</translation>
    </message>
    <message id="secondsShort" numerus="yes">
        <source>%n s</source>
        <extracomment>Abbreviated seconds, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <extracomment>Abbreviated minutes, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <extracomment>Used as the age in staleFor.</extracomment>
        <translation>über einer Stunde</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API-Zugang</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Eingerichtet ✓</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Fehlgeschlagen ✗</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API-Secret</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Demokonto</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <extracomment>The host name of the exchange&apos;s demo REST endpoint. Keep exactly as in English.</extracomment>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>Die Schlüssel liegen im Tresor des Systems (Schlüsselbund / Anmeldeinformationsverwaltung) und gelangen nie in Einstellungsdateien oder Protokolle.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Der Schutz braucht API-Schlüssel, um zu arbeiten</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Limits werden nicht geprüft und Positionen nicht reduziert.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API-Schlüssel eingeben</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Max. Positionswert</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Obergrenze für den gesamten Positionswert je Symbol</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Max. Einstiegswert</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Obergrenze für den Wert eines einzelnen Einstiegs (Order)</translation>
    </message>
    <message id="maxDailyLossHint">
        <source>A larger loss in one trading day blocks new entries until the daily reset</source>
        <translation>Ein größerer Verlust an einem Handelstag sperrt neue Einstiege bis zum täglichen Neustart</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limit aktiv</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Leer — Limit ist aus</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Noch nicht übernommen</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Änderungen noch nicht übernommen</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press &quot;Apply&quot;.</source>
        <translation>Der Schutz arbeitet noch mit den bisherigen Werten. Drücken Sie „Übernehmen“.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Das neue Limit verkleinert offene Positionen</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>The amount is a number such as 1 234.50. Parameters: %n = count, %1 = amount.</extracomment>
        <translation>
            <numerusform>Es wird %n Position zum Marktpreis um etwa %1 USDT verkleinert.</numerusform>
            <numerusform>Es werden %n Positionen zum Marktpreis um etwa %1 USDT verkleinert.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Ein Teil des Volumens wird zum Marktpreis geschlossen — der Verlust wird realisiert. Die Zahlen sind Näherungswerte: Die genaue Größe berechnet die Engine mit Rundung auf die Lot-Schrittweite.</translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>Aktive Orders werden ebenfalls verkleinert oder storniert.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the &quot;Value&quot; column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>Both amounts include the unit, such as 1 000.00 USDT. Parameters: %1 = limit, %2 = own.</extracomment>
        <translation>Das Limit begrenzt den gesamten Positionswert einschließlich Hebel — dieselbe Zahl wie in der Spalte „Wert“ an der Börse. Ein Limit von %1 bei 20x entspricht %2 eigenem Geld.</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Gilt nur für USDT-Perpetuals. Spot, inverse Kontrakte und Optionen sieht die App nicht und begrenzt sie nicht.</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Position am nächsten am Limit</translation>
    </message>
    <message id="dailyLossToday">
        <source>Today</source>
        <extracomment>Label of today&apos;s result against the daily loss limit, in the protection section.</extracomment>
        <translation>Heute</translation>
    </message>
    <message id="dailyLossOfLimit">
        <source>%1 of %2</source>
        <extracomment>Today&apos;s result and the daily loss limit, as -182.40 of -300.00 USDT. Parameters: %1 = today, %2 = limit.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message id="dailyLossFirstSight">
        <source>Counted from Kestrand&apos;s first look at the account today</source>
        <extracomment>Under today&apos;s result when Kestrand was not running when the day started.</extracomment>
        <translation>Gezählt ab Kestrands erstem Blick auf das Konto heute</translation>
    </message>
    <message id="lockedUntil">
        <source>Locked until %1</source>
        <extracomment>The daily loss limit was reached: no entries until the reset. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = time.</extracomment>
        <translation>Gesperrt bis %1</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Offene Positionen</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Keine offenen Positionen</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Positionen erscheinen hier, sobald Sie in den Markt einsteigen</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Aktive Orders</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Keine aktiven Orders</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Noch nicht ausgeführte Orders erscheinen hier</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Was der Schutz getan hat</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Noch keine Ereignisse</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Jede Aktion erscheint hier: Position reduziert, Order verkleinert oder storniert</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>PnL</translation>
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
        <translation>%1 des Limits von %2</translation>
    </message>
    <message id="orderOverEntryLimit">
        <source>Over the entry limit of %1</source>
        <extracomment>Tooltip of an order worth more than the entry limit; the limit includes the unit, such as 1 000.00 USDT. Parameters: %1 = limit.</extracomment>
        <translation>Über dem Einstiegslimit von %1</translation>
    </message>
    <message id="filledQty">
        <source>Filled: %1</source>
        <extracomment>Tooltip of a partly filled order; the quantity is a plain number such as 0.25. Parameters: %1 = qty.</extracomment>
        <translation>Ausgeführt: %1</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>reduce-only</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <extracomment>Shown after reduceOnly and a dash.</extracomment>
        <translation>der Schutz rührt diese Orders nie an, sie verringern nur das Risiko</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>Markt</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Die API-Schlüssel gehören jetzt zu einem anderen Konto — der bisherige Verlauf wurde gelöscht</translation>
    </message>
    <message id="explainOrderOverEntry">
        <source>%1 order for %2 is over the entry limit of %3</source>
        <extracomment>What protection found. The symbol is a contract such as BTCUSDT; amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Order %1 im Wert von %2 liegt über dem Einstiegslimit von %3</translation>
    </message>
    <message id="explainOrderRaisesPosition">
        <source>%1 order for %2 would raise the position to %3, over the position limit of %4</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = resulting, %4 = limit.</extracomment>
        <translation>Order %1 im Wert von %2 würde die Position auf %3 erhöhen, über das Positionslimit von %4</translation>
    </message>
    <message id="explainOrderOpensPosition">
        <source>%1 order for %2 would open a position over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Order %1 im Wert von %2 würde eine Position über dem Positionslimit von %3 eröffnen</translation>
    </message>
    <message id="explainOrderDuringLockout">
        <source>%1 order for %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>Order %1 im Wert von %2 kam, während das Tagesverlustlimit jeden neuen Einstieg sperrt</translation>
    </message>
    <message id="explainEntryDuringLockout">
        <source>%1 entry of %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>Einstieg in %1 im Wert von %2 kam, während das Tagesverlustlimit jeden neuen Einstieg sperrt</translation>
    </message>
    <message id="explainLossLimitReached">
        <source>Today&apos;s result of %1 went past the daily loss limit of %2</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = result, %2 = limit.</extracomment>
        <translation>Das Tagesergebnis von %1 hat das Tagesverlustlimit von %2 überschritten</translation>
    </message>
    <message id="explainLockedUntil">
        <source>no position may be opened or enlarged until %1</source>
        <extracomment>What protection did. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = until.</extracomment>
        <translation>bis %1 darf keine Position eröffnet oder vergrößert werden</translation>
    </message>
    <message id="explainLockoutEnded">
        <source>The daily lockout is over: new entries are allowed again</source>
        <extracomment>What happened. No parameters.</extracomment>
        <translation>Die Tagessperre ist vorbei: neue Einstiege sind wieder erlaubt</translation>
    </message>
    <message id="explainPositionOverLimit">
        <source>%1 position of %2 is over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Position %1 mit %2 liegt über dem Positionslimit von %3</translation>
    </message>
    <message id="explainPositionOverLimitEntryToo">
        <source>%1 position of %2 is over the position limit of %3 (the entry is also over the entry limit of %4)</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = entryLimit.</extracomment>
        <translation>Position %1 mit %2 liegt über dem Positionslimit von %3 (auch der Einstieg liegt über dem Einstiegslimit von %4)</translation>
    </message>
    <message id="explainEntryOverLimit">
        <source>%1 entry of %2 is over the entry limit of %3; the market order filled before it could be intercepted</source>
        <extracomment>What protection found: a market order filled at once. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>Einstieg in %1 mit %2 liegt über dem Einstiegslimit von %3; die Market-Order wurde ausgeführt, bevor sie abgefangen werden konnte</translation>
    </message>
    <message id="explainEntryOverLimitPositionToo">
        <source>%1 entry of %2 is over the entry limit of %3 (the position is also over the position limit of %4); the market order filled before it could be intercepted</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = positionLimit.</extracomment>
        <translation>Einstieg in %1 mit %2 liegt über dem Einstiegslimit von %3 (auch die Position liegt über dem Positionslimit von %4); die Market-Order wurde ausgeführt, bevor sie abgefangen werden konnte</translation>
    </message>
    <message id="explainCancelBelowMinLot">
        <source>the allowed size is below the minimum lot of %1, cancelling the order (%2)</source>
        <extracomment>What protection does; follows the finding after explainJoin. Say it so that it reads right whether the action then worked or failed. quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = open.</extracomment>
        <translation>die erlaubte Größe liegt unter der Mindestmenge von %1, die Order wird storniert (%2)</translation>
    </message>
    <message id="explainCancelOrder">
        <source>cancelling the order (%1)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = open.</extracomment>
        <translation>die Order wird storniert (%1)</translation>
    </message>
    <message id="explainCancelUnfilledRest">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = filled, %2 = open.</extracomment>
        <translation>%1 bereits ausgeführt und nicht mehr zu verkleinern, der offene Rest wird storniert (%2)</translation>
    </message>
    <message id="explainShrinkOrder">
        <source>shrinking the order to %1 (%2 instead of %3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = newQty, %3 = qty.</extracomment>
        <translation>die Order wird auf %1 verkleinert (%2 statt %3)</translation>
    </message>
    <message id="explainCloseWholePosition">
        <source>the rest would be below the minimum lot of %1, closing the whole position for %2 (%3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = value, %3 = qty.</extracomment>
        <translation>der Rest läge unter der Mindestmenge von %1, die ganze Position wird für %2 geschlossen (%3)</translation>
    </message>
    <message id="explainReducePosition">
        <source>reducing the position by %1 (%2)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>die Position wird um %1 reduziert (%2)</translation>
    </message>
    <message id="explainReducePositionMinLot">
        <source>reducing the position by %1 (%2, the minimum lot)</source>
        <extracomment>As explainReducePosition, when the cut was raised to the contract&apos;s minimum lot. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>die Position wird um %1 reduziert (%2, Mindestmenge)</translation>
    </message>
    <message id="explainOutcomeFailed">
        <source>failed: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message id="explainOutcomeUnknown">
        <source>connection lost, the result is unknown, checking: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>Verbindung verloren, Ergebnis unbekannt, wird geprüft: %1</translation>
    </message>
    <message id="explainOutcomeFilledFirst">
        <source>the order had already filled; the position limit takes over</source>
        <extracomment>How the action ended: the order filled before it could be changed.</extracomment>
        <translation>die Order war bereits ausgeführt, jetzt greift das Positionslimit</translation>
    </message>
    <message id="explainOutcomeStopped">
        <source>work stopped, the result was not checked</source>
        <extracomment>How the action ended: the account was stopped while the exchange had the request.</extracomment>
        <translation>Betrieb angehalten, Ergebnis nicht geprüft</translation>
    </message>
    <message id="explainConnectFailed">
        <source>Could not connect: %1</source>
        <extracomment>A runtime error. The error text comes from the exchange or the program and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message id="explainPositionStreamFailed">
        <source>Position updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Positionsaktualisierungen fehlgeschlagen: %1</translation>
    </message>
    <message id="explainOrderStreamFailed">
        <source>Order updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Orderaktualisierungen fehlgeschlagen: %1</translation>
    </message>
    <message id="explainStatusStreamFailed">
        <source>Connection status updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Aktualisierung des Verbindungsstatus fehlgeschlagen: %1</translation>
    </message>
    <message id="explainPollFailed">
        <source>Exchange poll failed: %1</source>
        <extracomment>A runtime error: the regular request for positions, orders and equity failed. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Abfrage der Börse fehlgeschlagen: %1</translation>
    </message>
    <message id="explainEngineFailed">
        <source>Limit check failed: %1</source>
        <extracomment>A runtime error of the limit engine. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Limitprüfung fehlgeschlagen: %1</translation>
    </message>
    <message id="explainActionFailed">
        <source>%1: the action failed: %2</source>
        <extracomment>A runtime error while acting on a contract such as BTCUSDT. The error text may be in another language. Parameters: %1 = symbol, %2 = error.</extracomment>
        <translation>%1: Aktion fehlgeschlagen: %2</translation>
    </message>
    <message id="explainSaveKeysFailed">
        <source>Could not save the keys: %1</source>
        <extracomment>A runtime error of the system vault. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Die Schlüssel konnten nicht gespeichert werden: %1</translation>
    </message>
    <message id="explainJoin">
        <source>%1 — %2</source>
        <extracomment>Joins the clauses of one explanation: what protection found, what it did, how that ended. Each is a complete clause; choose the punctuation your language uses between them. Parameters: %1 = first, %2 = next.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message id="errorCheckApiKey">
        <source>check the API key and its permissions</source>
        <extracomment>Follows the exchange&apos;s refusal of the API key, after a dash: what the trader should do.</extracomment>
        <translation>prüfen Sie den API-Schlüssel und seine Berechtigungen</translation>
    </message>
    <message id="errorKeychainUnavailable">
        <source>The system keychain is unavailable: %1</source>
        <extracomment>The error text comes from the operating system&apos;s keychain and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Der Schlüsselspeicher des Systems ist nicht verfügbar: %1</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Keine Konten</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Schutz funktioniert nicht — Fehler</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>Counts of protected accounts and of all accounts. Parameters: %1 = protecting, %2 = total.</extracomment>
        <translation>Schutz teilweise aktiv · %1 von %2</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Schutz ist an</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n Konto</numerusform>
            <numerusform>%n Konten</numerusform>
        </translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>Version %1 ist verfügbar</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Diese Version schützt Sie möglicherweise nicht</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>Version %1 hat einen bekannten Fehler: Limits greifen womöglich nicht, obwohl die App fehlerfrei aussieht. Aktualisieren Sie, bevor Sie neue Positionen eröffnen.</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Die App wird während des Updates geschlossen</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Während Sie die neue Version installieren, läuft die App nicht: Limits werden nicht geprüft und Positionen nicht reduziert. Wählen Sie einen Moment, in dem das vertretbar ist.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Sie haben gerade %n offene Position.</numerusform>
            <numerusform>Sie haben gerade %n offene Positionen.</numerusform>
        </translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Download-Seite öffnen</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Wie im System</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <extracomment>A small tag after a language name in the language list.</extracomment>
        <translation>maschinell</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Maschinell übersetzt, nicht von Muttersprachlern geprüft. Englisch und Russisch sind von Hand geschrieben.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Schließen blendet das Fenster nur aus — der Schutz läuft weiter</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Der Schutz ist aktiv, bevor Sie das Terminal öffnen</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Auf diesem System nicht verfügbar — fehlende Berechtigungen. Fügen Sie die App manuell zum Autostart hinzu.</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <extracomment>Settings row: the switch for desktop notifications.</extracomment>
        <translation>Benachrichtigungen</translation>
    </message>
    <message id="notificationsHint">
        <source>A desktop notice when protection cuts a position or an order, fails, or stops working</source>
        <translation>Eine Desktop-Benachrichtigung, wenn der Schutz eine Position oder Order kürzt, scheitert oder nicht mehr arbeitet</translation>
    </message>
    <message id="hiddenNoticeTitle">
        <source>Kestrand is still running</source>
        <extracomment>Title of the desktop notification shown the first time the window hides on a desktop without a tray.</extracomment>
        <translation>Kestrand läuft weiter</translation>
    </message>
    <message id="hiddenNoticeBody">
        <source>Protection keeps running with the window closed. Start Kestrand again to bring the window back.</source>
        <translation>Der Schutz läuft auch bei geschlossenem Fenster weiter. Starten Sie Kestrand erneut, um das Fenster zurückzuholen.</translation>
    </message>
    <message id="noticeActedTitle">
        <source>%1: protection acted</source>
        <extracomment>Desktop notification title; the label is the account card&apos;s name. The body is the explanation of what was done. Parameters: %1 = label.</extracomment>
        <translation>%1: Schutz hat eingegriffen</translation>
    </message>
    <message id="noticeFailedTitle">
        <source>%1: protection could not act</source>
        <extracomment>Desktop notification title when an enforcement action failed. Parameters: %1 = label.</extracomment>
        <translation>%1: Schutz konnte nicht eingreifen</translation>
    </message>
    <message id="noticeStoppedTitle">
        <source>%1: protection stopped working</source>
        <extracomment>Desktop notification title when an account&apos;s protection has stopped (error or no connection). Parameters: %1 = label.</extracomment>
        <translation>%1: Schutz arbeitet nicht mehr</translation>
    </message>
    <message id="noticeMore" numerus="yes">
        <source>%1: %n more protection events</source>
        <extracomment>Desktop notification title summarising events held back while notifications for the account were paused. Parameters: %1 = label, %n = count.</extracomment>
        <translation>
            <numerusform>%1: %n weiteres Schutzereignis</numerusform>
            <numerusform>%1: %n weitere Schutzereignisse</numerusform>
        </translation>
    </message>
    <message id="tryItBanner">
        <source>Try-it mode: a simulated exchange on this computer with a demo account. Your real accounts and keys are not used.</source>
        <extracomment>Banner across the top of the window when the program runs the try-it profile against the local exchange simulator.</extracomment>
        <translation>Testmodus: eine simulierte Börse auf diesem Computer mit einem Demokonto. Ihre echten Konten und Schlüssel werden nicht verwendet.</translation>
    </message>
    <message id="guardBanner">
        <source>Protected by the background guard (kestrand-cli guard). This window only shows the accounts; the guard enforces the ceilings.</source>
        <extracomment>Banner across the top of the window while the headless guard (kestrand-cli guard, often its systemd unit) holds the profile: the window shows the accounts read-only.</extracomment>
        <translation>Geschützt vom Hintergrundwächter (kestrand-cli guard). Dieses Fenster zeigt die Konten nur an; der Wächter setzt die Obergrenzen durch.</translation>
    </message>
    <message id="guardTakeOver">
        <source>Take over</source>
        <extracomment>Button in that banner: asks the background guard to hand the profile over, after which this window enforces the ceilings itself.</extracomment>
        <translation>Übernehmen</translation>
    </message>
    <message id="guardTakingOver">
        <source>Taking over…</source>
        <extracomment>The same button while the guard is handing over.</extracomment>
        <translation>Wird übernommen…</translation>
    </message>
    <message id="accountsListName">
        <source>Accounts</source>
        <extracomment>Accessible name of the list of accounts in the sidebar.</extracomment>
        <translation>Konten</translation>
    </message>
    <message id="accountMenuFor">
        <source>Actions for %1</source>
        <extracomment>Accessible name of an account row&apos;s menu button; the label is the account&apos;s name. Parameters: %1 = label.</extracomment>
        <translation>Aktionen für %1</translation>
    </message>
    <message id="accountCardName">
        <source>Account card</source>
        <extracomment>Accessible name of the scroll area that holds the selected account&apos;s card.</extracomment>
        <translation>Kontokarte</translation>
    </message>
    <message id="secretShow">
        <source>Show the secret</source>
        <extracomment>Button beside the API secret field that reveals the typed secret.</extracomment>
        <translation>Secret anzeigen</translation>
    </message>
    <message id="secretHide">
        <source>Hide the secret</source>
        <extracomment>Button beside the API secret field that masks the typed secret again.</extracomment>
        <translation>Secret ausblenden</translation>
    </message>
    <message id="apiSecurityNoteLinux">
        <source>Keys are stored in the system&apos;s Secret Service (GNOME Keyring, KWallet or KeePassXC) and never touch settings files or logs.</source>
        <extracomment>The security note on Linux desktops.</extracomment>
        <translation>Die Schlüssel liegen im Secret Service des Systems (GNOME Keyring, KWallet oder KeePassXC) und gelangen nie in Einstellungsdateien oder Protokolle.</translation>
    </message>
    <message id="apiStoredKey">
        <source>Stored key ending in %1</source>
        <extracomment>Shown in the empty API key field while keys are stored; the tail is the key&apos;s last four characters. Parameters: %1 = tail.</extracomment>
        <translation>Gespeicherter Schlüssel endet auf %1</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Ausschneiden</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Einfügen</translation>
    </message>
    <message id="editSelectAll">
        <source>Select all</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Alles auswählen</translation>
    </message>
    <message id="eventDone">
        <source>Done</source>
        <extracomment>Spoken before an event&apos;s message: the action succeeded.</extracomment>
        <translation>Erledigt</translation>
    </message>
    <message id="eventFailed">
        <source>Failed</source>
        <extracomment>Spoken before an event&apos;s message: the action failed.</extracomment>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message id="eventAttention">
        <source>Needs attention</source>
        <extracomment>Spoken before an event&apos;s message: a notice that needs a look.</extracomment>
        <translation>Beachten</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu entry that brings the window forward.</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu entry that ends the program.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message id="trayStatusPending">
        <source>Protection: checking…</source>
        <extracomment>Tray menu status line before the first summary is known.</extracomment>
        <translation>Schutz: wird ermittelt…</translation>
    </message>
    <message id="tryItWindowTitle">
        <source>Kestrand — try-it (simulated exchange)</source>
        <extracomment>Window title in the try-it profile; keep the name Kestrand.</extracomment>
        <translation>Kestrand — Testmodus (simulierte Börse)</translation>
    </message>
    <message id="changeDelayTitle">
        <source>Changes that loosen protection take effect after</source>
        <extracomment>Settings row: the delay before a change that weakens the trader&apos;s own protection takes effect.</extracomment>
        <translation>Lockernde Änderungen am Schutz wirken erst nach</translation>
    </message>
    <message id="changeDelayHint">
        <source>Raising or removing a ceiling, switching protection off or deleting keys waits this long; choosing a shorter delay waits too. A promise to yourself, not a lock.</source>
        <extracomment>Settings hint under the delay choice.</extracomment>
        <translation>Ein Limit erhöhen oder entfernen, den Schutz ausschalten oder Schlüssel löschen wartet so lange; auch eine kürzere Wartezeit wartet. Ein Versprechen an sich selbst, kein Schloss.</translation>
    </message>
    <message id="changeDelayOff">
        <source>Off</source>
        <extracomment>Delay choice: no delay.</extracomment>
        <translation>Aus</translation>
    </message>
    <message id="changeDelayOneHour">
        <source>1 hour</source>
        <extracomment>Delay choice.</extracomment>
        <translation>1 Stunde</translation>
    </message>
    <message id="changeDelayFourHours">
        <source>4 hours</source>
        <extracomment>Delay choice.</extracomment>
        <translation>4 Stunden</translation>
    </message>
    <message id="changeDelayReset">
        <source>Next daily reset</source>
        <extracomment>Delay choice: until the next daily reset of the limits.</extracomment>
        <translation>Nächster Tageswechsel</translation>
    </message>
    <message id="changeDelayPending">
        <source>Changes to %1 at %2</source>
        <extracomment>Settings: a shorter delay was chosen and waits for the current one. Parameters: %1 = delay, %2 = time.</extracomment>
        <translation>Wechselt um %2 zu %1</translation>
    </message>
    <message id="pendingChange">
        <source>%1 → %2 at %3</source>
        <extracomment>Card: a pending change beside its field, e.g. 10 000 → 25 000 USDT at 14:32. Parameters: %1 = from, %2 = to, %3 = time.</extracomment>
        <translation>%1 → %2 um %3</translation>
    </message>
    <message id="pendingRemoval">
        <source>%1: removal at %2</source>
        <extracomment>Card: keys or the account will be removed at a time. Parameters: %1 = what, %2 = time.</extracomment>
        <translation>%1: Entfernen um %2</translation>
    </message>
    <message id="pendingCountdown">
        <source>in %1</source>
        <extracomment>Card: time left until a pending change applies, e.g. in 14:59. Parameters: %1 = left.</extracomment>
        <translation>in %1</translation>
    </message>
    <message id="pendingCancel">
        <source>Cancel change</source>
        <extracomment>Button beside a pending change.</extracomment>
        <translation>Änderung verwerfen</translation>
    </message>
    <message id="changeFieldEntryPolicy">
        <source>Entry policy</source>
        <extracomment>Name of the setting: what happens to an order above the entry ceiling.</extracomment>
        <translation>Einstiegsregel</translation>
    </message>
    <message id="changeFieldKeys">
        <source>API keys</source>
        <extracomment>Name of the account&apos;s stored API key and secret.</extracomment>
        <translation>API-Schlüssel</translation>
    </message>
    <message id="changeFieldAccount">
        <source>Account</source>
        <extracomment>The account itself, as the subject of a pending removal.</extracomment>
        <translation>Konto</translation>
    </message>
    <message id="changeFieldDelay">
        <source>Delay for loosening changes</source>
        <extracomment>Name of the delay setting in the journal.</extracomment>
        <translation>Wartezeit für lockernde Änderungen</translation>
    </message>
    <message id="changeFieldDailyLoss">
        <source>Max daily loss</source>
        <extracomment>Name of the daily loss limit, as the subject of a pending change.</extracomment>
        <translation>Max. Tagesverlust</translation>
    </message>
    <message id="changeValueOn">
        <source>on</source>
        <extracomment>The protection switch&apos;s value: on.</extracomment>
        <translation>an</translation>
    </message>
    <message id="changeValueOff">
        <source>off</source>
        <extracomment>The protection switch&apos;s value: off.</extracomment>
        <translation>aus</translation>
    </message>
    <message id="changeValueNone">
        <source>no ceiling</source>
        <extracomment>A ceiling&apos;s value when there is none.</extracomment>
        <translation>kein Limit</translation>
    </message>
    <message id="changeValueShrink">
        <source>shrink</source>
        <extracomment>Entry policy value: an order above the entry ceiling is shrunk.</extracomment>
        <translation>verkleinern</translation>
    </message>
    <message id="changeValueCancel">
        <source>cancel</source>
        <extracomment>Entry policy value: an order above the entry ceiling is cancelled.</extracomment>
        <translation>stornieren</translation>
    </message>
    <message id="changeValueRemoved">
        <source>removed</source>
        <extracomment>Value of keys or an account that are deleted.</extracomment>
        <translation>entfernt</translation>
    </message>
    <message id="explainChangeScheduled">
        <source>%1: %2 → %3 at %4, after the delay you chose</source>
        <extracomment>Journal: a change that loosens protection waits for the delay the trader chose. Parameters: %1 = field, %2 = from, %3 = to, %4 = time.</extracomment>
        <translation>%1: %2 → %3 um %4, nach der gewählten Wartezeit</translation>
    </message>
    <message id="explainChangeApplied">
        <source>%1 is now %2: its delay has passed</source>
        <extracomment>Journal: a pending change took effect after its delay. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1 ist jetzt %2: die Wartezeit ist vorbei</translation>
    </message>
    <message id="explainChangeCancelled">
        <source>%1: the change to %2 was cancelled</source>
        <extracomment>Journal: a pending change was withdrawn. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1: die Änderung auf %2 wurde verworfen</translation>
    </message>
    <message id="accountChangePending">
        <source>A change is pending</source>
        <extracomment>Sidebar row and tray status: a change that loosens protection is waiting.</extracomment>
        <translation>Eine Änderung steht aus</translation>
    </message>
    <message id="quitTitle">
        <source>Quit Kestrand?</source>
        <extracomment>Title of the quit confirmation.</extracomment>
        <translation>Kestrand beenden?</translation>
    </message>
    <message id="quitBody">
        <source>Protection stops: no limit is enforced until Kestrand runs again.</source>
        <extracomment>Quit confirmation: what quitting means while protection is on.</extracomment>
        <translation>Der Schutz endet: Kein Limit wird durchgesetzt, bis Kestrand wieder läuft.</translation>
    </message>
    <message id="quitPending">
        <source>Pending changes apply at their time once Kestrand runs: %1</source>
        <extracomment>Quit confirmation: the pending changes that apply later. Parameters: %1 = changes.</extracomment>
        <translation>Ausstehende Änderungen gelten zu ihrer Zeit, sobald Kestrand läuft: %1</translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Erster Tag unter Schutz. Das Limit steht, die Obergrenze greift.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Ein halbes Jahr ohne Verstoß. Der Markt hat mehrmals seine Laune gewechselt, Sie nicht.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Hundert Tage. Das ist länger, als die meisten Handelssysteme durchhalten.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Ein Monat ohne Verstoß. Schauen Sie auf Ihr Limit — vielleicht ist es Zeit, es in Ruhe zu lassen, statt es anzuheben.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Drei Tage in Folge ohne Verstoß. Das ist kein Zufall mehr.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Drei Wochen am Stück. Ungefähr so lange dauert es, bis eine Gewohnheit keine Mühe mehr kostet.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Zwei Monate. Der Begrenzer greift kaum noch ein — die Arbeit leisten Sie, nicht er.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Zwei Wochen. Die Einstiegsgröße ist keine Frage der Laune mehr.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Eine ganze Woche ohne einen einzigen Verstoß. Die Gewohnheit hat begonnen.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Ein Jahr ohne Verstoß. Über solche Serien erzählt niemand Geschichten, weil es nichts zu erzählen gibt.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Sie sind mit einem Limit an den Schreibtisch zurückgekehrt. Das ist der Unterschied zwischen einem Ausrutscher und einem Totalverlust.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Gestern gab es einen Verstoß, heute ist alles sauber. Die Zählung beginnt von vorn.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Gestern ist schon gezählt. Heute zählt für sich.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Der erste Tag nach einem Verstoß ist der teure. Ab jetzt wird es billiger.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Die Serie wurde zurückgesetzt, die Gewohnheit nicht. Gewohnheiten zählt man in Rückkehren, nicht in Tagen.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Ein Tag ohne Verstoß. Das ist die ganze Arbeit — machen Sie es morgen genauso.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Disziplin sieht langweilig aus. Langweilig ist gut.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Ein ruhiger Tag ist mehr wert als ein glücklicher. Glück lässt sich nicht absichtlich wiederholen.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Wieder ein Tag, an dem die Obergrenze nicht auf die Probe gestellt werden musste.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Die Serie wächst genau so lange, wie Sie nichts Überflüssiges tun.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Das Limit hält. Nichts zu tun — das ist das Ergebnis.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Kein einziger Eingriff. Sie sind mit der Größe eingestiegen, die Sie vorher gewählt hatten.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Der Begrenzer wurde heute nicht gebraucht. So sollte es meistens sein.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Nichts ist passiert. Die beste Nachricht, die ein Handelstag bringen kann.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Die Einstiegsgröße ist unter Kontrolle. Sie ist das Einzige, was es je ist.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Sie handeln nach Ihren eigenen Regeln, nicht nach der Laune des Marktes.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Schauen Sie auf die Einstiegsgröße, die Sie vor einer Woche festgelegt haben. Diese Zahl hat ein ruhiger Mensch gewählt.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Ein Verstoß ist eine Information, kein Urteil. Der Begrenzer ist dazu da, dass ein Ausrutscher weniger kostet.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Heben Sie das Limit heute nicht an. Direkt nach einem Verstoß ist es nicht die Urteilskraft, die eine höhere Obergrenze will.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Versuchen Sie heute nicht, es zurückzuholen. Rache-Trading ist derselbe Einstieg, nur größer.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Bringen Sie Ihr Telefon für eine Stunde in einen anderen Raum. Nicht ausschalten — wegbringen.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Sagen Sie laut, wie viel Sie heute zu verlieren bereit sind. Laut — nur gedacht, verschiebt sich die Zahl.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Zählen Sie, wie viele Stunden Sie geschlafen haben. Unter sechs — und der Handelstag ist vorbei.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Schließen Sie das Terminal für fünfzehn Minuten. Keine Nachbetrachtung, keine Analyse — gehen Sie einfach vom Bildschirm weg.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Wenn das der dritte Verstoß diese Woche ist, liegt das Problem nicht am Markt. Senken Sie das Limit auf eine Größe, die Sie nicht vermissen werden.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Gehen Sie ohne Telefon spazieren. Zwanzig Minuten zu Fuß bringen Ihr Rechenvermögen zurück.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Trinken Sie Wasser und essen Sie etwas. Hunger und Flüssigkeitsmangel schrumpfen Ihren Horizont auf eine einzige Kerze.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Schreiben Sie auf, was in der Minute vor Ihrem Einstieg geschah. Nicht im Chart — in Ihnen.</translation>
    </message>
</context>
</TS>
