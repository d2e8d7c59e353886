<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Hesap ekle</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Hesap işlemleri</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Kartı yeniden adlandır</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Kart adı</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Hesabı kaldır</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>Title of the dialog that confirms removing an account card. Parameters: %1 = label.</extracomment>
        <translation>“%1” kaldırılsın mı?</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Kayıtlı API anahtarları ve limitler kartla birlikte kaldırılır ve bu hesabın koruması çalışmayı bırakır. Borsadaki açık pozisyonlara dokunulmaz.</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Hesaplara dön</translation>
    </message>
    <message id="navSettings">
        <source>Settings</source>
        <extracomment>Same text as settingsTitle.</extracomment>
        <translation>Ayarlar</translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Henüz hesap yok</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Korumayı açmak için bir borsa ekleyin</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <extracomment>Label above the equity amount in the sidebar.</extracomment>
        <translation>Özsermaye</translation>
    </message>
    <message id="equityLine">
        <source>Equity: %1</source>
        <extracomment>Tooltip line in the compact sidebar; the amount includes the unit, such as 1 234.50 USDT. Parameters: %1 = amount.</extracomment>
        <translation>Özsermaye: %1</translation>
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
        <translation>Koruma çalışıyor</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Bağlantı hatası</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>The error text comes from the program itself and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Hata: %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>API anahtarı yok</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Limit belirlenmedi</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Borsaya bağlı değil</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Koruma düğmesi kapalı</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <extracomment>Label above the short streak count in the sidebar.</extracomment>
        <translation>Yolunda</translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>Clean days of the streak, in the narrow sidebar column. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>Clean days of the streak. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>İhlalsiz %n gün</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Seri bugün bozuldu</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>The longest streak so far. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>En iyi seri — %n gün</numerusform>
        </translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Seri beklemede</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Koruma şu anda çalışmıyor, bu yüzden günler sayılmıyor. Kazandıklarınız korunur ve koruma geri geldiğinde devam eder.</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>The age is one of secondsShort, minutesShort or hoursMore. Parameters: %1 = age.</extracomment>
        <translation>Veriler eski — %1 süredir güncelleme yok</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>The time is a date and time such as 05.03.2026 14:05:09. Parameters: %1 = time.</extracomment>
        <translation>Son güncelleme: %1</translation>
    </message>
    <message id="secondsShort" numerus="yes">
        <source>%n s</source>
        <extracomment>Abbreviated seconds, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n sn</numerusform>
        </translation>
    </message>
    <message id="minutesShort" numerus="yes">
        <source>%n min</source>
        <extracomment>Abbreviated minutes, used as the age in staleFor. Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n dk</numerusform>
        </translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <extracomment>Used as the age in staleFor.</extracomment>
        <translation>bir saatten fazla</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API anahtarları</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Yapılandırıldı ✓</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Başarısız ✗</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Yapılandırılmadı</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API anahtarı</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API gizli anahtarı</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Demo hesap</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <extracomment>The host name of the exchange&apos;s demo REST endpoint. Keep exactly as in English.</extracomment>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Bağlantıyı test et</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Anahtarları kaldır</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>Anahtarlar sistem kasasında (Anahtar Zinciri / Kimlik Bilgileri Yöneticisi) saklanır ve asla ayar dosyalarına veya günlüklere girmez.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Koruma</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Korumanın çalışması için API anahtarları gerekli</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Limitler denetlenmiyor ve pozisyonlar küçültülmüyor.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API anahtarlarını gir</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Azami pozisyon değeri</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Sembol başına toplam pozisyon değerinin üst sınırı</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Azami giriş değeri</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Tek bir girişin (emrin) değerinin üst sınırı</translation>
    </message>
    <message id="maxDailyLossHint">
        <source>A larger loss in one trading day blocks new entries until the daily reset</source>
        <translation>Bir işlem gününde daha büyük bir zarar, günlük sıfırlamaya kadar yeni girişleri engeller</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limit etkin</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Boş — limit kapalı</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Henüz uygulanmadı</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Değişiklikler henüz uygulanmadı</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press &quot;Apply&quot;.</source>
        <translation>Koruma hâlâ önceki değerlerle çalışıyor. “Uygula”ya basın.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Değişiklikleri iptal et</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Yeni limit açık pozisyonları küçültecek</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>The amount is a number such as 1 234.50. Parameters: %n = count, %1 = amount.</extracomment>
        <translation>
            <numerusform>%n pozisyon piyasa fiyatından yaklaşık %1 USDT küçültülecek.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Hacmin bir kısmı piyasa fiyatından kapanır — zarar gerçekleşir. Rakamlar yaklaşıktır: motor kesin büyüklüğü lot adımına yuvarlayarak hesaplar.</translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>Aktif emirler de küçültülecek veya iptal edilecek.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the &quot;Value&quot; column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>Both amounts include the unit, such as 1 000.00 USDT. Parameters: %1 = limit, %2 = own.</extracomment>
        <translation>Limit, kaldıraç dahil tüm pozisyon değerini sınırlar — borsadaki “Değer” sütunuyla aynı sayı. 20x kaldıraçta %1 limit, kendi paranızdan %2 demektir.</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Yalnızca USDT vadesiz sözleşmeleri için geçerlidir. Spot, ters sözleşmeler ve opsiyonlar uygulama tarafından görülmez ve sınırlanmaz.</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Limite en yakın pozisyon</translation>
    </message>
    <message id="dailyLossToday">
        <source>Today</source>
        <extracomment>Label of today&apos;s result against the daily loss limit, in the protection section.</extracomment>
        <translation>Bugün</translation>
    </message>
    <message id="dailyLossOfLimit">
        <source>%1 of %2</source>
        <extracomment>Today&apos;s result and the daily loss limit, as -182.40 of -300.00 USDT. Parameters: %1 = today, %2 = limit.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message id="dailyLossFirstSight">
        <source>Counted from Kestrand&apos;s first look at the account today</source>
        <extracomment>Under today&apos;s result when Kestrand was not running when the day started.</extracomment>
        <translation>Kestrand&apos;ın hesaba bugün ilk bakışından itibaren sayıldı</translation>
    </message>
    <message id="lockedUntil">
        <source>Locked until %1</source>
        <extracomment>The daily loss limit was reached: no entries until the reset. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = time.</extracomment>
        <translation>%1 saatine kadar kilitli</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Açık pozisyonlar</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Açık pozisyon yok</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Piyasaya girdiğiniz anda pozisyonlar burada görünür</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Aktif emirler</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Aktif emir yok</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Henüz gerçekleşmemiş emirler burada görünür</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Korumanın yaptıkları</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Henüz olay yok</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Her işlem burada görünür: pozisyon küçültüldü, emir küçültüldü veya iptal edildi</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Sembol</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Büyüklük</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>K/Z</translation>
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
        <translation>%2 tutarındaki limitin %1 kadarı</translation>
    </message>
    <message id="orderOverEntryLimit">
        <source>Over the entry limit of %1</source>
        <extracomment>Tooltip of an order worth more than the entry limit; the limit includes the unit, such as 1 000.00 USDT. Parameters: %1 = limit.</extracomment>
        <translation>%1 tutarındaki giriş limitinin üzerinde</translation>
    </message>
    <message id="filledQty">
        <source>Filled: %1</source>
        <extracomment>Tooltip of a partly filled order; the quantity is a plain number such as 0.25. Parameters: %1 = qty.</extracomment>
        <translation>Gerçekleşen: %1</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <extracomment>Keep exactly as in English.</extracomment>
        <translation>reduce-only</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <extracomment>Shown after reduceOnly and a dash.</extracomment>
        <translation>koruma bu emirlere asla dokunmaz, bunlar yalnızca riski azaltır</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>piyasa</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API anahtarları artık başka bir hesabı gösteriyor — önceki geçmiş temizlendi</translation>
    </message>
    <message id="explainOrderOverEntry">
        <source>%1 order for %2 is over the entry limit of %3</source>
        <extracomment>What protection found. The symbol is a contract such as BTCUSDT; amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%2 tutarındaki %1 emri, %3 tutarındaki giriş limitini aşıyor</translation>
    </message>
    <message id="explainOrderRaisesPosition">
        <source>%1 order for %2 would raise the position to %3, over the position limit of %4</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = resulting, %4 = limit.</extracomment>
        <translation>%2 tutarındaki %1 emri pozisyonu %3 tutarına çıkarır ve %4 tutarındaki pozisyon limitini aşar</translation>
    </message>
    <message id="explainOrderOpensPosition">
        <source>%1 order for %2 would open a position over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%2 tutarındaki %1 emri, %3 tutarındaki pozisyon limitini aşan bir pozisyon açar</translation>
    </message>
    <message id="explainOrderDuringLockout">
        <source>%1 order for %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>%1 için %2 tutarındaki emir, günlük zarar limiti her yeni girişi durdururken geldi</translation>
    </message>
    <message id="explainEntryDuringLockout">
        <source>%1 entry of %2 came while the daily loss limit holds every new entry</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value.</extracomment>
        <translation>%1 için %2 tutarındaki giriş, günlük zarar limiti her yeni girişi durdururken geldi</translation>
    </message>
    <message id="explainLossLimitReached">
        <source>Today&apos;s result of %1 went past the daily loss limit of %2</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = result, %2 = limit.</extracomment>
        <translation>Günün sonucu %1, %2 günlük zarar limitini aştı</translation>
    </message>
    <message id="explainLockedUntil">
        <source>no position may be opened or enlarged until %1</source>
        <extracomment>What protection did. The time is a time of day in the trader&apos;s time zone, such as 02:00. Parameters: %1 = until.</extracomment>
        <translation>%1 saatine kadar pozisyon açılamaz veya büyütülemez</translation>
    </message>
    <message id="explainLockoutEnded">
        <source>The daily lockout is over: new entries are allowed again</source>
        <extracomment>What happened. No parameters.</extracomment>
        <translation>Günlük kilit bitti: yeni girişlere yeniden izin var</translation>
    </message>
    <message id="explainPositionOverLimit">
        <source>%1 position of %2 is over the position limit of %3</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%2 tutarındaki %1 pozisyonu, %3 tutarındaki pozisyon limitini aşıyor</translation>
    </message>
    <message id="explainPositionOverLimitEntryToo">
        <source>%1 position of %2 is over the position limit of %3 (the entry is also over the entry limit of %4)</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = entryLimit.</extracomment>
        <translation>%2 tutarındaki %1 pozisyonu, %3 tutarındaki pozisyon limitini aşıyor (giriş de %4 tutarındaki giriş limitini aşıyor)</translation>
    </message>
    <message id="explainEntryOverLimit">
        <source>%1 entry of %2 is over the entry limit of %3; the market order filled before it could be intercepted</source>
        <extracomment>What protection found: a market order filled at once. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit.</extracomment>
        <translation>%2 tutarındaki %1 girişi, %3 tutarındaki giriş limitini aşıyor; piyasa emri yakalanamadan gerçekleşti</translation>
    </message>
    <message id="explainEntryOverLimitPositionToo">
        <source>%1 entry of %2 is over the entry limit of %3 (the position is also over the position limit of %4); the market order filled before it could be intercepted</source>
        <extracomment>What protection found. amounts include the unit, such as 1 500.00 USDT. Parameters: %1 = symbol, %2 = value, %3 = limit, %4 = positionLimit.</extracomment>
        <translation>%2 tutarındaki %1 girişi, %3 tutarındaki giriş limitini aşıyor (pozisyon da %4 tutarındaki pozisyon limitini aşıyor); piyasa emri yakalanamadan gerçekleşti</translation>
    </message>
    <message id="explainCancelBelowMinLot">
        <source>the allowed size is below the minimum lot of %1, cancelling the order (%2)</source>
        <extracomment>What protection does; follows the finding after explainJoin. Say it so that it reads right whether the action then worked or failed. quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = open.</extracomment>
        <translation>izin verilen miktar %1 olan minimum lotun altında, emir iptal ediliyor (%2)</translation>
    </message>
    <message id="explainCancelOrder">
        <source>cancelling the order (%1)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = open.</extracomment>
        <translation>emir iptal ediliyor (%1)</translation>
    </message>
    <message id="explainCancelUnfilledRest">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>What protection does; follows the finding. quantities include the asset, such as 0.05 BTC. Parameters: %1 = filled, %2 = open.</extracomment>
        <translation>%1 zaten gerçekleşti ve azaltılamaz, gerçekleşmeyen kalan kısım iptal ediliyor (%2)</translation>
    </message>
    <message id="explainShrinkOrder">
        <source>shrinking the order to %1 (%2 instead of %3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = newQty, %3 = qty.</extracomment>
        <translation>emir %1 tutarına küçültülüyor (%3 yerine %2)</translation>
    </message>
    <message id="explainCloseWholePosition">
        <source>the rest would be below the minimum lot of %1, closing the whole position for %2 (%3)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = minLot, %2 = value, %3 = qty.</extracomment>
        <translation>kalan miktar %1 olan minimum lotun altında kalacaktı, pozisyonun tamamı %2 karşılığında kapatılıyor (%3)</translation>
    </message>
    <message id="explainReducePosition">
        <source>reducing the position by %1 (%2)</source>
        <extracomment>What protection does; follows the finding. The value includes the unit; quantities include the asset, such as 0.05 BTC. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>pozisyon %1 azaltılıyor (%2)</translation>
    </message>
    <message id="explainReducePositionMinLot">
        <source>reducing the position by %1 (%2, the minimum lot)</source>
        <extracomment>As explainReducePosition, when the cut was raised to the contract&apos;s minimum lot. Parameters: %1 = value, %2 = qty.</extracomment>
        <translation>pozisyon %1 azaltılıyor (%2, minimum lot)</translation>
    </message>
    <message id="explainOutcomeFailed">
        <source>failed: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>başarısız: %1</translation>
    </message>
    <message id="explainOutcomeUnknown">
        <source>connection lost, the result is unknown, checking: %1</source>
        <extracomment>How the action ended; follows what protection did. The reason comes from the exchange and may be in another language. Parameters: %1 = reason.</extracomment>
        <translation>bağlantı koptu, sonuç bilinmiyor, kontrol ediliyor: %1</translation>
    </message>
    <message id="explainOutcomeFilledFirst">
        <source>the order had already filled; the position limit takes over</source>
        <extracomment>How the action ended: the order filled before it could be changed.</extracomment>
        <translation>emir zaten gerçekleşmişti; bundan sonra pozisyon limiti devrede</translation>
    </message>
    <message id="explainOutcomeStopped">
        <source>work stopped, the result was not checked</source>
        <extracomment>How the action ended: the account was stopped while the exchange had the request.</extracomment>
        <translation>çalışma durduruldu, sonuç kontrol edilmedi</translation>
    </message>
    <message id="explainConnectFailed">
        <source>Could not connect: %1</source>
        <extracomment>A runtime error. The error text comes from the exchange or the program and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Bağlanılamadı: %1</translation>
    </message>
    <message id="explainPositionStreamFailed">
        <source>Position updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Pozisyon güncellemeleri başarısız: %1</translation>
    </message>
    <message id="explainOrderStreamFailed">
        <source>Order updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Emir güncellemeleri başarısız: %1</translation>
    </message>
    <message id="explainStatusStreamFailed">
        <source>Connection status updates failed: %1</source>
        <extracomment>A runtime error. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Bağlantı durumu güncellemeleri başarısız: %1</translation>
    </message>
    <message id="explainPollFailed">
        <source>Exchange poll failed: %1</source>
        <extracomment>A runtime error: the regular request for positions, orders and equity failed. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Borsa sorgusu başarısız: %1</translation>
    </message>
    <message id="explainEngineFailed">
        <source>Limit check failed: %1</source>
        <extracomment>A runtime error of the limit engine. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Limit denetimi başarısız: %1</translation>
    </message>
    <message id="explainActionFailed">
        <source>%1: the action failed: %2</source>
        <extracomment>A runtime error while acting on a contract such as BTCUSDT. The error text may be in another language. Parameters: %1 = symbol, %2 = error.</extracomment>
        <translation>%1: işlem başarısız: %2</translation>
    </message>
    <message id="explainSaveKeysFailed">
        <source>Could not save the keys: %1</source>
        <extracomment>A runtime error of the system vault. The error text may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Anahtarlar kaydedilemedi: %1</translation>
    </message>
    <message id="explainJoin">
        <source>%1 — %2</source>
        <extracomment>Joins the clauses of one explanation: what protection found, what it did, how that ended. Each is a complete clause; choose the punctuation your language uses between them. Parameters: %1 = first, %2 = next.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message id="errorCheckApiKey">
        <source>check the API key and its permissions</source>
        <extracomment>Follows the exchange&apos;s refusal of the API key, after a dash: what the trader should do.</extracomment>
        <translation>API anahtarını ve izinlerini kontrol edin</translation>
    </message>
    <message id="errorKeychainUnavailable">
        <source>The system keychain is unavailable: %1</source>
        <extracomment>The error text comes from the operating system&apos;s keychain and may be in another language. Parameters: %1 = error.</extracomment>
        <translation>Sistemin anahtar deposu kullanılamıyor: %1</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Hesap yok</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Koruma çalışmıyor — hata</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>Counts of protected accounts and of all accounts. Parameters: %1 = protecting, %2 = total.</extracomment>
        <translation>Kısmi koruma · %2 hesaptan %1</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Koruma açık</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>%n hesap</numerusform>
        </translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>%1 sürümü mevcut</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Bu sürüm sizi korumayabilir</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>The version is a number such as 1.4.2. Parameters: %1 = version.</extracomment>
        <translation>%1 sürümünde bilinen bir hata var: uygulama sağlıklı görünürken limitler devreye girmeyebilir. Yeni pozisyon açmadan önce güncelleyin.</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Güncelleme sırasında uygulama kapanacak</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Yeni sürümü kurarken uygulama çalışmaz: limitler denetlenmez ve pozisyonlar küçültülmez. Bunun kabul edilebilir olduğu bir an seçin.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>Parameters: %n = count.</extracomment>
        <translation>
            <numerusform>Şu anda %n açık pozisyonunuz var.</numerusform>
        </translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Yenilikler</translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>İndirme sayfasını aç</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Sistemle aynı</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <extracomment>A small tag after a language name in the language list.</extracomment>
        <translation>makine</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Makine çevirisidir, anadili konuşan biri tarafından gözden geçirilmedi. İngilizce ve Rusça elle yazılmıştır.</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Sistem tepsisine küçült</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Kapatmak pencereyi gizler — koruma çalışmaya devam eder</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Oturum açılışında başlat</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Terminali açmadan önce koruma devrededir</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Bu sistemde kullanılamıyor — izinler eksik. Uygulamayı başlangıca elle ekleyin.</translation>
    </message>
    <message id="notifications">
        <source>Notifications</source>
        <extracomment>Settings row: the switch for desktop notifications.</extracomment>
        <translation>Bildirimler</translation>
    </message>
    <message id="notificationsHint">
        <source>A desktop notice when protection cuts a position or an order, fails, or stops working</source>
        <translation>Koruma bir pozisyonu veya emri küçülttüğünde, başarısız olduğunda ya da çalışmayı bıraktığında masaüstü bildirimi</translation>
    </message>
    <message id="hiddenNoticeTitle">
        <source>Kestrand is still running</source>
        <extracomment>Title of the desktop notification shown the first time the window hides on a desktop without a tray.</extracomment>
        <translation>Kestrand çalışmaya devam ediyor</translation>
    </message>
    <message id="hiddenNoticeBody">
        <source>Protection keeps running with the window closed. Start Kestrand again to bring the window back.</source>
        <translation>Pencere kapalıyken de koruma çalışmaya devam eder. Pencereyi geri getirmek için Kestrand&apos;ı yeniden başlatın.</translation>
    </message>
    <message id="noticeActedTitle">
        <source>%1: protection acted</source>
        <extracomment>Desktop notification title; the label is the account card&apos;s name. The body is the explanation of what was done. Parameters: %1 = label.</extracomment>
        <translation>%1: koruma devreye girdi</translation>
    </message>
    <message id="noticeFailedTitle">
        <source>%1: protection could not act</source>
        <extracomment>Desktop notification title when an enforcement action failed. Parameters: %1 = label.</extracomment>
        <translation>%1: koruma devreye giremedi</translation>
    </message>
    <message id="noticeStoppedTitle">
        <source>%1: protection stopped working</source>
        <extracomment>Desktop notification title when an account&apos;s protection has stopped (error or no connection). Parameters: %1 = label.</extracomment>
        <translation>%1: koruma çalışmayı bıraktı</translation>
    </message>
    <message id="noticeMore" numerus="yes">
        <source>%1: %n more protection events</source>
        <extracomment>Desktop notification title summarising events held back while notifications for the account were paused. Parameters: %1 = label, %n = count.</extracomment>
        <translation>
            <numerusform>%1: %n koruma olayı daha</numerusform>
        </translation>
    </message>
    <message id="tryItBanner">
        <source>Try-it mode: a simulated exchange on this computer with a demo account. Your real accounts and keys are not used.</source>
        <extracomment>Banner across the top of the window when the program runs the try-it profile against the local exchange simulator.</extracomment>
        <translation>Deneme modu: bu bilgisayarda demo hesaplı, simüle edilmiş bir borsa. Gerçek hesaplarınız ve anahtarlarınız kullanılmaz.</translation>
    </message>
    <message id="guardBanner">
        <source>Protected by the background guard (kestrand-cli guard). This window only shows the accounts; the guard enforces the ceilings.</source>
        <extracomment>Banner across the top of the window while the headless guard (kestrand-cli guard, often its systemd unit) holds the profile: the window shows the accounts read-only.</extracomment>
        <translation>Arka plandaki koruyucu tarafından korunuyor (kestrand-cli guard). Bu pencere hesapları yalnızca gösterir; limitleri koruyucu uygular.</translation>
    </message>
    <message id="guardTakeOver">
        <source>Take over</source>
        <extracomment>Button in that banner: asks the background guard to hand the profile over, after which this window enforces the ceilings itself.</extracomment>
        <translation>Devral</translation>
    </message>
    <message id="guardTakingOver">
        <source>Taking over…</source>
        <extracomment>The same button while the guard is handing over.</extracomment>
        <translation>Devralınıyor…</translation>
    </message>
    <message id="accountsListName">
        <source>Accounts</source>
        <extracomment>Accessible name of the list of accounts in the sidebar.</extracomment>
        <translation>Hesaplar</translation>
    </message>
    <message id="accountMenuFor">
        <source>Actions for %1</source>
        <extracomment>Accessible name of an account row&apos;s menu button; the label is the account&apos;s name. Parameters: %1 = label.</extracomment>
        <translation>%1 için işlemler</translation>
    </message>
    <message id="accountCardName">
        <source>Account card</source>
        <extracomment>Accessible name of the scroll area that holds the selected account&apos;s card.</extracomment>
        <translation>Hesap kartı</translation>
    </message>
    <message id="secretShow">
        <source>Show the secret</source>
        <extracomment>Button beside the API secret field that reveals the typed secret.</extracomment>
        <translation>Gizli anahtarı göster</translation>
    </message>
    <message id="secretHide">
        <source>Hide the secret</source>
        <extracomment>Button beside the API secret field that masks the typed secret again.</extracomment>
        <translation>Gizli anahtarı gizle</translation>
    </message>
    <message id="apiSecurityNoteLinux">
        <source>Keys are stored in the system&apos;s Secret Service (GNOME Keyring, KWallet or KeePassXC) and never touch settings files or logs.</source>
        <extracomment>The security note on Linux desktops.</extracomment>
        <translation>Anahtarlar sistemin Secret Service hizmetinde (GNOME Keyring, KWallet veya KeePassXC) saklanır; ayar dosyalarına veya günlüklere asla yazılmaz.</translation>
    </message>
    <message id="apiStoredKey">
        <source>Stored key ending in %1</source>
        <extracomment>Shown in the empty API key field while keys are stored; the tail is the key&apos;s last four characters. Parameters: %1 = tail.</extracomment>
        <translation>Kayıtlı anahtar, sonu %1</translation>
    </message>
    <message id="editCut">
        <source>Cut</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Kes</translation>
    </message>
    <message id="editCopy">
        <source>Copy</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Kopyala</translation>
    </message>
    <message id="editPaste">
        <source>Paste</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Yapıştır</translation>
    </message>
    <message id="editSelectAll">
        <source>Select all</source>
        <extracomment>Context menu of a text field.</extracomment>
        <translation>Tümünü seç</translation>
    </message>
    <message id="eventDone">
        <source>Done</source>
        <extracomment>Spoken before an event&apos;s message: the action succeeded.</extracomment>
        <translation>Tamamlandı</translation>
    </message>
    <message id="eventFailed">
        <source>Failed</source>
        <extracomment>Spoken before an event&apos;s message: the action failed.</extracomment>
        <translation>Başarısız</translation>
    </message>
    <message id="eventAttention">
        <source>Needs attention</source>
        <extracomment>Spoken before an event&apos;s message: a notice that needs a look.</extracomment>
        <translation>Dikkat gerekiyor</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu entry that brings the window forward.</extracomment>
        <translation>Göster</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu entry that ends the program.</extracomment>
        <translation>Çık</translation>
    </message>
    <message id="trayStatusPending">
        <source>Protection: checking…</source>
        <extracomment>Tray menu status line before the first summary is known.</extracomment>
        <translation>Koruma: denetleniyor…</translation>
    </message>
    <message id="tryItWindowTitle">
        <source>Kestrand — try-it (simulated exchange)</source>
        <extracomment>Window title in the try-it profile; keep the name Kestrand.</extracomment>
        <translation>Kestrand — deneme modu (simüle borsa)</translation>
    </message>
    <message id="changeDelayTitle">
        <source>Changes that loosen protection take effect after</source>
        <extracomment>Settings row: the delay before a change that weakens the trader&apos;s own protection takes effect.</extracomment>
        <translation>Korumayı gevşeten değişiklikler şu süreden sonra geçerli olur</translation>
    </message>
    <message id="changeDelayHint">
        <source>Raising or removing a ceiling, switching protection off or deleting keys waits this long; choosing a shorter delay waits too. A promise to yourself, not a lock.</source>
        <extracomment>Settings hint under the delay choice.</extracomment>
        <translation>Bir limiti yükseltmek veya kaldırmak, korumayı kapatmak ya da anahtarları silmek bu kadar bekler; daha kısa bir gecikme seçmek de bekler. Kendinize bir söz, kilit değil.</translation>
    </message>
    <message id="changeDelayOff">
        <source>Off</source>
        <extracomment>Delay choice: no delay.</extracomment>
        <translation>Kapalı</translation>
    </message>
    <message id="changeDelayOneHour">
        <source>1 hour</source>
        <extracomment>Delay choice.</extracomment>
        <translation>1 saat</translation>
    </message>
    <message id="changeDelayFourHours">
        <source>4 hours</source>
        <extracomment>Delay choice.</extracomment>
        <translation>4 saat</translation>
    </message>
    <message id="changeDelayReset">
        <source>Next daily reset</source>
        <extracomment>Delay choice: until the next daily reset of the limits.</extracomment>
        <translation>Bir sonraki günlük sıfırlama</translation>
    </message>
    <message id="changeDelayPending">
        <source>Changes to %1 at %2</source>
        <extracomment>Settings: a shorter delay was chosen and waits for the current one. Parameters: %1 = delay, %2 = time.</extracomment>
        <translation>%2 itibarıyla %1 olur</translation>
    </message>
    <message id="pendingChange">
        <source>%1 → %2 at %3</source>
        <extracomment>Card: a pending change beside its field, e.g. 10 000 → 25 000 USDT at 14:32. Parameters: %1 = from, %2 = to, %3 = time.</extracomment>
        <translation>%1 → %2, saat %3</translation>
    </message>
    <message id="pendingRemoval">
        <source>%1: removal at %2</source>
        <extracomment>Card: keys or the account will be removed at a time. Parameters: %1 = what, %2 = time.</extracomment>
        <translation>%1: saat %2&apos;de kaldırılacak</translation>
    </message>
    <message id="pendingCountdown">
        <source>in %1</source>
        <extracomment>Card: time left until a pending change applies, e.g. in 14:59. Parameters: %1 = left.</extracomment>
        <translation>%1 sonra</translation>
    </message>
    <message id="pendingCancel">
        <source>Cancel change</source>
        <extracomment>Button beside a pending change.</extracomment>
        <translation>Değişikliği iptal et</translation>
    </message>
    <message id="changeFieldEntryPolicy">
        <source>Entry policy</source>
        <extracomment>Name of the setting: what happens to an order above the entry ceiling.</extracomment>
        <translation>Giriş kuralı</translation>
    </message>
    <message id="changeFieldKeys">
        <source>API keys</source>
        <extracomment>Name of the account&apos;s stored API key and secret.</extracomment>
        <translation>API anahtarları</translation>
    </message>
    <message id="changeFieldAccount">
        <source>Account</source>
        <extracomment>The account itself, as the subject of a pending removal.</extracomment>
        <translation>Hesap</translation>
    </message>
    <message id="changeFieldDelay">
        <source>Delay for loosening changes</source>
        <extracomment>Name of the delay setting in the journal.</extracomment>
        <translation>Gevşetici değişiklik gecikmesi</translation>
    </message>
    <message id="changeFieldDailyLoss">
        <source>Max daily loss</source>
        <extracomment>Name of the daily loss limit, as the subject of a pending change.</extracomment>
        <translation>Maks. günlük zarar</translation>
    </message>
    <message id="changeValueOn">
        <source>on</source>
        <extracomment>The protection switch&apos;s value: on.</extracomment>
        <translation>açık</translation>
    </message>
    <message id="changeValueOff">
        <source>off</source>
        <extracomment>The protection switch&apos;s value: off.</extracomment>
        <translation>kapalı</translation>
    </message>
    <message id="changeValueNone">
        <source>no ceiling</source>
        <extracomment>A ceiling&apos;s value when there is none.</extracomment>
        <translation>limit yok</translation>
    </message>
    <message id="changeValueShrink">
        <source>shrink</source>
        <extracomment>Entry policy value: an order above the entry ceiling is shrunk.</extracomment>
        <translation>küçült</translation>
    </message>
    <message id="changeValueCancel">
        <source>cancel</source>
        <extracomment>Entry policy value: an order above the entry ceiling is cancelled.</extracomment>
        <translation>iptal et</translation>
    </message>
    <message id="changeValueRemoved">
        <source>removed</source>
        <extracomment>Value of keys or an account that are deleted.</extracomment>
        <translation>kaldırıldı</translation>
    </message>
    <message id="explainChangeScheduled">
        <source>%1: %2 → %3 at %4, after the delay you chose</source>
        <extracomment>Journal: a change that loosens protection waits for the delay the trader chose. Parameters: %1 = field, %2 = from, %3 = to, %4 = time.</extracomment>
        <translation>%1: %2 → %3, seçtiğiniz gecikmeden sonra %4 itibarıyla</translation>
    </message>
    <message id="explainChangeApplied">
        <source>%1 is now %2: its delay has passed</source>
        <extracomment>Journal: a pending change took effect after its delay. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1 artık %2: gecikme doldu</translation>
    </message>
    <message id="explainChangeCancelled">
        <source>%1: the change to %2 was cancelled</source>
        <extracomment>Journal: a pending change was withdrawn. Parameters: %1 = field, %2 = to.</extracomment>
        <translation>%1: %2 değişikliği iptal edildi</translation>
    </message>
    <message id="accountChangePending">
        <source>A change is pending</source>
        <extracomment>Sidebar row and tray status: a change that loosens protection is waiting.</extracomment>
        <translation>Bekleyen bir değişiklik var</translation>
    </message>
    <message id="quitTitle">
        <source>Quit Kestrand?</source>
        <extracomment>Title of the quit confirmation.</extracomment>
        <translation>Kestrand kapatılsın mı?</translation>
    </message>
    <message id="quitBody">
        <source>Protection stops: no limit is enforced until Kestrand runs again.</source>
        <extracomment>Quit confirmation: what quitting means while protection is on.</extracomment>
        <translation>Koruma durur: Kestrand yeniden çalışana kadar hiçbir limit uygulanmaz.</translation>
    </message>
    <message id="quitPending">
        <source>Pending changes apply at their time once Kestrand runs: %1</source>
        <extracomment>Quit confirmation: the pending changes that apply later. Parameters: %1 = changes.</extracomment>
        <translation>Bekleyen değişiklikler Kestrand çalıştığında zamanı gelince uygulanır: %1</translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Koruma altında ilk gün. Limit belirlendi ve işliyor.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>İhlalsiz altı ay. Piyasa birkaç kez ruh halini değiştirdi; siz değiştirmediniz.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Yüz gün. Bu, çoğu işlem sisteminin ömründen daha uzun.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>İhlalsiz bir ay. Limitinize bakın — belki de onu yükseltmek yerine olduğu gibi bırakmanın zamanıdır.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Üst üste üç gün ihlalsiz. Bu artık tesadüf değil.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Üç haftadır kesintisiz. Bir alışkanlığın çaba gerektirmeyi bırakması aşağı yukarı bu kadar sürer.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>İki ay. Sınırlayıcı artık neredeyse hiç müdahale etmiyor — iş onun değil, sizin.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>İki hafta. Giriş büyüklüğü artık bir ruh hali meselesi değil.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Tek bir ihlal olmadan koca bir hafta. Alışkanlık başladı.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>İhlalsiz bir yıl. Böyle seriler hakkında kimse hikâye anlatmaz, çünkü anlatacak bir şey yoktur.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Masaya bir limitle döndünüz. Bir tökezlemeyle hesabın sıfırlanması arasındaki fark budur.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Dün bir ihlal vardı, bugün temiz. Sayım yeniden başlıyor.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Dün zaten sayıldı. Bugün kendi başına sayılır.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>İhlalden sonraki ilk gün pahalı olandır. Buradan sonra ucuzlar.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Seri sıfırlandı, alışkanlık sıfırlanmadı. Alışkanlıklar günlerle değil, geri dönüşlerle sayılır.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>İhlalsiz bir gün. Bütün iş bu — yarın da aynısını yapın.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Disiplin sıkıcı görünür. Sıkıcı iyidir.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Sakin bir gün, şanslı bir günden değerlidir. Şans bilerek tekrarlanamaz.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Limitin sınanması gerekmeyen bir gün daha.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Seri, siz fazladan hiçbir şey yapmadığınız sürece büyür.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Limit tutuyor. Yapacak bir şey yok — sonuç da bu.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Tek bir müdahale yok. Önceden seçtiğiniz büyüklükle girdiniz.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Sınırlayıcıya bugün gerek kalmadı. Çoğu zaman böyle olmalı.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Hiçbir şey olmadı. Bir işlem gününün getirebileceği en iyi haber.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Giriş büyüklüğü kontrol altında. Zaten kontrol altında olabilen tek şey o.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Piyasanın ruh haline göre değil, kendi kurallarınıza göre işlem yapıyorsunuz.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Bir hafta önce belirlediğiniz giriş büyüklüğüne bakın. O sayıyı sakin bir insan seçti.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>İhlal bir veridir, hüküm değil. Sınırlayıcı, kontrolü kaybetmenin size daha ucuza mal olması için var.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Bugün limiti yükseltmeyin. Bir ihlalin hemen ardından daha yüksek bir limit isteyen sağduyu değildir.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Bugün kaybı geri almaya çalışmayın. İntikam işlemi aynı giriştir, sadece daha büyüğü.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Telefonunuzu bir saatliğine başka bir odaya götürün. Kapatmayın — uzağa götürün.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Bugün ne kadar kaybetmeyi kabul ettiğinizi yüksek sesle söyleyin. Yüksek sesle — içinizden söylenen sayı kayar.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Kaç saat uyuduğunuzu sayın. Altıdan azsa, işlem günü bitmiştir.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Terminali on beş dakikalığına kapatın. Muhasebe yok, analiz yok — sadece ekrandan uzaklaşın.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Bu hafta üçüncü ihlalse, sorun piyasada değil. Limiti, yokluğunu hissetmeyeceğiniz bir büyüklüğe indirin.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Telefonsuz bir yürüyüşe çıkın. Yirmi dakikalık yürüyüş aritmetiğinizi geri getirir.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Su için ve bir şeyler yiyin. Açlık ve susuzluk ufkunuzu tek bir mum çubuğuna indirir.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Girişten önceki dakikada ne olduğunu yazın. Grafikte değil — içinizde.</translation>
    </message>
</context>
</TS>
