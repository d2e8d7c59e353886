<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Ações da conta</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Renomear o cartão</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Nome do cartão</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Remover conta</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>Title of the dialog that confirms removing an account card. Parameters: %1 = label.</extracomment>
        <translation>Remover “%1”?</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>As chaves de API e os limites salvos são removidos junto com o cartão, e a proteção desta conta deixa de funcionar. As posições abertas na corretora não são alteradas.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Voltar às contas</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <extracomment>Same text as settingsTitle.</extracomment>
        <translation>Configurações</translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Nenhuma conta ainda</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Adicione uma corretora para ativar a proteção</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <extracomment>Label above the equity amount in the sidebar.</extracomment>
        <translation>Patrimônio</translation>
    </message>
    <message id="equityLine">
        <source>Equity: %1</source>
        <extracomment>Tooltip line in the compact sidebar; the amount includes the unit, such as 1 234.50 USDT. Parameters: %1 = amount.</extracomment>
        <translation>Patrimônio: %1</translation>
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
        <translation>A proteção está funcionando</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Erro de conexão</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>The error text comes from the program itself and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Erro: %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Sem chaves de API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Nenhum limite definido</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Sem conexão com a corretora</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>O interruptor da proteção está desligado</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <extracomment>Label above the short streak count in the sidebar.</extracomment>
        <translation>Em dia</translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>Clean days of the streak, in the narrow sidebar column. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>Clean days of the streak. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n dia sem violações</numerusform>
            <numerusform>%n dias sem violações</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>A sequência foi quebrada hoje</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>The longest streak so far. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Melhor sequência — %n dia</numerusform>
            <numerusform>Melhor sequência — %n dias</numerusform>
        </translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Sequência em pausa</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>A proteção não está funcionando agora, então os dias não estão sendo contados. O que você conquistou fica guardado e continua assim que a proteção voltar.</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>The age is one of secondsShort, minutesShort or hoursMore. Parameters: %1 = age.</extracomment>
        <translation>Sem atualização há %1 — dados desatualizados</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>The time is a date and time such as 05.03.2026 14:05:09. Parameters: %1 = time.</extracomment>
        <translation>Última atualização: %1</translation>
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
        <translation>mais de uma hora</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Chaves de API</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Configuradas ✓</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Falhou ✗</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Não configuradas</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Chave de API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Segredo da API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Conta demo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <extracomment>The host name of the exchange&apos;s demo REST endpoint. Keep exactly as in English.</extracomment>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Remover chaves</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>As chaves ficam no cofre do sistema (Acesso às Chaves / Gerenciador de Credenciais) e nunca vão para arquivos de configuração ou logs.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>A proteção precisa de chaves de API para funcionar</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Os limites não são verificados e as posições não são reduzidas.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Inserir chaves de API</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Valor máximo da posição</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Teto do valor total da posição por símbolo</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Valor máximo de entrada</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Teto do valor de uma única entrada (ordem)</translation>
    </message>
    <message id="maxDailyLossHint">
        <source>A larger loss in one trading day blocks new entries until the daily reset</source>
        <translation>Uma perda maior em um dia de negociação bloqueia novas entradas até o reinício diário</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limite ativo</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Vazio — limite desligado</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Ainda não aplicado</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>As alterações ainda não foram aplicadas</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press &quot;Apply&quot;.</source>
        <translation>A proteção ainda funciona com os valores anteriores. Clique em “Aplicar”.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Descartar alterações</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>O novo limite vai cortar posições abertas</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>The amount is a number such as 1 234.50. Parameters: %n = count, %1 = amount.</extracomment>
        <translation>
            <numerusform>Vai cortar %n posição a mercado em cerca de %1 USDT.</numerusform>
            <numerusform>Vai cortar %n posições a mercado em cerca de %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Parte do volume é fechada a mercado — o prejuízo é realizado. Os números são aproximados: o motor calcula o tamanho exato com arredondamento ao passo do lote.</translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>As ordens ativas também serão reduzidas ou canceladas.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the &quot;Value&quot; column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>Both amounts include the unit, such as 1 000.00 USDT. Parameters: %1 = limit, %2 = own.</extracomment>
        <translation>O limite restringe o valor total da posição, alavancagem incluída — o mesmo número da coluna “Valor” na corretora. Um limite de %1 a 20x equivale a %2 do seu próprio dinheiro.</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Vale apenas para perpétuos em USDT. Spot, contratos inversos e opções são invisíveis para o app e não são limitados.</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Posição mais próxima do limite</translation>
    </message>
    <message id="dailyLossToday">
        <source>Today</source>
        <extracomment>Label of today&apos;s result against the daily loss limit, in the protection section.</extracomment>
        <translation>Hoje</translation>
    </message>
    <message id="dailyLossOfLimit">
        <source>%1 of %2</source>
        <extracomment>Today&apos;s result and the daily loss limit, as -182.40 of -300.00 USDT. Parameters: %1 = today, %2 = limit.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message id="dailyLossFirstSight">
        <source>Counted from Kestrand&apos;s first look at the account today</source>
        <extracomment>Under today&apos;s result when Kestrand was not running when the day started.</extracomment>
        <translation>Contado desde a primeira olhada do Kestrand na conta hoje</translation>
    </message>
    <message id="lockedUntil">
        <source>Locked until %1</source>
        <extracomment>The daily loss limit was reached: no entries until the reset. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = time.</extracomment>
        <translation>Bloqueado até %1</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Posições abertas</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Nenhuma posição aberta</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>As posições aparecem aqui assim que você entra no mercado</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Ordens ativas</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Nenhuma ordem ativa</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>As ordens que ainda não foram executadas aparecem aqui</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>O que a proteção fez</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Nenhum evento ainda</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Cada ação aparece aqui: posição reduzida, ordem reduzida ou cancelada</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Valor</translation>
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
        <translation>%1 do limite de %2</translation>
    </message>
    <message id="orderOverEntryLimit">
        <source>Over the entry limit of %1</source>
        <extracomment>Tooltip of an order worth more than the entry limit; the limit includes the unit, such as 1 000.00 USDT. Parameters: %1 = limit.</extracomment>
        <translation>Acima do limite de entrada de %1</translation>
    </message>
    <message id="filledQty">
        <source>Filled: %1</source>
        <extracomment>Tooltip of a partly filled order; the quantity is a plain number such as 0.25. Parameters: %1 = qty.</extracomment>
        <translation>Executado: %1</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>reduce-only</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <extracomment>Shown after reduceOnly and a dash.</extracomment>
        <translation>a proteção nunca mexe nessas ordens, elas só reduzem o risco</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>mercado</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>As chaves de API agora apontam para outra conta — o histórico anterior foi apagado</translation>
    </message>
    <message id="explainOrderOverEntry">
        <source>%1 order for %2 is over the entry limit of %3</source>
        <extracomment>What protection found. The symbol is a contract such as BTCUSDT; amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>A ordem de %1 de %2 excede o limite de entrada de %3</translation>
    </message>
    <message id="explainOrderRaisesPosition">
        <source>%1 order for %2 would raise the position to %3, over the position limit of %4</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = resulting, %4 = limit.</extracomment>
        <translation>A ordem de %1 de %2 elevaria a posição a %3, acima do limite de posição de %4</translation>
    </message>
    <message id="explainOrderOpensPosition">
        <source>%1 order for %2 would open a position over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>A ordem de %1 de %2 abriria uma posição acima do limite de posição de %3</translation>
    </message>
    <message id="explainOrderDuringLockout">
        <source>%1 order for %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>A ordem de %1 de %2 chegou enquanto o limite de perda diária bloqueia toda nova entrada</translation>
    </message>
    <message id="explainEntryDuringLockout">
        <source>%1 entry of %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>A entrada em %1 de %2 chegou enquanto o limite de perda diária bloqueia toda nova entrada</translation>
    </message>
    <message id="explainLossLimitReached">
        <source>Today&apos;s result of %1 went past the daily loss limit of %2</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = result, %2 = limit.</extracomment>
        <translation>O resultado do dia, %1, passou do limite de perda diária de %2</translation>
    </message>
    <message id="explainLockedUntil">
        <source>no position may be opened or enlarged until %1</source>
        <extracomment>What protection did. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = until.</extracomment>
        <translation>nenhuma posição pode ser aberta ou aumentada até %1</translation>
    </message>
    <message id="explainLockoutEnded">
        <source>The daily lockout is over: new entries are allowed again</source>
        <extracomment>What happened. No parameters.</extracomment>
        <translation>O bloqueio do dia terminou: novas entradas voltaram a ser permitidas</translation>
    </message>
    <message id="explainPositionOverLimit">
        <source>%1 position of %2 is over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>A posição de %1 de %2 excede o limite de posição de %3</translation>
    </message>
    <message id="explainPositionOverLimitEntryToo">
        <source>%1 position of %2 is over the position limit of %3 (the entry is also over the entry limit of %4)</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = entryLimit.</extracomment>
        <translation>A posição de %1 de %2 excede o limite de posição de %3 (a entrada também excede o limite de entrada de %4)</translation>
    </message>
    <message id="explainEntryOverLimit">
        <source>%1 entry of %2 is over the entry limit of %3; the market order filled before it could be intercepted</source>
        <extracomment>What protection found: a market order filled at once. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>A entrada em %1 de %2 excede o limite de entrada de %3; a ordem a mercado foi executada antes que pudesse ser interceptada</translation>
    </message>
    <message id="explainEntryOverLimitPositionToo">
        <source>%1 entry of %2 is over the entry limit of %3 (the position is also over the position limit of %4); the market order filled before it could be intercepted</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = positionLimit.</extracomment>
        <translation>A entrada em %1 de %2 excede o limite de entrada de %3 (a posição também excede o limite de posição de %4); a ordem a mercado foi executada antes que pudesse ser interceptada</translation>
    </message>
    <message id="explainCancelBelowMinLot">
        <source>the allowed size is below the minimum lot of %1, cancelling the order (%2)</source>
        <extracomment>What protection does; follows the finding after explainJoin. Say it so that it reads right whether the action then worked or failed. quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = open.</extracomment>
        <translation>o tamanho permitido é menor que o lote mínimo de %1, a ordem é cancelada (%2)</translation>
    </message>
    <message id="explainCancelOrder">
        <source>cancelling the order (%1)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = open.</extracomment>
        <translation>a ordem é cancelada (%1)</translation>
    </message>
    <message id="explainCancelUnfilledRest">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = filled, %2 = open.</extracomment>
        <translation>%1 já executado e não dá para reduzir, o restante não executado é cancelado (%2)</translation>
    </message>
    <message id="explainShrinkOrder">
        <source>shrinking the order to %1 (%2 instead of %3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = newQty, %3 = qty.</extracomment>
        <translation>a ordem é reduzida para %1 (%2 em vez de %3)</translation>
    </message>
    <message id="explainCloseWholePosition">
        <source>the rest would be below the minimum lot of %1, closing the whole position for %2 (%3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = value, %3 = qty.</extracomment>
        <translation>o restante ficaria abaixo do lote mínimo de %1, a posição inteira é fechada por %2 (%3)</translation>
    </message>
    <message id="explainReducePosition">
        <source>reducing the position by %1 (%2)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>a posição é reduzida em %1 (%2)</translation>
    </message>
    <message id="explainReducePositionMinLot">
        <source>reducing the position by %1 (%2, the minimum lot)</source>
        <extracomment>As explainReducePosition, when the cut was raised to the contract&apos;s minimum lot. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>a posição é reduzida em %1 (%2, lote mínimo)</translation>
    </message>
    <message id="explainOutcomeFailed">
        <source>failed: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>falhou: %1</translation>
    </message>
    <message id="explainOutcomeUnknown">
        <source>connection lost, the result is unknown, checking: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>conexão perdida, resultado desconhecido, verificando: %1</translation>
    </message>
    <message id="explainOutcomeFilledFirst">
        <source>the order had already filled; the position limit takes over</source>
        <extracomment>How the action ended: the order filled before it could be changed.</extracomment>
        <translation>a ordem já tinha sido executada; agora atua o limite de posição</translation>
    </message>
    <message id="explainOutcomeStopped">
        <source>work stopped, the result was not checked</source>
        <extracomment>How the action ended: the account was stopped while the exchange had the request.</extracomment>
        <translation>o trabalho parou, o resultado não foi verificado</translation>
    </message>
    <message id="explainConnectFailed">
        <source>Could not connect: %1</source>
        <extracomment>A runtime error. The error text comes from the exchange or the program and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Falha ao conectar: %1</translation>
    </message>
    <message id="explainPositionStreamFailed">
        <source>Position updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Falha nas atualizações de posições: %1</translation>
    </message>
    <message id="explainOrderStreamFailed">
        <source>Order updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Falha nas atualizações de ordens: %1</translation>
    </message>
    <message id="explainStatusStreamFailed">
        <source>Connection status updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Falha nas atualizações do status da conexão: %1</translation>
    </message>
    <message id="explainPollFailed">
        <source>Exchange poll failed: %1</source>
        <extracomment>A runtime error: the regular request for positions, orders and equity failed. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Falha ao consultar a corretora: %1</translation>
    </message>
    <message id="explainEngineFailed">
        <source>Limit check failed: %1</source>
        <extracomment>A runtime error of the limit engine. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Falha na verificação dos limites: %1</translation>
    </message>
    <message id="explainActionFailed">
        <source>%1: the action failed: %2</source>
        <extracomment>A runtime error while acting on a contract such as BTCUSDT. The error text may be in another language. Parameters: %1 = symbol, %2 = error.</extracomment>
        <translation>%1: a ação falhou: %2</translation>
    </message>
    <message id="explainSaveKeysFailed">
        <source>Could not save the keys: %1</source>
        <extracomment>A runtime error of the system vault. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Não foi possível salvar as chaves: %1</translation>
    </message>
    <message id="explainJoin">
        <source>%1 — %2</source>
        <extracomment>Joins the clauses of one explanation: what protection found, what it did, how that ended. Each is a complete clause; choose the punctuation your language uses between them. Parameters: %1 = first, %2 = next.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message id="errorCheckApiKey">
        <source>check the API key and its permissions</source>
        <extracomment>Follows the exchange&apos;s refusal of the API key, after a dash: what the trader should do.</extracomment>
        <translation>verifique a chave de API e as permissões dela</translation>
    </message>
    <message id="errorKeychainUnavailable">
        <source>The system keychain is unavailable: %1</source>
        <extracomment>The error text comes from the operating system&apos;s keychain and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>O cofre de chaves do sistema não está disponível: %1</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Nenhuma conta</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>A proteção não está funcionando — erro</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>Counts of protected accounts and of all accounts. Parameters: %1 = protecting, %2 = total.</extracomment>
        <translation>Proteção parcial · %1 de %2</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>A proteção está ativa</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n conta</numerusform>
            <numerusform>%n contas</numerusform>
        </translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>A versão %1 está disponível</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Esta versão pode não proteger você</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>A versão %1 tem um defeito conhecido: os limites podem não disparar enquanto o app parece estar funcionando bem. Atualize antes de abrir novas posições.</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>O app será fechado durante a atualização</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Enquanto você instala a nova versão, o app não está rodando: os limites não são verificados e as posições não são reduzidas. Escolha um momento em que isso seja aceitável.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Você tem %n posição aberta agora.</numerusform>
            <numerusform>Você tem %n posições abertas agora.</numerusform>
        </translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Novidades</translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Abrir a página de download</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Igual ao sistema</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <extracomment>A small tag after a language name in the language list.</extracomment>
        <translation>automática</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Tradução automática, não revisada por um falante nativo. Inglês e russo são escritos à mão.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Fechar esconde a janela — a proteção continua funcionando</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>A proteção está ativa antes de você abrir o terminal</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Indisponível neste sistema — faltam permissões. Adicione o app à inicialização manualmente.</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <extracomment>Settings row: the switch for desktop notifications.</extracomment>
        <translation>Notificações</translation>
    </message>
    <message id="notificationsHint">
        <source>A desktop notice when protection cuts a position or an order, fails, or stops working</source>
        <translation>Um aviso na área de trabalho quando a proteção reduz uma posição ou ordem, falha ou deixa de funcionar</translation>
    </message>
    <message id="hiddenNoticeTitle">
        <source>Kestrand is still running</source>
        <extracomment>Title of the desktop notification shown the first time the window hides on a desktop without a tray.</extracomment>
        <translation>O Kestrand continua em execução</translation>
    </message>
    <message id="hiddenNoticeBody">
        <source>Protection keeps running with the window closed. Start Kestrand again to bring the window back.</source>
        <translation>A proteção continua ativa com a janela fechada. Inicie o Kestrand novamente para trazer a janela de volta.</translation>
    </message>
    <message id="noticeActedTitle">
        <source>%1: protection acted</source>
        <extracomment>Desktop notification title; the label is the account card&apos;s name. The body is the explanation of what was done. Parameters: %1 = label.</extracomment>
        <translation>%1: a proteção atuou</translation>
    </message>
    <message id="noticeFailedTitle">
        <source>%1: protection could not act</source>
        <extracomment>Desktop notification title when an enforcement action failed. Parameters: %1 = label.</extracomment>
        <translation>%1: a proteção não conseguiu atuar</translation>
    </message>
    <message id="noticeStoppedTitle">
        <source>%1: protection stopped working</source>
        <extracomment>Desktop notification title when an account&apos;s protection has stopped (error or no connection). Parameters: %1 = label.</extracomment>
        <translation>%1: a proteção deixou de funcionar</translation>
    </message>
    <message id="noticeMore" numerus="yes">
        <source>%1: %n more protection events</source>
        <extracomment>Desktop notification title summarising events held back while notifications for the account were paused. Parameters: %1 = label, %n = count.</extracomment>
        <translation>
            <numerusform>%1: mais %n evento de proteção</numerusform>
            <numerusform>%1: mais %n eventos de proteção</numerusform>
        </translation>
    </message>
    <message id="tryItBanner">
        <source>Try-it mode: a simulated exchange on this computer with a demo account. Your real accounts and keys are not used.</source>
        <extracomment>Banner across the top of the window when the program runs the try-it profile against the local exchange simulator.</extracomment>
        <translation>Modo de teste: uma corretora simulada neste computador com uma conta demo. Suas contas e chaves reais não são usadas.</translation>
    </message>
    <message id="guardBanner">
        <source>Protected by the background guard (kestrand-cli guard). This window only shows the accounts; the guard enforces the ceilings.</source>
        <extracomment>Banner across the top of the window while the headless guard (kestrand-cli guard, often its systemd unit) holds the profile: the window shows the accounts read-only.</extracomment>
        <translation>Protegido pelo guardião em segundo plano (kestrand-cli guard). Esta janela apenas mostra as contas; o guardião aplica os limites.</translation>
    </message>
    <message id="guardTakeOver">
        <source>Take over</source>
        <extracomment>Button in that banner: asks the background guard to hand the profile over, after which this window enforces the ceilings itself.</extracomment>
        <translation>Assumir</translation>
    </message>
    <message id="guardTakingOver">
        <source>Taking over…</source>
        <extracomment>The same button while the guard is handing over.</extracomment>
        <translation>Assumindo…</translation>
    </message>
    <message id="accountsListName">
        <source>Accounts</source>
        <extracomment>Accessible name of the list of accounts in the sidebar.</extracomment>
        <translation>Contas</translation>
    </message>
    <message id="accountMenuFor">
        <source>Actions for %1</source>
        <extracomment>Accessible name of an account row&apos;s menu button; the label is the account&apos;s name. Parameters: %1 = label.</extracomment>
        <translation>Ações de %1</translation>
    </message>
    <message id="accountCardName">
        <source>Account card</source>
        <extracomment>Accessible name of the scroll area that holds the selected account&apos;s card.</extracomment>
        <translation>Cartão da conta</translation>
    </message>
    <message id="secretShow">
        <source>Show the secret</source>
        <extracomment>Button beside the API secret field that reveals the typed secret.</extracomment>
        <translation>Mostrar o segredo</translation>
    </message>
    <message id="secretHide">
        <source>Hide the secret</source>
        <extracomment>Button beside the API secret field that masks the typed secret again.</extracomment>
        <translation>Ocultar o segredo</translation>
    </message>
    <message id="apiSecurityNoteLinux">
        <source>Keys are stored in the system&apos;s Secret Service (GNOME Keyring, KWallet or KeePassXC) and never touch settings files or logs.</source>
        <extracomment>The security note on Linux desktops.</extracomment>
        <translation>As chaves ficam guardadas no Secret Service do sistema (GNOME Keyring, KWallet ou KeePassXC) e nunca vão para arquivos de configuração nem para registros.</translation>
    </message>
    <message id="apiStoredKey">
        <source>Stored key ending in %1</source>
        <extracomment>Shown in the empty API key field while keys are stored; the tail is the key&apos;s last four characters. Parameters: %1 = tail.</extracomment>
        <translation>Chave guardada terminada em %1</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Recortar</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Copiar</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Colar</translation>
    </message>
    <message id="editSelectAll">
        <source>Select all</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Selecionar tudo</translation>
    </message>
    <message id="eventDone">
        <source>Done</source>
        <extracomment>Spoken before an event&apos;s message: the action succeeded.</extracomment>
        <translation>Concluído</translation>
    </message>
    <message id="eventFailed">
        <source>Failed</source>
        <extracomment>Spoken before an event&apos;s message: the action failed.</extracomment>
        <translation>Falhou</translation>
    </message>
    <message id="eventAttention">
        <source>Needs attention</source>
        <extracomment>Spoken before an event&apos;s message: a notice that needs a look.</extracomment>
        <translation>Requer atenção</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu entry that brings the window forward.</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu entry that ends the program.</extracomment>
        <translation>Sair</translation>
    </message>
    <message id="trayStatusPending">
        <source>Protection: checking…</source>
        <extracomment>Tray menu status line before the first summary is known.</extracomment>
        <translation>Proteção: verificando…</translation>
    </message>
    <message id="tryItWindowTitle">
        <source>Kestrand — try-it (simulated exchange)</source>
        <extracomment>Window title in the try-it profile; keep the name Kestrand.</extracomment>
        <translation>Kestrand — modo de teste (corretora simulada)</translation>
    </message>
    <message id="changeDelayTitle">
        <source>Changes that loosen protection take effect after</source>
        <extracomment>Settings row: the delay before a change that weakens the trader&apos;s own protection takes effect.</extracomment>
        <translation>Mudanças que afrouxam a proteção valem após</translation>
    </message>
    <message id="changeDelayHint">
        <source>Raising or removing a ceiling, switching protection off or deleting keys waits this long; choosing a shorter delay waits too. A promise to yourself, not a lock.</source>
        <extracomment>Settings hint under the delay choice.</extracomment>
        <translation>Subir ou remover um limite, desligar a proteção ou apagar as chaves espera esse tempo; escolher uma espera menor também espera. Uma promessa a si mesmo, não uma tranca.</translation>
    </message>
    <message id="changeDelayOff">
        <source>Off</source>
        <extracomment>Delay choice: no delay.</extracomment>
        <translation>Desligado</translation>
    </message>
    <message id="changeDelayOneHour">
        <source>1 hour</source>
        <extracomment>Delay choice.</extracomment>
        <translation>1 hora</translation>
    </message>
    <message id="changeDelayFourHours">
        <source>4 hours</source>
        <extracomment>Delay choice.</extracomment>
        <translation>4 horas</translation>
    </message>
    <message id="changeDelayReset">
        <source>Next daily reset</source>
        <extracomment>Delay choice: until the next daily reset of the limits.</extracomment>
        <translation>Próximo reinício diário</translation>
    </message>
    <message id="changeDelayPending">
        <source>Changes to %1 at %2</source>
        <extracomment>Settings: a shorter delay was chosen and waits for the current one. Parameters: %1 = delay, %2 = time.</extracomment>
        <translation>Muda para %1 às %2</translation>
    </message>
    <message id="pendingChange">
        <source>%1 → %2 at %3</source>
        <extracomment>Card: a pending change beside its field, e.g. 10 000 → 25 000 USDT at 14:32. Parameters: %1 = from, %2 = to, %3 = time.</extracomment>
        <translation>%1 → %2 às %3</translation>
    </message>
    <message id="pendingRemoval">
        <source>%1: removal at %2</source>
        <extracomment>Card: keys or the account will be removed at a time. Parameters: %1 = what, %2 = time.</extracomment>
        <translation>%1: remoção às %2</translation>
    </message>
    <message id="pendingCountdown">
        <source>in %1</source>
        <extracomment>Card: time left until a pending change applies, e.g. in 14:59. Parameters: %1 = left.</extracomment>
        <translation>em %1</translation>
    </message>
    <message id="pendingCancel">
        <source>Cancel change</source>
        <extracomment>Button beside a pending change.</extracomment>
        <translation>Cancelar mudança</translation>
    </message>
    <message id="changeFieldEntryPolicy">
        <source>Entry policy</source>
        <extracomment>Name of the setting: what happens to an order above the entry ceiling.</extracomment>
        <translation>Política de entrada</translation>
    </message>
    <message id="changeFieldKeys">
        <source>API keys</source>
        <extracomment>Name of the account&apos;s stored API key and secret.</extracomment>
        <translation>Chaves de API</translation>
    </message>
    <message id="changeFieldAccount">
        <source>Account</source>
        <extracomment>The account itself, as the subject of a pending removal.</extracomment>
        <translation>Conta</translation>
    </message>
    <message id="changeFieldDelay">
        <source>Delay for loosening changes</source>
        <extracomment>Name of the delay setting in the journal.</extracomment>
        <translation>Espera para mudanças que afrouxam</translation>
    </message>
    <message id="changeFieldDailyLoss">
        <source>Max daily loss</source>
        <extracomment>Name of the daily loss limit, as the subject of a pending change.</extracomment>
        <translation>Perda diária máx.</translation>
    </message>
    <message id="changeValueOn">
        <source>on</source>
        <extracomment>The protection switch&apos;s value: on.</extracomment>
        <translation>ligada</translation>
    </message>
    <message id="changeValueOff">
        <source>off</source>
        <extracomment>The protection switch&apos;s value: off.</extracomment>
        <translation>desligada</translation>
    </message>
    <message id="changeValueNone">
        <source>no ceiling</source>
        <extracomment>A ceiling&apos;s value when there is none.</extracomment>
        <translation>sem limite</translation>
    </message>
    <message id="changeValueShrink">
        <source>shrink</source>
        <extracomment>Entry policy value: an order above the entry ceiling is shrunk.</extracomment>
        <translation>reduzir</translation>
    </message>
    <message id="changeValueCancel">
        <source>cancel</source>
        <extracomment>Entry policy value: an order above the entry ceiling is cancelled.</extracomment>
        <translation>cancelar</translation>
    </message>
    <message id="changeValueRemoved">
        <source>removed</source>
        <extracomment>Value of keys or an account that are deleted.</extracomment>
        <translation>removido</translation>
    </message>
    <message id="explainChangeScheduled">
        <source>%1: %2 → %3 at %4, after the delay you chose</source>
        <extracomment>Journal: a change that loosens protection waits for the delay the trader chose. Parameters: %1 = field, %2 = from, %3 = to, %4 = time.</extracomment>
        <translation>%1: %2 → %3 em %4, após a espera escolhida</translation>
    </message>
    <message id="explainChangeApplied">
        <source>%1 is now %2: its delay has passed</source>
        <extracomment>Journal: a pending change took effect after its delay. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1 agora é %2: a espera terminou</translation>
    </message>
    <message id="explainChangeCancelled">
        <source>%1: the change to %2 was cancelled</source>
        <extracomment>Journal: a pending change was withdrawn. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1: a mudança para %2 foi cancelada</translation>
    </message>
    <message id="accountChangePending">
        <source>A change is pending</source>
        <extracomment>Sidebar row and tray status: a change that loosens protection is waiting.</extracomment>
        <translation>Há uma mudança pendente</translation>
    </message>
    <message id="quitTitle">
        <source>Quit Kestrand?</source>
        <extracomment>Title of the quit confirmation.</extracomment>
        <translation>Sair do Kestrand?</translation>
    </message>
    <message id="quitBody">
        <source>Protection stops: no limit is enforced until Kestrand runs again.</source>
        <extracomment>Quit confirmation: what quitting means while protection is on.</extracomment>
        <translation>A proteção para: nenhum limite é aplicado até o Kestrand rodar de novo.</translation>
    </message>
    <message id="quitPending">
        <source>Pending changes apply at their time once Kestrand runs: %1</source>
        <extracomment>Quit confirmation: the pending changes that apply later. Parameters: %1 = changes.</extracomment>
        <translation>As mudanças pendentes valem no horário delas quando o Kestrand rodar: %1</translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Primeiro dia sob proteção. O limite está definido e o teto funciona.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Meio ano sem violações. O mercado mudou de humor várias vezes; você, não.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Cem dias. Isso é mais do que dura a maioria dos sistemas de trading.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Um mês sem violações. Olhe para o seu limite — talvez seja hora de deixá-lo como está, em vez de aumentá-lo.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Três dias seguidos sem violações. Isso já não é acaso.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Três semanas seguidas. É mais ou menos o tempo que leva até o hábito deixar de custar esforço.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Dois meses. O limitador quase não intervém mais — o trabalho é seu, não dele.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Duas semanas. O tamanho da entrada deixou de ser questão de humor.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Uma semana inteira sem nenhuma violação. O hábito começou.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Um ano sem violações. Ninguém conta histórias sobre sequências assim, porque não há nada para contar.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Você voltou à mesa com um limite definido. Essa é a diferença entre um tropeço e quebrar a conta.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Ontem houve uma violação, hoje está limpo. A contagem recomeça.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Ontem já foi contado. Hoje conta por si só.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>O primeiro dia depois de uma violação é o caro. Daqui em diante fica mais barato.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>A sequência zerou, o hábito não. Hábitos se contam em retornos, não em dias.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Um dia sem violações. Esse é todo o trabalho — faça o mesmo amanhã.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Disciplina parece chata. Chato é bom.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Um dia calmo vale mais que um dia de sorte. Sorte não se repete de propósito.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Mais um dia em que o teto não precisou ser testado.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>A sequência cresce exatamente enquanto você não faz nada a mais.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>O limite está segurando. Nada a fazer — esse é o resultado.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Nenhuma intervenção. Você entrou com o tamanho que tinha escolhido antes.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>O limitador não foi necessário hoje. É assim que deve ser na maior parte do tempo.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Nada aconteceu. A melhor notícia que um dia de trading pode trazer.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>O tamanho da entrada está sob controle. É a única coisa que algum dia está.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Você opera pelas suas próprias regras, não pelo humor do mercado.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Olhe para o tamanho de entrada que você definiu há uma semana. Quem escolheu esse número foi uma pessoa calma.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Uma violação é um dado, não um veredito. O limitador existe para que perder o controle custe menos.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Não aumente o limite hoje. Logo depois de uma violação, não é o bom senso que quer um teto mais alto.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Não tente recuperar hoje. Trade de vingança é a mesma entrada, só que maior.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Leve o celular para outro cômodo por uma hora. Não desligue — leve para longe.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Diga em voz alta quanto você aceita perder hoje. Em voz alta — dito em silêncio, o número se desloca.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Conte as horas que você dormiu. Menos de seis, e o dia de trading acabou.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Feche o terminal por quinze minutos. Sem autópsia, sem análise — apenas se afaste da tela.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Se esta é a terceira violação da semana, o problema não é o mercado. Reduza o limite para um tamanho do qual você não vai sentir falta.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Faça uma caminhada sem o celular. Vinte minutos a pé trazem sua aritmética de volta.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Beba água e coma alguma coisa. Fome e desidratação encolhem seu horizonte a um único candle.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Anote o que aconteceu no minuto antes de você entrar. Não no gráfico — dentro de você.</translation>
    </message>
</context>
</TS>
