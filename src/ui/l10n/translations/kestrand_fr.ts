<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Actions du compte</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Renommer la carte</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>Title of the dialog that confirms removing an account card. Parameters: %1 = label.</extracomment>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Les clés API et les limites enregistrées sont supprimées avec la carte, et la protection de ce compte cesse de fonctionner. Les positions ouvertes sur la plateforme ne sont pas touchées.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Retour aux comptes</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <extracomment>Same text as settingsTitle.</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Aucun compte pour l’instant</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Ajoutez une plateforme d’échange pour activer la protection</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <extracomment>Label above the equity amount in the sidebar.</extracomment>
        <translation>Capital</translation>
    </message>
    <message id="equityLine">
        <source>Equity: %1</source>
        <extracomment>Tooltip line in the compact sidebar; the amount includes the unit, such as 1 234.50 USDT. Parameters: %1 = amount.</extracomment>
        <translation>Capital : %1</translation>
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
        <translation>La protection fonctionne</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>The error text comes from the program itself and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Erreur : %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Pas de clés API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Aucune limite définie</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Non connecté à la plateforme</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>L’interrupteur de protection est désactivé</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <extracomment>Label above the short streak count in the sidebar.</extracomment>
        <translation>En bonne voie</translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>Clean days of the streak, in the narrow sidebar column. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>Clean days of the streak. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n jour sans dépassement</numerusform>
            <numerusform>%n jours sans dépassement</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>La série s’est interrompue aujourd’hui</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>The longest streak so far. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Meilleure série — %n jour</numerusform>
            <numerusform>Meilleure série — %n jours</numerusform>
        </translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Série en pause</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>La protection ne fonctionne pas en ce moment, les jours ne sont donc pas comptés. Ce que vous avez acquis est conservé et reprend dès que la protection revient.</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>The age is one of secondsShort, minutesShort or hoursMore. Parameters: %1 = age.</extracomment>
        <translation>Aucune mise à jour depuis %1 — données obsolètes</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>The time is a date and time such as 05.03.2026 14:05:09. Parameters: %1 = time.</extracomment>
        <translation>Dernière mise à jour : %1</translation>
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
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <extracomment>Used as the age in staleFor.</extracomment>
        <translation>plus d’une heure</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Clés API</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Configurées ✓</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Échec ✗</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Non configurées</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Clé API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Secret API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Compte démo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <extracomment>The host name of the exchange&apos;s demo REST endpoint. Keep exactly as in English.</extracomment>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Supprimer les clés</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>Les clés sont conservées dans le coffre du système (Trousseau / Gestionnaire d’identification) et n’apparaissent jamais dans les fichiers de paramètres ni dans les journaux.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>La protection a besoin de clés API pour fonctionner</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Les limites ne sont pas vérifiées et les positions ne sont pas réduites.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Saisir les clés API</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Valeur max. de position</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Plafond de la valeur totale de la position par symbole</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Valeur max. d’entrée</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Plafond de la valeur d’une seule entrée (ordre)</translation>
    </message>
    <message id="maxDailyLossHint">
        <source>A larger loss in one trading day blocks new entries until the daily reset</source>
        <translation>Une perte plus forte sur une journée de trading bloque les nouvelles entrées jusqu’à la remise à zéro quotidienne</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limite active</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Vide — la limite est désactivée</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Pas encore appliqué</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Modifications pas encore appliquées</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press &quot;Apply&quot;.</source>
        <translation>La protection fonctionne encore avec les anciennes valeurs. Appuyez sur « Appliquer ».</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>La nouvelle limite va réduire des positions ouvertes</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>The amount is a number such as 1 234.50. Parameters: %n = count, %1 = amount.</extracomment>
        <translation>
            <numerusform>Elle réduira %n position au marché d’environ %1 USDT.</numerusform>
            <numerusform>Elle réduira %n positions au marché d’environ %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Une partie du volume est clôturée au marché — la perte est réalisée. Les chiffres sont approximatifs : le moteur calcule la taille exacte en arrondissant au pas du lot.</translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>Les ordres actifs seront aussi réduits ou annulés.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the &quot;Value&quot; column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>Both amounts include the unit, such as 1 000.00 USDT. Parameters: %1 = limit, %2 = own.</extracomment>
        <translation>La limite plafonne la valeur totale de la position, effet de levier compris — le même chiffre que la colonne « Valeur » sur la plateforme. Une limite de %1 à 20x correspond à %2 de votre propre argent.</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>S’applique uniquement aux perpétuels USDT. Le spot, les contrats inverses et les options sont invisibles pour l’application et ne sont pas limités.</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Position la plus proche de la limite</translation>
    </message>
    <message id="dailyLossToday">
        <source>Today</source>
        <extracomment>Label of today&apos;s result against the daily loss limit, in the protection section.</extracomment>
        <translation>Aujourd’hui</translation>
    </message>
    <message id="dailyLossOfLimit">
        <source>%1 of %2</source>
        <extracomment>Today&apos;s result and the daily loss limit, as -182.40 of -300.00 USDT. Parameters: %1 = today, %2 = limit.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message id="dailyLossFirstSight">
        <source>Counted from Kestrand&apos;s first look at the account today</source>
        <extracomment>Under today&apos;s result when Kestrand was not running when the day started.</extracomment>
        <translation>Compté depuis le premier regard de Kestrand sur le compte aujourd’hui</translation>
    </message>
    <message id="lockedUntil">
        <source>Locked until %1</source>
        <extracomment>The daily loss limit was reached: no entries until the reset. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = time.</extracomment>
        <translation>Bloqué jusqu’à %1</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Positions ouvertes</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Aucune position ouverte</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Les positions apparaissent ici dès que vous entrez sur le marché</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Ordres actifs</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Aucun ordre actif</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Les ordres qui ne sont pas encore exécutés apparaissent ici</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Ce qu’a fait la protection</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Aucun événement pour l’instant</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Chaque action apparaît ici : position réduite, ordre réduit ou annulé</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Valeur</translation>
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
        <translation>%1 de la limite de %2</translation>
    </message>
    <message id="orderOverEntryLimit">
        <source>Over the entry limit of %1</source>
        <extracomment>Tooltip of an order worth more than the entry limit; the limit includes the unit, such as 1 000.00 USDT. Parameters: %1 = limit.</extracomment>
        <translation>Au-dessus de la limite d’entrée de %1</translation>
    </message>
    <message id="filledQty">
        <source>Filled: %1</source>
        <extracomment>Tooltip of a partly filled order; the quantity is a plain number such as 0.25. Parameters: %1 = qty.</extracomment>
        <translation>Exécuté : %1</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>reduce-only</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <extracomment>Shown after reduceOnly and a dash.</extracomment>
        <translation>la protection ne touche jamais ces ordres, ils ne font que réduire le risque</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>marché</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Les clés API pointent désormais vers un autre compte — l’historique précédent a été effacé</translation>
    </message>
    <message id="explainOrderOverEntry">
        <source>%1 order for %2 is over the entry limit of %3</source>
        <extracomment>What protection found. The symbol is a contract such as BTCUSDT; amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>L’ordre %1 de %2 dépasse la limite d’entrée de %3</translation>
    </message>
    <message id="explainOrderRaisesPosition">
        <source>%1 order for %2 would raise the position to %3, over the position limit of %4</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = resulting, %4 = limit.</extracomment>
        <translation>L’ordre %1 de %2 porterait la position à %3, au-delà de la limite de position de %4</translation>
    </message>
    <message id="explainOrderOpensPosition">
        <source>%1 order for %2 would open a position over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>L’ordre %1 de %2 ouvrirait une position au-delà de la limite de position de %3</translation>
    </message>
    <message id="explainOrderDuringLockout">
        <source>%1 order for %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>L’ordre %1 de %2 est arrivé alors que la limite de perte journalière bloque toute nouvelle entrée</translation>
    </message>
    <message id="explainEntryDuringLockout">
        <source>%1 entry of %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>L’entrée sur %1 de %2 est arrivée alors que la limite de perte journalière bloque toute nouvelle entrée</translation>
    </message>
    <message id="explainLossLimitReached">
        <source>Today&apos;s result of %1 went past the daily loss limit of %2</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = result, %2 = limit.</extracomment>
        <translation>Le résultat du jour, %1, a dépassé la limite de perte journalière de %2</translation>
    </message>
    <message id="explainLockedUntil">
        <source>no position may be opened or enlarged until %1</source>
        <extracomment>What protection did. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = until.</extracomment>
        <translation>aucune position ne peut être ouverte ni augmentée avant %1</translation>
    </message>
    <message id="explainLockoutEnded">
        <source>The daily lockout is over: new entries are allowed again</source>
        <extracomment>What happened. No parameters.</extracomment>
        <translation>Le blocage du jour est terminé : les nouvelles entrées sont de nouveau permises</translation>
    </message>
    <message id="explainPositionOverLimit">
        <source>%1 position of %2 is over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>La position %1 de %2 dépasse la limite de position de %3</translation>
    </message>
    <message id="explainPositionOverLimitEntryToo">
        <source>%1 position of %2 is over the position limit of %3 (the entry is also over the entry limit of %4)</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = entryLimit.</extracomment>
        <translation>La position %1 de %2 dépasse la limite de position de %3 (l’entrée dépasse aussi la limite d’entrée de %4)</translation>
    </message>
    <message id="explainEntryOverLimit">
        <source>%1 entry of %2 is over the entry limit of %3; the market order filled before it could be intercepted</source>
        <extracomment>What protection found: a market order filled at once. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>L’entrée sur %1 de %2 dépasse la limite d’entrée de %3 ; l’ordre au marché a été exécuté avant d’avoir pu être intercepté</translation>
    </message>
    <message id="explainEntryOverLimitPositionToo">
        <source>%1 entry of %2 is over the entry limit of %3 (the position is also over the position limit of %4); the market order filled before it could be intercepted</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = positionLimit.</extracomment>
        <translation>L’entrée sur %1 de %2 dépasse la limite d’entrée de %3 (la position dépasse aussi la limite de position de %4) ; l’ordre au marché a été exécuté avant d’avoir pu être intercepté</translation>
    </message>
    <message id="explainCancelBelowMinLot">
        <source>the allowed size is below the minimum lot of %1, cancelling the order (%2)</source>
        <extracomment>What protection does; follows the finding after explainJoin. Say it so that it reads right whether the action then worked or failed. quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = open.</extracomment>
        <translation>la taille autorisée est inférieure au lot minimum de %1, annulation de l’ordre (%2)</translation>
    </message>
    <message id="explainCancelOrder">
        <source>cancelling the order (%1)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = open.</extracomment>
        <translation>annulation de l’ordre (%1)</translation>
    </message>
    <message id="explainCancelUnfilledRest">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = filled, %2 = open.</extracomment>
        <translation>%1 déjà exécuté, réduction impossible, annulation du reste non exécuté (%2)</translation>
    </message>
    <message id="explainShrinkOrder">
        <source>shrinking the order to %1 (%2 instead of %3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = newQty, %3 = qty.</extracomment>
        <translation>réduction de l’ordre à %1 (%2 au lieu de %3)</translation>
    </message>
    <message id="explainCloseWholePosition">
        <source>the rest would be below the minimum lot of %1, closing the whole position for %2 (%3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = value, %3 = qty.</extracomment>
        <translation>le reste serait inférieur au lot minimum de %1, clôture de toute la position pour %2 (%3)</translation>
    </message>
    <message id="explainReducePosition">
        <source>reducing the position by %1 (%2)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>réduction de la position de %1 (%2)</translation>
    </message>
    <message id="explainReducePositionMinLot">
        <source>reducing the position by %1 (%2, the minimum lot)</source>
        <extracomment>As explainReducePosition, when the cut was raised to the contract&apos;s minimum lot. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>réduction de la position de %1 (%2, lot minimum)</translation>
    </message>
    <message id="explainOutcomeFailed">
        <source>failed: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>échec : %1</translation>
    </message>
    <message id="explainOutcomeUnknown">
        <source>connection lost, the result is unknown, checking: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>connexion perdue, résultat inconnu, vérification en cours : %1</translation>
    </message>
    <message id="explainOutcomeFilledFirst">
        <source>the order had already filled; the position limit takes over</source>
        <extracomment>How the action ended: the order filled before it could be changed.</extracomment>
        <translation>l’ordre était déjà exécuté, la limite de position prend le relais</translation>
    </message>
    <message id="explainOutcomeStopped">
        <source>work stopped, the result was not checked</source>
        <extracomment>How the action ended: the account was stopped while the exchange had the request.</extracomment>
        <translation>travail arrêté, résultat non vérifié</translation>
    </message>
    <message id="explainConnectFailed">
        <source>Could not connect: %1</source>
        <extracomment>A runtime error. The error text comes from the exchange or the program and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Connexion impossible : %1</translation>
    </message>
    <message id="explainPositionStreamFailed">
        <source>Position updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Échec des mises à jour des positions : %1</translation>
    </message>
    <message id="explainOrderStreamFailed">
        <source>Order updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Échec des mises à jour des ordres : %1</translation>
    </message>
    <message id="explainStatusStreamFailed">
        <source>Connection status updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Échec des mises à jour de l’état de connexion : %1</translation>
    </message>
    <message id="explainPollFailed">
        <source>Exchange poll failed: %1</source>
        <extracomment>A runtime error: the regular request for positions, orders and equity failed. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Échec de l’interrogation de la plateforme : %1</translation>
    </message>
    <message id="explainEngineFailed">
        <source>Limit check failed: %1</source>
        <extracomment>A runtime error of the limit engine. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Échec de la vérification des limites : %1</translation>
    </message>
    <message id="explainActionFailed">
        <source>%1: the action failed: %2</source>
        <extracomment>A runtime error while acting on a contract such as BTCUSDT. The error text may be in another language. Parameters: %1 = symbol, %2 = error.</extracomment>
        <translation>%1 : échec de l’action : %2</translation>
    </message>
    <message id="explainSaveKeysFailed">
        <source>Could not save the keys: %1</source>
        <extracomment>A runtime error of the system vault. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Impossible d’enregistrer les clés : %1</translation>
    </message>
    <message id="explainJoin">
        <source>%1 — %2</source>
        <extracomment>Joins the clauses of one explanation: what protection found, what it did, how that ended. Each is a complete clause; choose the punctuation your language uses between them. Parameters: %1 = first, %2 = next.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message id="errorCheckApiKey">
        <source>check the API key and its permissions</source>
        <extracomment>Follows the exchange&apos;s refusal of the API key, after a dash: what the trader should do.</extracomment>
        <translation>vérifiez la clé API et ses autorisations</translation>
    </message>
    <message id="errorKeychainUnavailable">
        <source>The system keychain is unavailable: %1</source>
        <extracomment>The error text comes from the operating system&apos;s keychain and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Le trousseau du système n’est pas disponible : %1</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Aucun compte</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>La protection ne fonctionne pas — erreur</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>Counts of protected accounts and of all accounts. Parameters: %1 = protecting, %2 = total.</extracomment>
        <translation>Protection partielle · %1 sur %2</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>La protection est active</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n compte</numerusform>
            <numerusform>%n comptes</numerusform>
        </translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>La version %1 est disponible</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Cette version risque de ne pas vous protéger</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>La version %1 a un défaut connu : les limites peuvent ne pas se déclencher alors que l’application semble fonctionner normalement. Mettez à jour avant d’ouvrir de nouvelles positions.</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>L’application se fermera pendant la mise à jour</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Pendant que vous installez la nouvelle version, l’application ne tourne pas : les limites ne sont pas vérifiées et les positions ne sont pas réduites. Choisissez un moment où c’est acceptable.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Vous avez actuellement %n position ouverte.</numerusform>
            <numerusform>Vous avez actuellement %n positions ouvertes.</numerusform>
        </translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Nouveautés</translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Comme le système</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <extracomment>A small tag after a language name in the language list.</extracomment>
        <translation>automatique</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Traduction automatique, non relue par un locuteur natif. L’anglais et le russe sont rédigés à la main.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>La fermeture masque la fenêtre — la protection continue de fonctionner</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>La protection est active avant même que vous ouvriez le terminal</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Indisponible sur ce système — autorisations manquantes. Ajoutez l’application au démarrage manuellement.</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <extracomment>Settings row: the switch for desktop notifications.</extracomment>
        <translation>Notifications</translation>
    </message>
    <message id="notificationsHint">
        <source>A desktop notice when protection cuts a position or an order, fails, or stops working</source>
        <translation>Une notification sur le bureau quand la protection réduit une position ou un ordre, échoue ou cesse de fonctionner</translation>
    </message>
    <message id="hiddenNoticeTitle">
        <source>Kestrand is still running</source>
        <extracomment>Title of the desktop notification shown the first time the window hides on a desktop without a tray.</extracomment>
        <translation>Kestrand continue de fonctionner</translation>
    </message>
    <message id="hiddenNoticeBody">
        <source>Protection keeps running with the window closed. Start Kestrand again to bring the window back.</source>
        <translation>La protection reste active, fenêtre fermée. Relancez Kestrand pour faire réapparaître la fenêtre.</translation>
    </message>
    <message id="noticeActedTitle">
        <source>%1: protection acted</source>
        <extracomment>Desktop notification title; the label is the account card&apos;s name. The body is the explanation of what was done. Parameters: %1 = label.</extracomment>
        <translation>%1 : la protection est intervenue</translation>
    </message>
    <message id="noticeFailedTitle">
        <source>%1: protection could not act</source>
        <extracomment>Desktop notification title when an enforcement action failed. Parameters: %1 = label.</extracomment>
        <translation>%1 : la protection n’a pas pu intervenir</translation>
    </message>
    <message id="noticeStoppedTitle">
        <source>%1: protection stopped working</source>
        <extracomment>Desktop notification title when an account&apos;s protection has stopped (error or no connection). Parameters: %1 = label.</extracomment>
        <translation>%1 : la protection ne fonctionne plus</translation>
    </message>
    <message id="noticeMore" numerus="yes">
        <source>%1: %n more protection events</source>
        <extracomment>Desktop notification title summarising events held back while notifications for the account were paused. Parameters: %1 = label, %n = count.</extracomment>
        <translation>
            <numerusform>%1 : %n autre événement de protection</numerusform>
            <numerusform>%1 : %n autres événements de protection</numerusform>
        </translation>
    </message>
    <message id="tryItBanner">
        <source>Try-it mode: a simulated exchange on this computer with a demo account. Your real accounts and keys are not used.</source>
        <extracomment>Banner across the top of the window when the program runs the try-it profile against the local exchange simulator.</extracomment>
        <translation>Mode essai : une plateforme d’échange simulée sur cet ordinateur avec un compte démo. Vos vrais comptes et vos vraies clés ne sont pas utilisés.</translation>
    </message>
    <message id="guardBanner">
        <source>Protected by the background guard (kestrand-cli guard). This window only shows the accounts; the guard enforces the ceilings.</source>
        <extracomment>Banner across the top of the window while the headless guard (kestrand-cli guard, often its systemd unit) holds the profile: the window shows the accounts read-only.</extracomment>
        <translation>Protégé par le gardien en arrière-plan (kestrand-cli guard). Cette fenêtre ne fait qu’afficher les comptes ; le gardien applique les plafonds.</translation>
    </message>
    <message id="guardTakeOver">
        <source>Take over</source>
        <extracomment>Button in that banner: asks the background guard to hand the profile over, after which this window enforces the ceilings itself.</extracomment>
        <translation>Prendre le relais</translation>
    </message>
    <message id="guardTakingOver">
        <source>Taking over…</source>
        <extracomment>The same button while the guard is handing over.</extracomment>
        <translation>Prise de relais…</translation>
    </message>
    <message id="accountsListName">
        <source>Accounts</source>
        <extracomment>Accessible name of the list of accounts in the sidebar.</extracomment>
        <translation>Comptes</translation>
    </message>
    <message id="accountMenuFor">
        <source>Actions for %1</source>
        <extracomment>Accessible name of an account row&apos;s menu button; the label is the account&apos;s name. Parameters: %1 = label.</extracomment>
        <translation>Actions pour %1</translation>
    </message>
    <message id="accountCardName">
        <source>Account card</source>
        <extracomment>Accessible name of the scroll area that holds the selected account&apos;s card.</extracomment>
        <translation>Fiche du compte</translation>
    </message>
    <message id="secretShow">
        <source>Show the secret</source>
        <extracomment>Button beside the API secret field that reveals the typed secret.</extracomment>
        <translation>Afficher le secret</translation>
    </message>
    <message id="secretHide">
        <source>Hide the secret</source>
        <extracomment>Button beside the API secret field that masks the typed secret again.</extracomment>
        <translation>Masquer le secret</translation>
    </message>
    <message id="apiSecurityNoteLinux">
        <source>Keys are stored in the system&apos;s Secret Service (GNOME Keyring, KWallet or KeePassXC) and never touch settings files or logs.</source>
        <extracomment>The security note on Linux desktops.</extracomment>
        <translation>Les clés sont conservées dans le Secret Service du système (GNOME Keyring, KWallet ou KeePassXC) et n’apparaissent jamais dans les fichiers de paramètres ni dans les journaux.</translation>
    </message>
    <message id="apiStoredKey">
        <source>Stored key ending in %1</source>
        <extracomment>Shown in the empty API key field while keys are stored; the tail is the key&apos;s last four characters. Parameters: %1 = tail.</extracomment>
        <translation>Clé enregistrée se terminant par %1</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Couper</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Copier</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Coller</translation>
    </message>
    <message id="editSelectAll">
        <source>Select all</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Tout sélectionner</translation>
    </message>
    <message id="eventDone">
        <source>Done</source>
        <extracomment>Spoken before an event&apos;s message: the action succeeded.</extracomment>
        <translation>Fait</translation>
    </message>
    <message id="eventFailed">
        <source>Failed</source>
        <extracomment>Spoken before an event&apos;s message: the action failed.</extracomment>
        <translation>Échec</translation>
    </message>
    <message id="eventAttention">
        <source>Needs attention</source>
        <extracomment>Spoken before an event&apos;s message: a notice that needs a look.</extracomment>
        <translation>À vérifier</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu entry that brings the window forward.</extracomment>
        <translation>Afficher</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu entry that ends the program.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message id="trayStatusPending">
        <source>Protection: checking…</source>
        <extracomment>Tray menu status line before the first summary is known.</extracomment>
        <translation>Protection : vérification…</translation>
    </message>
    <message id="tryItWindowTitle">
        <source>Kestrand — try-it (simulated exchange)</source>
        <extracomment>Window title in the try-it profile; keep the name Kestrand.</extracomment>
        <translation>Kestrand — mode essai (plateforme simulée)</translation>
    </message>
    <message id="changeDelayTitle">
        <source>Changes that loosen protection take effect after</source>
        <extracomment>Settings row: the delay before a change that weakens the trader&apos;s own protection takes effect.</extracomment>
        <translation>Les changements qui assouplissent la protection s’appliquent après</translation>
    </message>
    <message id="changeDelayHint">
        <source>Raising or removing a ceiling, switching protection off or deleting keys waits this long; choosing a shorter delay waits too. A promise to yourself, not a lock.</source>
        <extracomment>Settings hint under the delay choice.</extracomment>
        <translation>Relever ou retirer un plafond, couper la protection ou supprimer les clés attend ce délai ; choisir un délai plus court attend aussi. Une promesse à soi-même, pas un verrou.</translation>
    </message>
    <message id="changeDelayOff">
        <source>Off</source>
        <extracomment>Delay choice: no delay.</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message id="changeDelayOneHour">
        <source>1 hour</source>
        <extracomment>Delay choice.</extracomment>
        <translation>1 heure</translation>
    </message>
    <message id="changeDelayFourHours">
        <source>4 hours</source>
        <extracomment>Delay choice.</extracomment>
        <translation>4 heures</translation>
    </message>
    <message id="changeDelayReset">
        <source>Next daily reset</source>
        <extracomment>Delay choice: until the next daily reset of the limits.</extracomment>
        <translation>Prochaine remise à zéro quotidienne</translation>
    </message>
    <message id="changeDelayPending">
        <source>Changes to %1 at %2</source>
        <extracomment>Settings: a shorter delay was chosen and waits for the current one. Parameters: %1 = delay, %2 = time.</extracomment>
        <translation>Passe à %1 à %2</translation>
    </message>
    <message id="pendingChange">
        <source>%1 → %2 at %3</source>
        <extracomment>Card: a pending change beside its field, e.g. 10 000 → 25 000 USDT at 14:32. Parameters: %1 = from, %2 = to, %3 = time.</extracomment>
        <translation>%1 → %2 à %3</translation>
    </message>
    <message id="pendingRemoval">
        <source>%1: removal at %2</source>
        <extracomment>Card: keys or the account will be removed at a time. Parameters: %1 = what, %2 = time.</extracomment>
        <translation>%1 : suppression à %2</translation>
    </message>
    <message id="pendingCountdown">
        <source>in %1</source>
        <extracomment>Card: time left until a pending change applies, e.g. in 14:59. Parameters: %1 = left.</extracomment>
        <translation>dans %1</translation>
    </message>
    <message id="pendingCancel">
        <source>Cancel change</source>
        <extracomment>Button beside a pending change.</extracomment>
        <translation>Annuler le changement</translation>
    </message>
    <message id="changeFieldEntryPolicy">
        <source>Entry policy</source>
        <extracomment>Name of the setting: what happens to an order above the entry ceiling.</extracomment>
        <translation>Règle d’entrée</translation>
    </message>
    <message id="changeFieldKeys">
        <source>API keys</source>
        <extracomment>Name of the account&apos;s stored API key and secret.</extracomment>
        <translation>Clés API</translation>
    </message>
    <message id="changeFieldAccount">
        <source>Account</source>
        <extracomment>The account itself, as the subject of a pending removal.</extracomment>
        <translation>Compte</translation>
    </message>
    <message id="changeFieldDelay">
        <source>Delay for loosening changes</source>
        <extracomment>Name of the delay setting in the journal.</extracomment>
        <translation>Délai des changements assouplissants</translation>
    </message>
    <message id="changeFieldDailyLoss">
        <source>Max daily loss</source>
        <extracomment>Name of the daily loss limit, as the subject of a pending change.</extracomment>
        <translation>Perte journalière max.</translation>
    </message>
    <message id="changeValueOn">
        <source>on</source>
        <extracomment>The protection switch&apos;s value: on.</extracomment>
        <translation>activée</translation>
    </message>
    <message id="changeValueOff">
        <source>off</source>
        <extracomment>The protection switch&apos;s value: off.</extracomment>
        <translation>désactivée</translation>
    </message>
    <message id="changeValueNone">
        <source>no ceiling</source>
        <extracomment>A ceiling&apos;s value when there is none.</extracomment>
        <translation>aucun plafond</translation>
    </message>
    <message id="changeValueShrink">
        <source>shrink</source>
        <extracomment>Entry policy value: an order above the entry ceiling is shrunk.</extracomment>
        <translation>réduire</translation>
    </message>
    <message id="changeValueCancel">
        <source>cancel</source>
        <extracomment>Entry policy value: an order above the entry ceiling is cancelled.</extracomment>
        <translation>annuler</translation>
    </message>
    <message id="changeValueRemoved">
        <source>removed</source>
        <extracomment>Value of keys or an account that are deleted.</extracomment>
        <translation>supprimé</translation>
    </message>
    <message id="explainChangeScheduled">
        <source>%1: %2 → %3 at %4, after the delay you chose</source>
        <extracomment>Journal: a change that loosens protection waits for the delay the trader chose. Parameters: %1 = field, %2 = from, %3 = to, %4 = time.</extracomment>
        <translation>%1 : %2 → %3 le %4, après le délai choisi</translation>
    </message>
    <message id="explainChangeApplied">
        <source>%1 is now %2: its delay has passed</source>
        <extracomment>Journal: a pending change took effect after its delay. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1 est maintenant %2 : le délai est écoulé</translation>
    </message>
    <message id="explainChangeCancelled">
        <source>%1: the change to %2 was cancelled</source>
        <extracomment>Journal: a pending change was withdrawn. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1 : le changement vers %2 a été annulé</translation>
    </message>
    <message id="accountChangePending">
        <source>A change is pending</source>
        <extracomment>Sidebar row and tray status: a change that loosens protection is waiting.</extracomment>
        <translation>Un changement est en attente</translation>
    </message>
    <message id="quitTitle">
        <source>Quit Kestrand?</source>
        <extracomment>Title of the quit confirmation.</extracomment>
        <translation>Quitter Kestrand ?</translation>
    </message>
    <message id="quitBody">
        <source>Protection stops: no limit is enforced until Kestrand runs again.</source>
        <extracomment>Quit confirmation: what quitting means while protection is on.</extracomment>
        <translation>La protection s’arrête : aucun plafond n’est appliqué tant que Kestrand ne tourne pas.</translation>
    </message>
    <message id="quitPending">
        <source>Pending changes apply at their time once Kestrand runs: %1</source>
        <extracomment>Quit confirmation: the pending changes that apply later. Parameters: %1 = changes.</extracomment>
        <translation>Les changements en attente s’appliquent à leur heure dès que Kestrand tourne : %1</translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Premier jour sous protection. La limite est fixée et le plafond fonctionne.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Six mois sans dépassement. Le marché a changé d’humeur plusieurs fois ; vous, non.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Cent jours. C’est plus longtemps que ne dure la plupart des systèmes de trading.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Un mois sans dépassement. Regardez votre limite — il est peut-être temps de la laisser tranquille plutôt que de la relever.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Trois jours d’affilée sans dépassement. Ce n’est plus un hasard.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Trois semaines d’affilée. C’est à peu près le temps qu’il faut pour qu’une habitude ne demande plus d’effort.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Deux mois. Le limiteur n’intervient presque plus — le travail est le vôtre, pas le sien.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Deux semaines. La taille d’entrée n’est plus une question d’humeur.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Une semaine entière sans le moindre dépassement. L’habitude s’installe.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Un an sans dépassement. Personne ne raconte d’histoires sur de telles séries, car il n’y a rien à raconter.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Vous voilà de retour au bureau avec une limite en place. C’est la différence entre un faux pas et la ruine.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Hier, il y a eu un dépassement ; aujourd’hui, c’est propre. Le compte repart de zéro.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Hier est déjà compté. Aujourd’hui compte à part.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Le premier jour après un dépassement est le plus coûteux. Ensuite, cela coûte moins cher.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>La série est remise à zéro, l’habitude non. Les habitudes se comptent en retours, pas en jours.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Un jour sans dépassement. C’est tout le travail — refaites pareil demain.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>La discipline a l’air ennuyeuse. L’ennui, c’est bien.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Une journée calme vaut mieux qu’une journée chanceuse. La chance ne se répète pas exprès.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Encore une journée où le plafond n’a pas eu à être mis à l’épreuve.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>La série grandit exactement aussi longtemps que vous ne faites rien de plus.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>La limite tient. Rien à faire — c’est ça, le résultat.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Pas une seule intervention. Vos entrées ont eu la taille choisie à l’avance.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Le limiteur n’a pas servi aujourd’hui. C’est ainsi que cela devrait être la plupart du temps.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Il ne s’est rien passé. La meilleure nouvelle qu’une journée de trading puisse apporter.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>La taille d’entrée est sous contrôle. C’est la seule chose qui le soit jamais.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Vous tradez selon vos propres règles, pas selon l’humeur du marché.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Regardez la taille d’entrée que vous avez fixée il y a une semaine. C’est une personne calme qui a choisi ce chiffre.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Un dépassement est une donnée, pas un verdict. Le limiteur existe pour qu’un dérapage vous coûte moins cher.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Ne relevez pas la limite aujourd’hui. Juste après un dépassement, ce n’est pas le bon sens qui réclame un plafond plus haut.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>N’essayez pas de vous refaire aujourd’hui. Le trading de revanche, c’est la même entrée, en plus gros.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Emportez votre téléphone dans une autre pièce pendant une heure. Ne l’éteignez pas — éloignez-le.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Dites à voix haute combien vous acceptez de perdre aujourd’hui. À voix haute — dit en silence, le chiffre dérive.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Comptez vos heures de sommeil. Moins de six, et la journée de trading est terminée.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Fermez le terminal pendant quinze minutes. Pas de post-mortem, pas d’analyse — éloignez-vous simplement de l’écran.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Si c’est le troisième dépassement de la semaine, le problème n’est pas le marché. Réduisez la limite à une taille qui ne vous manquera pas.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Allez marcher sans votre téléphone. Vingt minutes à pied vous rendent votre arithmétique.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Buvez de l’eau et mangez quelque chose. La faim et la déshydratation réduisent votre horizon à une seule bougie.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Notez ce qui s’est passé dans la minute avant votre entrée. Pas sur le graphique — en vous.</translation>
    </message>
</context>
</TS>
