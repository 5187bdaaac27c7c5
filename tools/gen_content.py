#!/usr/bin/env python3
"""Writes the game's shipped content tables (content/*.csv) and the list of
text ids the code uses (data/text_ids.hpp).

The tables are the output of this script: edit the numbers and texts here,
run `python3 tools/gen_content.py`, commit both the script and its output.
`--check` regenerates into memory and fails when the files on disk differ.

Every text is given in the ten languages in this order:
English, Korean, Japanese, simplified Chinese, traditional Chinese, French,
Spanish, German, Portuguese, Russian (the column order of the text tables).
Texts never hold a comma or a line break: the CSV form has no quoting.
"""

import argparse
import math
import os
import sys

import hunting_battle

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGS = 10


def T(s):
    """A text in ten languages, written as 'en|ko|ja|zh|tw|fr|es|de|pt|ru'."""
    parts = s.split("|")
    if len(parts) != LANGS:
        raise ValueError("need %d languages: %r" % (LANGS, s))
    return [p.strip() for p in parts]


def fmt(pattern, *args):
    """Fills a ten-language pattern ({0}, {1}) with ten-language arguments or
    plain values (the same in every language)."""
    out = []
    for i in range(LANGS):
        vals = [a[i] if isinstance(a, list) else str(a) for a in args]
        out.append(pattern[i].format(*vals))
    return out


# ---------------------------------------------------------------------------
# Texts with a fixed id, named: these ids are what the game's rules and
# screens ask for. (table, id, name, text)
# ---------------------------------------------------------------------------

FIXED = []
GROUP = [""]


def group(title):
    """Starts a group of ids (a comment block in data/text_ids.hpp)."""
    GROUP[0] = title


NOTES = {}  # (table, id) -> a note that follows the id in data/text_ids.hpp


def add_fixed(table, i, name, text, note=""):
    FIXED.append((table, i, name, text, GROUP[0]))
    if note:
        NOTES[(table, i)] = note


def lang(i, name, s, note=""):
    """A language text; note, if any, follows its id in data/text_ids.hpp."""
    add_fixed("lang", i, name, T(s), note)


def info(i, name, s):
    add_fixed("info", i, name, T(s))


group("General words and messages")
# --- language table: general words and messages -----------------------------
lang(1, "UNKNOWN", "Unknown|알 수 없음|不明|未知|未知|Inconnu|Desconocido|Unbekannt|Desconhecido|Неизвестно")
lang(11, "DAILY_BONUS", "Daily Bonus|일일 보너스|デイリーボーナス|每日奖励|每日獎勵|Bonus quotidien|Bono diario|Tagesbonus|Bônus diário|Ежедневный бонус")
lang(15, "DAMAGE", "Damage|데미지|ダメージ|伤害|傷害|Dégâts|Daño|Schaden|Dano|Урон")
lang(23, "FREE_REWARD", "Free Reward|무료 보상|無料報酬|免费奖励|免費獎勵|Récompense gratuite|Recompensa gratis|Gratis-Belohnung|Recompensa grátis|Бесплатная награда")
lang(24, "SHOP", "Shop|상점|ショップ|商店|商店|Boutique|Tienda|Shop|Loja|Магазин")
lang(45, "RANK_SUFFIX", " Rank|위|位|名|名|e|º|. Platz|º lugar|-е место")
lang(52, "BEST_SCORE", "Best Score|최고 점수|ベストスコア|最高分|最高分|Meilleur score|Mejor puntuación|Bestwert|Melhor pontuação|Лучший счёт")
lang(103, "EVENT", "Event|이벤트|イベント|活动|活動|Événement|Evento|Event|Evento|Событие")
lang(123, "MERCENARY", "Mercenary|용병|傭兵|佣兵|傭兵|Mercenaire|Mercenario|Söldner|Mercenário|Наёмник")
lang(137, "SKILL", "Skill|스킬|スキル|技能|技能|Compétence|Habilidad|Fertigkeit|Habilidade|Навык")
lang(168, "WEAPON_BREAK", "Weapon Break|무기 분해|武器分解|武器分解|武器分解|Démontage d'arme|Desmontar arma|Waffe zerlegen|Desmontar arma|Разбор оружия")
lang(169, "BOSS_RAID", "Boss Raid|보스 레이드|ボスレイド|首领突袭|首領突襲|Raid de boss|Incursión de jefe|Bossangriff|Ataque ao chefe|Рейд на босса")
lang(175, "DOUBLE_DROP", "Double Drops|드롭 2배|ドロップ2倍|掉落翻倍|掉落翻倍|Butin doublé|Botín doble|Doppelte Beute|Drop em dobro|Двойная добыча")
lang(214, "INVENTORY_FULL", "Your weapon inventory is full.|무기 가방이 가득 찼습니다.|武器インベントリがいっぱいです。|武器背包已满。|武器背包已滿。|Votre inventaire d'armes est plein.|Tu inventario de armas está lleno.|Dein Waffeninventar ist voll.|Seu inventário de armas está cheio.|Инвентарь оружия заполнен.")
lang(227, "BOSS", "Boss|보스|ボス|首领|首領|Boss|Jefe|Boss|Chefe|Босс")
lang(245, "DOUBLE_GOLD", "Double Gold|골드 2배|ゴールド2倍|金币翻倍|金幣翻倍|Or doublé|Oro doble|Doppeltes Gold|Ouro em dobro|Двойное золото")
lang(250, "SECONDS", "sec|초|秒|秒|秒|s|s|Sek.|s|сек")
lang(268, "ACTIVATED", "Activated|활성화됨|有効になりました|已激活|已啟用|Activé|Activado|Aktiviert|Ativado|Активировано")
lang(286, "ANY_ZOMBIE", "Any Zombie|모든 좀비|すべてのゾンビ|任意僵尸|任意殭屍|Tout zombie|Cualquier zombi|Beliebige Zombies|Qualquer zumbi|Любые зомби")
lang(309, "HERO", "Hero|영웅|ヒーロー|英雄|英雄|Héros|Héroe|Held|Herói|Герой")
lang(333, "ROBOT", "Robot|로봇|ロボット|机器人|機器人|Robot|Robot|Roboter|Robô|Робот")
lang(338, "WHITE_PAPER", "White Paper|백지 도면|白紙の設計図|空白图纸|空白圖紙|Plan vierge|Plano en blanco|Leere Blaupause|Planta em branco|Чистый чертёж")
lang(339, "DUNGEON", "Dungeon|던전|ダンジョン|副本|副本|Donjon|Mazmorra|Dungeon|Masmorra|Подземелье")
lang(342, "COLLECTION", "Collection|컬렉션|コレクション|收藏|收藏|Collection|Colección|Sammlung|Coleção|Коллекция")
lang(347, "UPGRADE", "Upgrade|강화|強化|强化|強化|Amélioration|Mejora|Verbesserung|Melhoria|Улучшение")
lang(349, "ZOMBIE_LURE", "Zombie Lure|좀비 유인|ゾンビ誘引|僵尸诱饵|殭屍誘餌|Appât à zombies|Cebo de zombis|Zombieköder|Isca de zumbis|Приманка зомби")
lang(352, "WALL_HP", "Wall HP|방벽 체력|防壁HP|城墙生命|城牆生命|PV du mur|PV del muro|Mauer-LP|PV do muro|Прочность стены")
lang(382, "REACH_LEVEL", "Reach Level|레벨 달성|レベル到達|达到等级|達到等級|Atteindre le niveau|Alcanza el nivel|Level erreichen|Alcançar nível|Достичь уровня")
lang(383, "COMPLETED", "Completed|완료|達成|已完成|已完成|Terminé|Completado|Abgeschlossen|Concluído|Выполнено")
lang(384, "LEVEL_REWARD", "Level Reward|레벨 보상|レベル報酬|等级奖励|等級獎勵|Récompense de niveau|Recompensa de nivel|Levelbelohnung|Recompensa de nível|Награда за уровень")
lang(470, "VIP_MEMBERSHIP", "VIP Membership|VIP 멤버십|VIPメンバーシップ|VIP会员|VIP會員|Abonnement VIP|Membresía VIP|VIP-Mitgliedschaft|Assinatura VIP|VIP-статус")
lang(479, "PACKAGE", "Package|패키지|パッケージ|礼包|禮包|Pack|Paquete|Paket|Pacote|Набор")
lang(492, "DEFEAT_ZOMBIES", "Defeat Zombies|좀비 처치|ゾンビを倒す|击败僵尸|擊敗殭屍|Vaincre des zombies|Derrota zombis|Zombies besiegen|Derrote zumbis|Победить зомби")
lang(493, "CLEAR_STAGE", "Clear Stage|스테이지 클리어|ステージクリア|通关关卡|通關關卡|Terminer le niveau|Supera la fase|Stufe abschließen|Concluir fase|Пройти этап")
lang(714, "POWER", "Power|전투력|戦闘力|战斗力|戰鬥力|Puissance|Poder|Kampfkraft|Poder|Мощь")
lang(806, "WATCH_VIDEOS", "Watch Videos|영상 시청|動画視聴|观看视频|觀看影片|Regarder des vidéos|Ver vídeos|Videos ansehen|Assistir vídeos|Смотреть видео")
lang(857, "RELIC", "Relic|유물|遺物|遗物|遺物|Relique|Reliquia|Relikt|Relíquia|Реликвия")
lang(912, "PLEASE_WAIT", "Please wait a moment.|잠시만 기다려 주세요.|少々お待ちください。|请稍候。|請稍候。|Veuillez patienter.|Espera un momento.|Bitte einen Moment warten.|Aguarde um momento.|Подождите немного.")
lang(923, "NEED_SIGN_IN", "Please sign in first.|먼저 로그인해 주세요.|先にサインインしてください。|请先登录。|請先登入。|Connectez-vous d'abord.|Inicia sesión primero.|Bitte zuerst anmelden.|Faça login primeiro.|Сначала войдите в аккаунт.")
lang(949, "DRAW", "Draw|뽑기|ガチャ|抽取|抽取|Tirage|Sorteo|Ziehung|Sorteio|Призыв")
lang(1111, "WEAPON", "Weapon|무기|武器|武器|武器|Arme|Arma|Waffe|Arma|Оружие")
lang(1160, "PERCENT", "Chance|확률|確率|概率|機率|Probabilité|Probabilidad|Chance|Chance|Шанс")
lang(1285, "MASTERY", "Mastery|숙련도|熟練度|熟练度|熟練度|Maîtrise|Maestría|Meisterschaft|Maestria|Мастерство")

group("Battle mode names (DUNGEON_MODE 0, 2, 4; 1 is BOSS_RAID, 3 is EVENT)")
# --- battle mode names (by DUNGEON_MODE 0..4) --------------------------------
lang(345, "MODE_HUNTING", "Hunting|사냥|ハンティング|狩猎|狩獵|Chasse|Cacería|Jagd|Caçada|Охота")
lang(346, "MODE_BASE_DEFENCE", "Base Defence|기지 방어|拠点防衛|基地防御|基地防禦|Défense de base|Defensa de base|Basisverteidigung|Defesa da base|Оборона базы")
lang(1019, "MODE_ADVENTURE", "Adventure|모험|アドベンチャー|冒险|冒險|Aventure|Aventura|Abenteuer|Aventura|Приключение")

group("Tab captions and readability")
# --- tab captions and readability (4800..4849) -------------------------------
lang(4800, "TAB_STONES", "Stones|강화석|強化石|强化石|強化石|Pierres|Piedras|Steine|Pedras|Камни")
lang(4801, "TAB_STAT_POINTS", "Stat Points|스탯 포인트|ステータスP|属性点|屬性點|Points de stats|Puntos de estado|Statuspunkte|Pontos de atributo|Очки навыков")
lang(4802, "TAB_GEMS_GOLD", "Gems & Gold|보석과 골드|ジェムとゴールド|宝石与金币|寶石與金幣|Gemmes et or|Gemas y oro|Edelsteine & Gold|Gemas e ouro|Самоцветы и золото")
lang(4803, "TAB_BONUSES", "Bonuses|보너스|ボーナス|加成|加成|Bonus|Bonos|Boni|Bônus|Бонусы")
lang(4804, "TAB_JEWELS", "Jewels|보석 장신구|宝飾品|珠宝|珠寶|Joyaux|Joyas|Juwelen|Joias|Драгоценности")
lang(4805, "TAB_BASES_1", "Bases 1-4|기지 1-4|拠点 1-4|基地 1-4|基地 1-4|Bases 1-4|Bases 1-4|Basen 1-4|Bases 1-4|Базы 1-4")
lang(4806, "TAB_BASES_2", "Bases 5-8|기지 5-8|拠点 5-8|基地 5-8|基地 5-8|Bases 5-8|Bases 5-8|Basen 5-8|Bases 5-8|Базы 5-8")
lang(4807, "TAB_MERCENARY_1", "Mercenary 1|용병 1|傭兵 1|佣兵 1|傭兵 1|Mercenaire 1|Mercenario 1|Söldner 1|Mercenário 1|Наёмник 1")
lang(4808, "TAB_MERCENARY_2", "Mercenary 2|용병 2|傭兵 2|佣兵 2|傭兵 2|Mercenaire 2|Mercenario 2|Söldner 2|Mercenário 2|Наёмник 2")
lang(4809, "TAB_TICKETS", "Tickets|티켓|チケット|门票|門票|Tickets|Tickets|Tickets|Tickets|Билеты")
lang(4810, "TAB_STAT_RESET", "Stat reset|스탯 초기화|ステ初期化|属性重置|屬性重置|Stats à zéro|Reiniciar|Zurücksetzen|Redefinir|Сброс")
lang(4811, "TAB_WAREHOUSE", "Warehouse|창고|倉庫|仓库|倉庫|Entrepôt|Almacén|Lager|Armazém|Склад")

group("Level-up popup")
# --- level-up popup features ------------------------------------------------
lang(3, "LVUP_ABILITIES", "Abilities|능력치|アビリティ|能力|能力|Capacités|Habilidades|Fähigkeiten|Habilidades|Способности")
lang(4, "LVUP_LURE_UPGRADE", "Lure Upgrade|유인 강화|誘引強化|诱饵升级|誘餌升級|Amélioration d'appât|Mejora de cebo|Köder-Upgrade|Melhoria de isca|Улучшение приманки")
lang(19, "LVUP_TICKETS", "Tickets refill over time|티켓은 시간이 지나면 충전됩니다|チケットは時間で回復します|门票会随时间恢复|門票會隨時間恢復|Les tickets se rechargent avec le temps|Los tickets se recargan con el tiempo|Tickets laden sich mit der Zeit auf|Os tickets recarregam com o tempo|Билеты восстанавливаются со временем")
lang(86, "LVUP_NEW_SKILL", "New Skill|새 스킬|新スキル|新技能|新技能|Nouvelle compétence|Nueva habilidad|Neue Fertigkeit|Nova habilidade|Новый навык")
lang(310, "LVUP_NEW_ALLY", "New Ally|새 동료|新しい仲間|新伙伴|新夥伴|Nouvel allié|Nuevo aliado|Neuer Verbündeter|Novo aliado|Новый союзник")

group("Loading tips: one of TIP_1..TIP_5 is shown")
# --- loading tips (the tip label picks one of 110..114) ---------------------
lang(110, "TIP_1", "Tap the field to fire faster!|필드를 터치하면 더 빨리 쏩니다!|画面をタップすると速く撃てます！|点击战场可以更快射击！|點擊戰場可以更快射擊！|Touchez le terrain pour tirer plus vite !|¡Toca el campo para disparar más rápido!|Tippe aufs Feld für schnelleres Feuer!|Toque no campo para atirar mais rápido!|Нажимайте на поле чтобы стрелять быстрее!")
lang(111, "TIP_2", "Raise your lure for tougher zombies and more gold.|유인 레벨을 올리면 강한 좀비와 더 많은 골드가 나옵니다.|誘引を強化すると強いゾンビと多くのゴールドが出ます。|升级诱饵会出现更强的僵尸和更多金币。|升級誘餌會出現更強的殭屍和更多金幣。|Améliorez l'appât : zombies plus coriaces et plus d'or.|Mejora el cebo: zombis más duros y más oro.|Verbessere den Köder: stärkere Zombies und mehr Gold.|Melhore a isca: zumbis mais fortes e mais ouro.|Улучшайте приманку: зомби сильнее и золота больше.")
lang(112, "TIP_3", "Break spare weapons to get upgrade stones.|남는 무기를 분해하면 강화석을 얻습니다.|余った武器を分解すると強化石が手に入ります。|分解多余的武器可获得强化石。|分解多餘的武器可獲得強化石。|Démontez vos armes en trop pour obtenir des pierres.|Desmonta armas sobrantes para obtener piedras.|Zerlege überzählige Waffen für Verbesserungssteine.|Desmonte armas extras para obter pedras.|Разбирайте лишнее оружие ради камней улучшения.")
lang(113, "TIP_4", "Tickets refill even while the game is closed.|게임을 꺼도 티켓은 충전됩니다.|ゲームを閉じていてもチケットは回復します。|即使关闭游戏门票也会恢复。|即使關閉遊戲門票也會恢復。|Les tickets se rechargent même jeu fermé.|Los tickets se recargan aunque cierres el juego.|Tickets laden sich auch bei geschlossenem Spiel auf.|Os tickets recarregam mesmo com o jogo fechado.|Билеты восстанавливаются даже когда игра закрыта.")
lang(114, "TIP_5", "Complete collections for permanent bonuses.|컬렉션을 완성하면 영구 보너스를 얻습니다.|コレクションを完成させて永久ボーナスを得よう。|完成收藏可获得永久加成。|完成收藏可獲得永久加成。|Complétez les collections pour des bonus permanents.|Completa colecciones para obtener bonos permanentes.|Vervollständige Sammlungen für dauerhafte Boni.|Complete coleções para bônus permanentes.|Собирайте коллекции ради постоянных бонусов.")

group("Consent, exit and link texts of the start-up screens")
lang(3201, "CONSENT_DATA_TITLE", "Your data|개인정보 보호|あなたのデータ|您的数据|您的資料|Vos données|Tus datos|Deine Daten|Seus dados|Ваши данные")
lang(3202, "CONSENT_DATA_INFO", "We keep your game progress on this device and use it only to run the game. You can read how your data is handled in our privacy policy. Tap OK to continue.|게임 진행 정보는 이 기기에 저장되며 게임 운영에만 사용됩니다. 개인정보 처리 방침에서 자세한 내용을 확인할 수 있습니다. 계속하려면 확인을 누르세요.|ゲームの進行状況はこの端末に保存され、ゲームの実行にのみ使われます。データの取り扱いはプライバシーポリシーでご確認いただけます。続けるには「決定」をタップしてください。|游戏进度保存在本设备上，仅用于运行游戏。您可以在隐私政策中了解我们如何处理您的数据。点击“确定”继续。|遊戲進度儲存在本裝置上，僅用於執行遊戲。您可以在隱私權政策中了解我們如何處理您的資料。點擊「確定」繼續。|Votre progression est conservée sur cet appareil et sert uniquement au fonctionnement du jeu. Notre politique de confidentialité explique comment vos données sont traitées. Touchez OK pour continuer.|Tu progreso se guarda en este dispositivo y solo se usa para que funcione el juego. En nuestra política de privacidad puedes leer cómo se tratan tus datos. Toca Aceptar para continuar.|Dein Spielfortschritt wird auf diesem Gerät gespeichert und nur für das Spiel verwendet. Unsere Datenschutzerklärung beschreibt den Umgang mit deinen Daten. Tippe zum Fortfahren auf OK.|Seu progresso fica salvo neste dispositivo e é usado apenas para rodar o jogo. Nossa política de privacidade explica como seus dados são tratados. Toque em OK para continuar.|Прогресс игры хранится на этом устройстве и используется только для работы игры. Наша политика конфиденциальности описывает обработку ваших данных. Нажмите «ОК» для продолжения.")
lang(3203, "CONSENT_PRIVACY_POLICY", "Privacy policy|개인정보 처리 방침|プライバシーポリシー|隐私政策|隱私權政策|Politique de confidentialité|Política de privacidad|Datenschutzerklärung|Política de privacidade|Политика конфиденциальности")
lang(3204, "EXIT_QUESTION", "Quit the game?|게임을 종료하시겠습니까?|ゲームを終了しますか？|要退出游戏吗？|要退出遊戲嗎？|Quitter le jeu ?|¿Salir del juego?|Spiel beenden?|Sair do jogo?|Выйти из игры?")
lang(3205, "MORE_GAMES", "More games|다른 게임|他のゲーム|更多游戏|更多遊戲|Plus de jeux|Más juegos|Weitere Spiele|Mais jogos|Другие игры")
lang(3206, "LINK_NOT_OPENED", "This link could not be opened.|링크를 열 수 없습니다.|リンクを開けませんでした。|无法打开此链接。|無法開啟此連結。|Impossible d'ouvrir ce lien.|No se pudo abrir este enlace.|Dieser Link konnte nicht geöffnet werden.|Não foi possível abrir este link.|Не удалось открыть ссылку.")
lang(3207, "LINK_NO_ADDRESS", "No address is set for this link.|이 링크에는 주소가 없습니다.|このリンクにはアドレスが設定されていません。|此链接没有设置地址。|此連結沒有設定網址。|Aucune adresse n'est définie pour ce lien.|Este enlace no tiene dirección.|Für diesen Link ist keine Adresse hinterlegt.|Este link não tem endereço.|У этой ссылки нет адреса.")

group("Seven-day check-in and game services")
lang(3251, "CHECKIN_NOT_CONNECTED", "No connection|연결 안 됨|未接続|未连接|未連線|Pas de connexion|Sin conexión|Keine Verbindung|Sem conexão|Нет соединения")
lang(3252, "CHECKIN_TITLE", "Seven-day check-in|7일 출석 체크|7日間ログインボーナス|七日签到|七日簽到|Connexion sur sept jours|Registro de siete días|Sieben-Tage-Bonus|Check-in de sete dias|Семидневный вход")
lang(3253, "CHECKIN_DAY", "Day|일차|日目|天|天|Jour|Día|Tag|Dia|День")

group("Options page")
lang(3170, "UI_DAMAGE_NUMBERS", "Damage Numbers|데미지 숫자|ダメージ表示|伤害数字|傷害數字|Chiffres de dégâts|Números de daño|Schadenszahlen|Números de dano|Цифры урона")
lang(3171, "UI_EFFECTS", "Effects|효과|エフェクト|特效|特效|Effets|Efectos|Effekte|Efeitos|Эффекты")
lang(3172, "UI_CAMERA_SHAKE", "Camera Shake|카메라 흔들림|カメラの揺れ|镜头震动|鏡頭震動|Tremblement caméra|Vibración de cámara|Kamerawackeln|Tremor da câmera|Тряска камеры")
lang(3173, "UI_WIDE_CAMERA", "Wide Camera|넓은 화면|ワイドカメラ|广角镜头|廣角鏡頭|Caméra large|Cámara amplia|Weite Kamera|Câmera ampla|Широкая камера")
lang(3174, "UI_SHORT_MERGE", "Short Merge Result|간단한 합성 결과|合成結果を簡略表示|简略合成结果|簡略合成結果|Résultat de fusion court|Resultado de fusión breve|Kurzes Fusionsergebnis|Resultado de fusão curto|Краткий итог слияния")
lang(3175, "UI_BUILT_IN_STAGES", "Built-in Stage Tables (restarts)|기본 스테이지 표 (재시작)|内蔵ステージ表（再起動）|内置关卡表（重启）|內建關卡表（重啟）|Niveaux intégrés (redémarre)|Fases integradas (reinicia)|Eingebaute Stufentabellen (Neustart)|Fases integradas (reinicia)|Встроенные этапы (перезапуск)")
lang(3176, "UI_GRAPHICS", "Graphics|그래픽|グラフィック|画质|畫質|Graphismes|Gráficos|Grafik|Gráficos|Графика")
lang(3177, "UI_QUALITY_HIGH", "High|높음|高|高|高|Élevé|Alto|Hoch|Alto|Высокая")
lang(3178, "UI_QUALITY_MEDIUM", "Medium|중간|中|中|中|Moyen|Medio|Mittel|Médio|Средняя")
lang(3179, "UI_QUALITY_LOW", "Low (30 FPS)|낮음 (30 FPS)|低 (30 FPS)|低 (30 FPS)|低 (30 FPS)|Bas (30 FPS)|Bajo (30 FPS)|Niedrig (30 FPS)|Baixo (30 FPS)|Низкая (30 FPS)")
lang(3180, "UI_NAME", "Name|이름|名前|名字|名字|Nom|Nombre|Name|Nome|Имя")
lang(3181, "UI_PLAYER_ID", "Player ID|플레이어 ID|プレイヤーID|玩家ID|玩家ID|ID joueur|ID de jugador|Spieler-ID|ID do jogador|ID игрока")
lang(3182, "UI_VERSION", "Version|버전|バージョン|版本|版本|Version|Versión|Version|Versão|Версия")

group("Options: game services, cloud, links, purchases and video gifts")
lang(3260, "UI_SIGN_IN", "Sign in|로그인|サインイン|登录|登入|Se connecter|Iniciar sesión|Anmelden|Entrar|Войти")
lang(3261, "UI_LEADERBOARDS", "Leaderboards|순위표|ランキング|排行榜|排行榜|Classements|Clasificaciones|Bestenlisten|Classificações|Рейтинги")
lang(3262, "UI_ACHIEVEMENTS", "Achievements|업적|実績|成就|成就|Succès|Logros|Erfolge|Conquistas|Достижения")
lang(3263, "UI_CLOUD_SAVE", "Cloud Save|클라우드 저장|クラウド保存|云存档|雲端存檔|Sauvegarde cloud|Guardar en la nube|Cloud-Speichern|Salvar na nuvem|Сохранить в облако")
lang(3264, "UI_CLOUD_LOAD", "Cloud Load|클라우드 불러오기|クラウド読込|读取云存档|讀取雲端存檔|Charger du cloud|Cargar de la nube|Cloud-Laden|Carregar da nuvem|Загрузить из облака")
lang(3265, "UI_CLOUD_SAVE_ASK", "Save this game to the cloud?|이 게임을 클라우드에 저장할까요?|このゲームをクラウドに保存しますか？|将本游戏保存到云端吗？|將本遊戲儲存到雲端嗎？|Sauvegarder cette partie dans le cloud ?|¿Guardar esta partida en la nube?|Dieses Spiel in der Cloud speichern?|Salvar este jogo na nuvem?|Сохранить игру в облако?")
lang(3266, "UI_CLOUD_LOAD_ASK", "Load the cloud save? It replaces this game.|클라우드 저장을 불러올까요? 현재 게임을 대체합니다.|クラウドのデータを読み込みますか？現在のゲームは置き換えられます。|读取云存档吗？将替换当前游戏。|讀取雲端存檔嗎？將取代目前遊戲。|Charger la sauvegarde cloud ? Elle remplace cette partie.|¿Cargar la partida de la nube? Reemplaza esta partida.|Cloud-Spielstand laden? Er ersetzt dieses Spiel.|Carregar o jogo da nuvem? Ele substitui este jogo.|Загрузить облачное сохранение? Оно заменит эту игру.")
lang(3267, "UI_CLOUD_FIRST_TODAY", "No cloud load yet today|오늘 아직 불러오지 않음|本日はまだ読み込んでいません|今天尚未读取|今天尚未讀取|Aucun chargement aujourd'hui|Sin cargas hoy|Heute noch nicht geladen|Nenhum carregamento hoje|Сегодня ещё не загружали")
lang(3268, "UI_CLOUD_LOADED_TODAY", "Already loaded today|오늘 이미 불러옴|本日は読み込み済み|今天已读取|今天已讀取|Déjà chargé aujourd'hui|Ya cargado hoy|Heute schon geladen|Já carregado hoje|Сегодня уже загружали")
lang(3269, "UI_CLOUD_WAIT", "Next load in|다음 불러오기까지|次の読込まで|距下次读取|距下次讀取|Prochain chargement dans|Próxima carga en|Nächstes Laden in|Próximo carregamento em|Следующая загрузка через")
lang(3270, "UI_STORY", "Story|스토리|ストーリー|剧情|劇情|Histoire|Historia|Geschichte|História|История")
lang(3271, "UI_TUTORIAL", "Tutorial|튜토리얼|チュートリアル|教程|教學|Tutoriel|Tutorial|Tutorial|Tutorial|Обучение")
lang(3272, "UI_COMMUNITY", "Community|커뮤니티|コミュニティ|社区|社群|Communauté|Comunidad|Community|Comunidade|Сообщество")
lang(3273, "UI_REVIEW", "Review|리뷰|レビュー|评价|評價|Avis|Reseña|Bewerten|Avaliar|Отзыв")
lang(3274, "UI_RESET_SP", "Reset stat points|스탯 포인트 초기화|ステータスポイント初期化|重置属性点|重置屬性點|Réinitialiser les points|Reiniciar puntos|Statuspunkte zurücksetzen|Redefinir pontos|Сбросить очки")
lang(3275, "UI_CHARGE_SKILLS", "Charge all skills|모든 스킬 충전|全スキルをチャージ|充能全部技能|充能全部技能|Charger toutes les compétences|Cargar todas las habilidades|Alle Fertigkeiten laden|Carregar todas as habilidades|Зарядить все навыки")
lang(3276, "UI_VIDEO_GIFTS", "Free gifts|무료 선물|無料ギフト|免费礼物|免費禮物|Cadeaux gratuits|Regalos gratis|Gratisgeschenke|Presentes grátis|Бесплатные подарки")
lang(3277, "UI_GOLD_BUFF", "Gold buff|골드 버프|ゴールドバフ|金币增益|金幣增益|Bonus d'or|Potenciador de oro|Gold-Buff|Bônus de ouro|Бонус золота")
lang(3278, "UI_AUTO_SKILL", "Auto skills|자동 스킬|オートスキル|自动技能|自動技能|Compétences auto|Habilidades automáticas|Auto-Fertigkeiten|Habilidades automáticas|Автонавыки")
lang(3279, "UI_BUFF_3", "Bonus buff|보너스 버프|ボーナスバフ|额外增益|額外增益|Bonus supplémentaire|Potenciador extra|Bonus-Buff|Bônus extra|Доп. бонус")
lang(3280, "UI_TICKET_GIFT", "Hunting ticket|사냥 티켓|狩りチケット|狩猎门票|狩獵門票|Ticket de chasse|Ticket de caza|Jagdticket|Ticket de caça|Билет охоты")
lang(3282, "UI_SAVED_AT", "Last cloud save|마지막 클라우드 저장|最後のクラウド保存|上次云存档|上次雲端存檔|Dernière sauvegarde cloud|Último guardado en la nube|Letzte Cloud-Speicherung|Último salvamento na nuvem|Последнее облачное сохранение")
lang(3283, "UI_RANK", "Rank|순위|順位|排名|排名|Rang|Puesto|Rang|Posição|Место")
lang(3284, "UI_BEST", "Best|최고|ベスト|最佳|最佳|Meilleur|Mejor|Bestwert|Melhor|Лучший")
lang(3285, "UI_UNLOCKED", "Unlocked|달성|解除済み|已解锁|已解鎖|Débloqué|Desbloqueado|Freigeschaltet|Desbloqueado|Получено")
lang(3286, "UI_NO_SCORE", "No score yet|기록 없음|記録なし|暂无成绩|暫無成績|Aucun score|Sin puntuación|Noch kein Wert|Sem pontuação|Нет результата")
lang(3287, "UI_SERVICES", "Game services|게임 서비스|ゲームサービス|游戏服务|遊戲服務|Services de jeu|Servicios de juego|Spieldienste|Serviços de jogo|Игровые сервисы")
lang(3288, "UI_LINKS", "Links|링크|リンク|链接|連結|Liens|Enlaces|Links|Links|Ссылки")
lang(3289, "UI_GET", "Get|받기|もらう|领取|領取|Obtenir|Obtener|Holen|Pegar|Получить")
lang(3290, "UI_CLOUD", "Cloud|클라우드|クラウド|云|雲端|Cloud|Nube|Cloud|Nuvem|Облако")
lang(3292, "UI_RESET_ALL", "Delete all data (developer)|모든 데이터 삭제 (개발자)|全データ削除（開発者）|删除全部数据（开发者）|刪除全部資料（開發者）|Tout effacer (développeur)|Borrar todo (desarrollador)|Alles löschen (Entwickler)|Apagar tudo (desenvolvedor)|Удалить всё (разработчик)")
lang(3293, "BOARD_HVIRUS", "Virus points|바이러스 포인트|ウイルスポイント|病毒点数|病毒點數|Points de virus|Puntos de virus|Viruspunkte|Pontos de vírus|Очки вируса")
lang(3294, "BOARD_POWER", "Total power|총 전투력|総戦闘力|总战力|總戰力|Puissance totale|Poder total|Gesamtkraft|Poder total|Общая сила")
lang(3295, "BOARD_HUNTING", "Hunting stage|사냥 스테이지|狩りステージ|狩猎关卡|狩獵關卡|Niveau de chasse|Fase de caza|Jagdstufe|Fase de caça|Этап охоты")
lang(3296, "BOARD_DEFENCE", "Base defence kills|기지 방어 처치|拠点防衛の撃破数|基地防御击杀|基地防禦擊殺|Éliminations en défense|Bajas en defensa|Abschüsse Verteidigung|Abates na defesa|Убийства в обороне")
lang(3297, "BOARD_BOSSRAID", "Boss raid stage|보스 레이드 스테이지|ボスレイドステージ|首领突袭关卡|首領突襲關卡|Niveau de raid|Fase de jefe|Bossraid-Stufe|Fase de chefe|Этап рейда")
lang(3298, "BOARD_LEVEL", "Player level|플레이어 레벨|プレイヤーレベル|玩家等级|玩家等級|Niveau du joueur|Nivel del jugador|Spielerstufe|Nível do jogador|Уровень игрока")
lang(3299, "BOARD_KILLS", "Total kills|총 처치 수|総撃破数|总击杀|總擊殺|Éliminations totales|Bajas totales|Abschüsse gesamt|Abates totais|Всего убийств")
lang(3300, "BOARD_VIP", "VIP and equipment|VIP 및 장비|VIPと装備|VIP与装备|VIP與裝備|VIP et équipement|VIP y equipo|VIP und Ausrüstung|VIP e equipamento|VIP и снаряжение")
lang(3301, "BOARD_ADVENTURE", "Adventure stage|모험 스테이지|冒険ステージ|冒险关卡|冒險關卡|Niveau d'aventure|Fase de aventura|Abenteuerstufe|Fase de aventura|Этап приключения")
lang(3302, "BOARD_EGGS_1", "Event eggs 1|이벤트 알 1|イベントの卵 1|活动蛋 1|活動蛋 1|Œufs d'événement 1|Huevos de evento 1|Event-Eier 1|Ovos do evento 1|Яйца события 1")
lang(3303, "BOARD_EGGS_2", "Event eggs 2|이벤트 알 2|イベントの卵 2|活动蛋 2|活動蛋 2|Œufs d'événement 2|Huevos de evento 2|Event-Eier 2|Ovos do evento 2|Яйца события 2")
lang(3304, "ACHIEVE_CLEAR_STAGE", "Clear hunting stage|사냥 스테이지 클리어|狩りステージクリア|通关狩猎关卡|通關狩獵關卡|Terminer le niveau de chasse|Superar la fase de caza|Jagdstufe schaffen|Concluir a fase de caça|Пройти этап охоты")

group("Quest screen and status menu")
# --- quest tabs, status pages (4300..4399) ----------------------------------
lang(4300, "UI_QUEST_DAILY", "Daily|일일|デイリー|每日|每日|Quotidien|Diarias|Täglich|Diárias|Ежедневные")
lang(4301, "UI_QUEST_GIFT", "Gift|선물|ギフト|礼物|禮物|Cadeau|Regalo|Geschenk|Presente|Подарок")
lang(4302, "UI_QUEST_RECORDS", "Records|기록|記録|纪录|紀錄|Records|Récords|Rekorde|Recordes|Рекорды")
lang(4303, "UI_QUEST_GROWTH", "Growth|성장|成長|成长|成長|Progrès|Progreso|Fortschritt|Progresso|Развитие")
lang(4304, "UI_STATUS", "Status|상태|ステータス|状态|狀態|Statut|Estado|Status|Status|Статус")
lang(4305, "UI_STATUS_PROFILE", "Profile|프로필|プロフィール|资料|資料|Profil|Perfil|Profil|Perfil|Профиль")
lang(4306, "UI_STATUS_SKIN_SETS", "Skin sets|스킨 세트|スキンセット|皮肤套装|皮膚套裝|Ensembles|Conjuntos|Skin-Sets|Conjuntos|Наборы")
lang(4307, "UI_STATUS_TRAINING", "Training|훈련|訓練|训练|訓練|Entraînement|Entrenamiento|Training|Treino|Тренировка")
lang(4308, "UI_STATUS_RESEARCH", "Research|연구|研究|研究|研究|Recherche|Investigación|Forschung|Pesquisa|Исследование")
lang(4309, "STAT_LEVEL", "Level|레벨|レベル|等级|等級|Niveau|Nivel|Stufe|Nível|Уровень")
lang(4310, "STAT_FIRE_RATE", "Seconds per shot|발사 간격|射撃間隔|射击间隔|射擊間隔|Secondes par tir|Segundos por disparo|Sekunden pro Schuss|Segundos por tiro|Секунд на выстрел")
lang(4311, "STAT_RELOAD", "Reload time|재장전 시간|リロード時間|换弹时间|換彈時間|Rechargement|Recarga|Nachladezeit|Recarga|Перезарядка")
lang(4312, "STAT_EVASION", "Evasion|회피|回避|闪避|閃避|Esquive|Evasión|Ausweichen|Esquiva|Уклонение")
lang(4313, "STAT_BLOCK", "Block|방어|ブロック|格挡|格擋|Blocage|Bloqueo|Block|Bloqueio|Блок")
lang(4314, "STAT_EVENT_TIME", "Event time|이벤트 시간|イベント時間|活动时间|活動時間|Temps d'événement|Tiempo de evento|Eventzeit|Tempo de evento|Время события")
lang(4315, "STAT_ENEMY_SLOW", "Enemy speed|적 이동 속도|敵の移動速度|敌人移速|敵人移速|Vitesse ennemie|Velocidad enemiga|Gegnertempo|Velocidade inimiga|Скорость врагов")
lang(4316, "STAT_MERC_DAMAGE", "Mercenary damage|용병 데미지|傭兵ダメージ|佣兵伤害|傭兵傷害|Dégâts mercenaires|Daño mercenario|Söldnerschaden|Dano mercenário|Урон наёмников")
lang(4317, "STAT_MERC_BULLETS", "Mercenary bullets|용병 탄환|傭兵の弾数|佣兵子弹|傭兵子彈|Balles mercenaires|Balas mercenarias|Söldnerkugeln|Balas mercenárias|Пули наёмников")
lang(4318, "STAT_ROBOT_DAMAGE", "Robot damage|로봇 데미지|ロボットダメージ|机器人伤害|機器人傷害|Dégâts robots|Daño de robots|Roboterschaden|Dano de robôs|Урон роботов")
lang(4319, "STAT_ROBOT_RATE", "Robot fire rate|로봇 연사력|ロボット連射|机器人射速|機器人射速|Cadence robots|Cadencia de robots|Roboterfeuerrate|Cadência de robôs|Скорострельность роботов")
lang(4320, "UI_GOLD_SPENT", "Gold spent|사용한 골드|使ったゴールド|已用金币|已用金幣|Or dépensé|Oro gastado|Gold ausgegeben|Ouro gasto|Потрачено золота")
lang(4321, "UI_GEMS_SPENT", "Gems spent|사용한 보석|使った宝石|已用宝石|已用寶石|Gemmes dépensées|Gemas gastadas|Edelsteine ausgegeben|Gemas gastas|Потрачено самоцветов")
lang(4322, "UI_HONOR", "Honor|명예|名誉|荣誉|榮譽|Honneur|Honor|Ehre|Honra|Честь")

group("Coupon row of the options' information page")
lang(4500, "UI_COUPON", "Coupon code|쿠폰 코드|クーポンコード|兑换码|兌換碼|Code promo|Código de cupón|Gutscheincode|Código do cupom|Код купона")
lang(4501, "UI_COUPON_SEND", "Redeem|사용하기|使用する|兑换|兌換|Utiliser|Canjear|Einlösen|Resgatar|Активировать")

group("Drone stat names by Drone_Sp_Index")
# --- drone stat names (Drone_Sp_Index 1..8) ---------------------------------
lang(161, "DRONE_STAT_DAMAGE", "Attack Power|공격력|攻撃力|攻击力|攻擊力|Puissance d'attaque|Poder de ataque|Angriffskraft|Poder de ataque|Сила атаки")
lang(163, "DRONE_STAT_GOLD", "Gold Gain|골드 획득|ゴールド獲得|金币获取|金幣獲取|Gain d'or|Oro obtenido|Goldertrag|Ganho de ouro|Добыча золота")
lang(165, "DRONE_STAT_ITEM_DROP", "Item Drop|아이템 드롭|アイテムドロップ|物品掉落|物品掉落|Butin|Botín|Beute|Drop de itens|Выпадение предметов")
lang(355, "DRONE_STAT_UPGRADE", "Upgrade Success|강화 성공률|強化成功率|强化成功率|強化成功率|Réussite d'amélioration|Éxito de mejora|Verbesserungschance|Sucesso de melhoria|Успех улучшения")
lang(314, "DRONE_STAT_CRIT_DAMAGE", "Critical Damage|치명타 피해|クリティカルダメージ|暴击伤害|暴擊傷害|Dégâts critiques|Daño crítico|Krit-Schaden|Dano crítico|Крит. урон")
lang(313, "DRONE_STAT_CRIT_CHANCE", "Critical Chance|치명타 확률|クリティカル率|暴击率|暴擊率|Chance critique|Prob. crítica|Krit-Chance|Chance crítica|Шанс крита")
lang(401, "DRONE_STAT_EVASION", "Evasion|회피|回避|闪避|閃避|Esquive|Evasión|Ausweichen|Esquiva|Уклонение")
lang(402, "DRONE_STAT_EVENT_TIME", "Event Time|이벤트 시간|イベント時間|活动时间|活動時間|Durée d'événement|Tiempo de evento|Eventzeit|Tempo de evento|Время события")

group("Weapon special options: effect names SP_STUN + (effect - 1), tier names SP_TIER_0 + tier")
# --- special options: effects 1..7 (365..371) and tiers 0..2 (375..377) ------
lang(365, "SP_STUN", "Stun|기절|スタン|眩晕|暈眩|Étourdissement|Aturdir|Betäubung|Atordoar|Оглушение")
lang(366, "SP_SLOW", "Slow|둔화|スロー|减速|減速|Ralentissement|Ralentizar|Verlangsamung|Lentidão|Замедление")
lang(367, "SP_BLEED", "Bleed|출혈|出血|流血|流血|Saignement|Sangrado|Blutung|Sangramento|Кровотечение")
lang(368, "SP_KNOCKBACK", "Knock-back|넉백|ノックバック|击退|擊退|Recul|Retroceso|Rückstoß|Repulsão|Отбрасывание")
lang(369, "SP_FIRE", "Fire|화염|炎上|燃烧|燃燒|Feu|Fuego|Feuer|Fogo|Огонь")
lang(370, "SP_ICE", "Ice|빙결|氷結|冰冻|冰凍|Glace|Hielo|Eis|Gelo|Лёд")
lang(371, "SP_ELECTRIC", "Electric|감전|感電|电击|電擊|Électrique|Eléctrico|Elektro|Elétrico|Электричество")
lang(375, "SP_TIER_0", "Normal|일반|ノーマル|普通|普通|Normal|Normal|Normal|Normal|Обычный")
lang(376, "SP_TIER_1", "Advanced|고급|上級|高级|高級|Avancé|Avanzado|Fortgeschritten|Avançado|Улучшенный")
lang(377, "SP_TIER_2", "Supreme|최상급|最上級|至尊|至尊|Suprême|Supremo|Überlegen|Supremo|Высший")

group("Rarity names of stars 1..7")
# --- rarity names of stars 1..7 ---------------------------------------------
lang(420, "RARE_1", "Common|일반|コモン|普通|普通|Commun|Común|Gewöhnlich|Comum|Обычный")
lang(421, "RARE_2", "Uncommon|고급|アンコモン|优秀|優秀|Peu commun|Poco común|Ungewöhnlich|Incomum|Необычный")
lang(422, "RARE_3", "Rare|희귀|レア|稀有|稀有|Rare|Raro|Selten|Raro|Редкий")
lang(423, "RARE_4", "Epic|영웅|エピック|史诗|史詩|Épique|Épico|Episch|Épico|Эпический")
lang(424, "RARE_5", "Legendary|전설|レジェンド|传说|傳說|Légendaire|Legendario|Legendär|Lendário|Легендарный")
lang(710, "RARE_6", "Mythic|신화|ミシック|神话|神話|Mythique|Mítico|Mythisch|Mítico|Мифический")
lang(709, "RARE_7", "Immortal|불멸|イモータル|不朽|不朽|Immortel|Inmortal|Unsterblich|Imortal|Бессмертный")

group("Adventurer ranks")
# --- adventurer grades 1..8, rank words -------------------------------------
lang(41, "ADV_NO_RANK", "No Rank|등급 없음|ランクなし|无等级|無等級|Sans rang|Sin rango|Kein Rang|Sem patente|Без ранга")
lang(1020, "ADV_GRADE_1", "Copper|구리|カッパー|铜|銅|Cuivre|Cobre|Kupfer|Cobre|Медь")
lang(1021, "ADV_GRADE_2", "Iron|철|アイアン|铁|鐵|Fer|Hierro|Eisen|Ferro|Железо")
lang(1022, "ADV_GRADE_3", "Steel|강철|スチール|钢|鋼|Acier|Acero|Stahl|Aço|Сталь")
lang(1023, "ADV_GRADE_4", "Bronze|브론즈|ブロンズ|青铜|青銅|Bronze|Bronce|Bronze|Bronze|Бронза")
lang(1024, "ADV_GRADE_5", "Silver|실버|シルバー|白银|白銀|Argent|Plata|Silber|Prata|Серебро")
lang(1025, "ADV_GRADE_6", "Jade|비취|ヒスイ|翡翠|翡翠|Jade|Jade|Jade|Jade|Нефрит")
lang(1026, "ADV_GRADE_7", "Platinum|플래티넘|プラチナ|铂金|鉑金|Platine|Platino|Platin|Platina|Платина")
lang(1027, "ADV_GRADE_8", "Sapphire|사파이어|サファイア|蓝宝石|藍寶石|Saphir|Zafiro|Saphir|Safira|Сапфир")
lang(99, "ADV_SUFFIX_ELITE", "Elite|엘리트|エリート|精英|精英|Élite|Élite|Elite|Elite|Элита")
lang(116, "ADV_SUFFIX_MASTER", "Master|마스터|マスター|大师|大師|Maître|Maestro|Meister|Mestre|Мастер")

group("Drop-rate words")
# --- drop-rate words (p > 50 .. p <= 0.1) -----------------------------------
lang(1290, "DROP_RATE_1", "Very High|매우 높음|非常に高い|很高|很高|Très élevé|Muy alto|Sehr hoch|Muito alto|Очень высокий")
lang(1291, "DROP_RATE_2", "High|높음|高い|高|高|Élevé|Alto|Hoch|Alto|Высокий")
lang(1292, "DROP_RATE_3", "Normal|보통|普通|普通|普通|Normal|Normal|Normal|Normal|Средний")
lang(1293, "DROP_RATE_4", "Low|낮음|低い|低|低|Faible|Bajo|Niedrig|Baixo|Низкий")
lang(1294, "DROP_RATE_5", "Very Low|매우 낮음|非常に低い|很低|很低|Très faible|Muy bajo|Sehr niedrig|Muito baixo|Очень низкий")
lang(1295, "DROP_RATE_6", "Extremely Low|극히 낮음|極めて低い|极低|極低|Extrêmement faible|Extremadamente bajo|Extrem niedrig|Extremamente baixo|Крайне низкий")

group("Screen labels: buttons and headings of the lobby and battle screens")
lang(3001, "UI_EQUIP", "Equip|장착|装備|装备|裝備|Équiper|Equipar|Ausrüsten|Equipar|Надеть")
lang(3002, "UI_EQUIPPED", "Equipped|장착 중|装備中|已装备|已裝備|Équipé|Equipado|Ausgerüstet|Equipado|Надето")
lang(3003, "UI_BUY", "Buy|구매|購入|购买|購買|Acheter|Comprar|Kaufen|Comprar|Купить")
lang(3004, "UI_CLAIM", "Claim|받기|受け取る|领取|領取|Récupérer|Reclamar|Abholen|Resgatar|Забрать")
lang(3005, "UI_CLOSE", "Close|닫기|閉じる|关闭|關閉|Fermer|Cerrar|Schließen|Fechar|Закрыть")
lang(3006, "UI_OK", "OK|확인|決定|确定|確定|OK|Aceptar|OK|OK|ОК")
lang(3007, "UI_CANCEL", "Cancel|취소|キャンセル|取消|取消|Annuler|Cancelar|Abbrechen|Cancelar|Отмена")
lang(3008, "UI_LOCKED", "Locked|잠김|ロック中|未解锁|未解鎖|Verrouillé|Bloqueado|Gesperrt|Bloqueado|Закрыто")
lang(3009, "UI_MAX", "MAX|최대|最大|满级|滿級|MAX|MÁX.|MAX|MÁX.|МАКС.")
lang(3010, "UI_LEVEL", "Level|레벨|レベル|等级|等級|Niveau|Nivel|Level|Nível|Уровень")
lang(3011, "UI_GOLD", "Gold|골드|ゴールド|金币|金幣|Or|Oro|Gold|Ouro|Золото")
lang(3012, "UI_GEMS", "Gems|보석|ジェム|宝石|寶石|Gemmes|Gemas|Edelsteine|Gemas|Самоцветы")
lang(3013, "UI_START", "Start|시작|スタート|开始|開始|Commencer|Empezar|Start|Iniciar|Начать")
lang(3014, "UI_RETRY", "Retry|재도전|リトライ|重试|重試|Réessayer|Reintentar|Nochmal|Tentar de novo|Ещё раз")
lang(3015, "UI_NEXT", "Next|다음|次へ|下一关|下一關|Suivant|Siguiente|Weiter|Próximo|Далее")
lang(3016, "UI_EXIT", "Exit|나가기|退出|退出|退出|Quitter|Salir|Verlassen|Sair|Выйти")
lang(3017, "UI_SWEEP", "Sweep|소탕|掃討|扫荡|掃蕩|Balayage|Barrido|Schnellkampf|Varredura|Зачистка")
lang(3018, "UI_VICTORY", "Victory|승리|勝利|胜利|勝利|Victoire|Victoria|Sieg|Vitória|Победа")
lang(3019, "UI_DEFEAT", "Defeat|패배|敗北|失败|失敗|Défaite|Derrota|Niederlage|Derrota|Поражение")
lang(3020, "UI_WAVE", "Wave|웨이브|ウェーブ|波次|波次|Vague|Oleada|Welle|Onda|Волна")
lang(3021, "UI_PAUSE", "Pause|일시정지|一時停止|暂停|暫停|Pause|Pausa|Pause|Pausa|Пауза")
lang(3022, "UI_RESUME", "Resume|계속|再開|继续|繼續|Reprendre|Continuar|Fortsetzen|Continuar|Продолжить")
lang(3023, "UI_CRAFT", "Craft|제작|製作|制作|製作|Fabriquer|Fabricar|Herstellen|Fabricar|Создать")
lang(3024, "UI_BREAK", "Break|분해|分解|分解|分解|Démonter|Desmontar|Zerlegen|Desmontar|Разобрать")
lang(3025, "UI_MERGE", "Merge|합성|合成|合成|合成|Fusionner|Fusionar|Verschmelzen|Fundir|Слить")
lang(3026, "UI_OPTIONS", "Options|설정|設定|设置|設定|Options|Opciones|Optionen|Opções|Настройки")
lang(3027, "UI_QUESTS", "Quests|퀘스트|クエスト|任务|任務|Quêtes|Misiones|Quests|Missões|Задания")
lang(3028, "UI_BOOKS", "Books|도감|図鑑|图鉴|圖鑑|Encyclopédie|Enciclopedia|Lexikon|Enciclopédia|Справочник")
lang(3029, "UI_SKINS", "Heroes|영웅들|ヒーロー一覧|英雄列表|英雄列表|Héros|Héroes|Helden|Heróis|Герои")
lang(3030, "UI_BATTLE", "Battle|전투|バトル|战斗|戰鬥|Combat|Batalla|Kampf|Batalha|Бой")
lang(3031, "UI_BASE", "Base|기지|拠点|基地|基地|Base|Base|Basis|Base|База")
lang(3032, "UI_ABILITIES", "Abilities|능력|能力|能力|能力|Capacités|Habilidades|Fähigkeiten|Habilidades|Способности")
lang(3033, "UI_SELECT", "Select|선택|選択|选择|選擇|Choisir|Elegir|Wählen|Escolher|Выбрать")
lang(3034, "UI_FREE", "Free|무료|無料|免费|免費|Gratuit|Gratis|Gratis|Grátis|Бесплатно")
lang(3035, "UI_SAVE", "Save|저장|セーブ|保存|儲存|Sauvegarder|Guardar|Speichern|Salvar|Сохранить")
lang(3036, "UI_LOAD", "Load|불러오기|ロード|读取|讀取|Charger|Cargar|Laden|Carregar|Загрузить")
lang(3037, "UI_LANGUAGE", "Language|언어|言語|语言|語言|Langue|Idioma|Sprache|Idioma|Язык")
lang(3038, "UI_MUSIC", "Music|음악|音楽|音乐|音樂|Musique|Música|Musik|Música|Музыка")
lang(3039, "UI_SOUND", "Sound|효과음|効果音|音效|音效|Son|Sonido|Ton|Som|Звук")
lang(3040, "UI_AUTO_FIRE", "Auto Fire|자동 사격|オート射撃|自动射击|自動射擊|Tir auto|Disparo automático|Autofeuer|Tiro automático|Автоогонь")

group("Notices about the saved game")
lang(3100, "SAVE_KEPT_AS_BACKUP", "Your save could not be read. It was kept as a backup and a new game has started.|저장 데이터를 읽을 수 없습니다. 백업으로 보관하고 새 게임을 시작했습니다.|セーブデータを読み込めませんでした。バックアップとして保管し、新しいゲームを始めました。|无法读取存档。已将其保留为备份，并开始了新游戏。|無法讀取存檔。已將其保留為備份，並開始了新遊戲。|Votre sauvegarde est illisible. Elle est conservée en copie et une nouvelle partie commence.|No se pudo leer tu partida. Se guardó una copia y empezó una partida nueva.|Dein Spielstand war nicht lesbar. Er wurde als Kopie aufbewahrt und ein neues Spiel beginnt.|Não foi possível ler seu jogo salvo. Ele foi guardado como cópia e um novo jogo começou.|Не удалось прочитать сохранение. Оно сохранено как резервная копия; начата новая игра.")
lang(3101, "SAVE_WRITE_FAILED", "Your progress could not be saved. The game will keep trying.|진행 상황을 저장하지 못했습니다. 계속 다시 시도합니다.|進行状況を保存できませんでした。保存を再試行し続けます。|无法保存进度。游戏会继续尝试。|無法儲存進度。遊戲會繼續嘗試。|Votre progression n'a pas pu être sauvegardée. Le jeu va réessayer.|No se pudo guardar tu progreso. El juego seguirá intentándolo.|Dein Fortschritt konnte nicht gespeichert werden. Das Spiel versucht es weiter.|Não foi possível salvar seu progresso. O jogo continuará tentando.|Не удалось сохранить прогресс. Игра будет пытаться снова.")

group("Lobby menu frame: tab names, layer texts and the line of a page not built yet")
lang(3150, "UI_NOT_BUILT", "This screen is not built yet.|이 화면은 아직 만들어지지 않았습니다.|この画面はまだ作られていません。|此界面尚未制作。|此介面尚未製作。|Cet écran n'est pas encore construit.|Esta pantalla aún no está hecha.|Dieser Bildschirm ist noch nicht gebaut.|Esta tela ainda não foi feita.|Этот экран ещё не готов.")
lang(3151, "UI_ACCESSORIES", "Accessories|장신구|アクセサリー|饰品|飾品|Accessoires|Accesorios|Zubehör|Acessórios|Аксессуары")
lang(3152, "UI_EQUIPMENT", "Equipment|장비|装備品|装备|裝備|Équipement|Equipo|Ausrüstung|Equipamento|Снаряжение")
lang(3153, "UI_ADV_RANK", "Rank|랭크|ランク|等级|等級|Rang|Rango|Rang|Posto|Ранг")
lang(3154, "UI_SUPPORTERS", "Allies|동료|仲間|伙伴|夥伴|Alliés|Aliados|Verbündete|Aliados|Союзники")
lang(3155, "UI_DRONES", "Drones|드론|ドローン|无人机|無人機|Drones|Drones|Drohnen|Drones|Дроны")
lang(3156, "UI_MATERIALS", "Materials|재료|素材|材料|材料|Matériaux|Materiales|Material|Materiais|Материалы")
lang(3157, "UI_ZOMBIES", "Zombies|좀비|ゾンビ|僵尸|殭屍|Zombies|Zombis|Zombies|Zumbis|Зомби")
lang(3158, "UI_QUIT_ASK", "Quit the game?|게임을 종료할까요?|ゲームを終了しますか？|要退出游戏吗？|要退出遊戲嗎？|Quitter le jeu ?|¿Salir del juego?|Spiel beenden?|Sair do jogo?|Выйти из игры?")
lang(3159, "UI_FIRST_TAP", "Tap the field to shoot!|필드를 터치해 사격하세요!|画面をタップして撃とう！|点击战场射击！|點擊戰場射擊！|Touchez le terrain pour tirer !|¡Toca el campo para disparar!|Tippe aufs Feld zum Schießen!|Toque no campo para atirar!|Нажмите на поле для выстрела!")
lang(3160, "UI_STAGE", "Stage|스테이지|ステージ|关卡|關卡|Niveau|Fase|Stufe|Fase|Этап")
lang(3161, "UI_INFO", "Info|정보|情報|信息|資訊|Infos|Info|Info|Info|Инфо")
lang(3162, "UI_REWARD_CHOICE", "Choose your reward|보상을 선택하세요|報酬を選んでください|请选择奖励|請選擇獎勵|Choisissez votre récompense|Elige tu recompensa|Wähle deine Belohnung|Escolha sua recompensa|Выберите награду")

group("Story comic captions: COMIC_<page>_<panel>, five pages of three panels")
lang(3900, "COMIC_1_1", "The city fell silent overnight.|하룻밤 사이 도시가 고요해졌다.|一夜にして街は静まり返った。|一夜之间，城市陷入死寂。|一夜之間，城市陷入死寂。|En une nuit la ville s'est tue.|La ciudad calló en una sola noche.|Über Nacht verstummte die Stadt.|Da noite para o dia a cidade silenciou.|За одну ночь город затих.")
lang(3901, "COMIC_1_2", "The dead rose from the streets.|거리에서 죽은 자들이 일어났다.|通りから死者がよみがえった。|死者从街道上爬了起来。|死者從街道上爬了起來。|Les morts se sont relevés dans les rues.|Los muertos se alzaron en las calles.|Die Toten erhoben sich auf den Straßen.|Os mortos se ergueram nas ruas.|Мертвецы поднялись на улицах.")
lang(3902, "COMIC_1_3", "Only a few survivors were left.|살아남은 사람은 몇 되지 않았다.|生き残ったのはわずかな人々だけ。|幸存者寥寥无几。|倖存者寥寥無幾。|Il ne restait que quelques survivants.|Solo quedaron unos pocos supervivientes.|Nur wenige Überlebende blieben.|Restaram só alguns sobreviventes.|Выживших осталось совсем мало.")
lang(3903, "COMIC_2_1", "In the ruins you found an old pistol.|폐허에서 낡은 권총을 찾았다.|廃墟で古いピストルを見つけた。|你在废墟中找到一把旧手枪。|你在廢墟中找到一把舊手槍。|Dans les ruines vous trouvez un vieux pistolet.|Entre las ruinas hallaste una vieja pistola.|In den Trümmern fandest du eine alte Pistole.|Nas ruínas você achou uma velha pistola.|В руинах вы нашли старый пистолет.")
lang(3904, "COMIC_2_2", "Every zombie you drop leaves gold.|쓰러뜨린 좀비는 골드를 남긴다.|倒したゾンビはゴールドを落とす。|每击倒一只僵尸都会掉落金币。|每擊倒一隻殭屍都會掉落金幣。|Chaque zombie abattu laisse de l'or.|Cada zombi abatido deja oro.|Jeder erledigte Zombie lässt Gold fallen.|Cada zumbi abatido deixa ouro.|Каждый сражённый зомби оставляет золото.")
lang(3905, "COMIC_2_3", "Gold buys better guns and upgrades.|골드로 더 좋은 총과 강화를 얻는다.|ゴールドでより良い銃と強化を手に入れよう。|金币可以换来更好的枪和强化。|金幣可以換來更好的槍和強化。|L'or achète de meilleures armes et améliorations.|El oro compra mejores armas y mejoras.|Gold kauft bessere Waffen und Upgrades.|O ouro compra armas e melhorias melhores.|На золото покупают лучшее оружие и улучшения.")
lang(3906, "COMIC_3_1", "Survivors gathered at your camp.|생존자들이 당신의 캠프로 모였다.|生存者たちがあなたのキャンプに集まった。|幸存者们聚集到你的营地。|倖存者們聚集到你的營地。|Les survivants rejoignent votre camp.|Los supervivientes se reunieron en tu campamento.|Überlebende sammelten sich in deinem Lager.|Sobreviventes se reuniram no seu acampamento.|Выжившие собрались в вашем лагере.")
lang(3907, "COMIC_3_2", "Heroes and drones join the fight.|영웅과 드론이 전투에 합류한다.|ヒーローとドローンが戦いに加わる。|英雄和无人机加入战斗。|英雄和無人機加入戰鬥。|Héros et drones rejoignent le combat.|Héroes y drones se unen a la lucha.|Helden und Drohnen ziehen mit in den Kampf.|Heróis e drones entram na luta.|Герои и дроны вступают в бой.")
lang(3908, "COMIC_3_3", "Together you hold the line.|함께라면 방어선을 지킬 수 있다.|力を合わせて防衛線を守り抜け。|齐心协力，守住防线。|齊心協力，守住防線。|Ensemble vous tenez la ligne.|Juntos mantenéis la línea.|Gemeinsam haltet ihr die Stellung.|Juntos vocês seguram a linha.|Вместе вы держите оборону.")
lang(3909, "COMIC_4_1", "Hunt bosses and clear dungeons.|보스를 사냥하고 던전을 정복하라.|ボスを狩り、ダンジョンを制覇せよ。|狩猎首领，攻克地下城。|狩獵首領，攻克地下城。|Chassez les boss et videz les donjons.|Caza jefes y limpia mazmorras.|Jage Bosse und räume Verliese.|Cace chefes e limpe masmorras.|Охотьтесь на боссов и зачищайте подземелья.")
lang(3910, "COMIC_4_2", "Rare materials craft mighty weapons.|희귀한 재료로 강력한 무기를 만든다.|レア素材で強力な武器を作ろう。|稀有材料能打造强大的武器。|稀有材料能打造強大的武器。|Les matériaux rares forgent des armes puissantes.|Los materiales raros forjan armas poderosas.|Seltene Materialien ergeben mächtige Waffen.|Materiais raros forjam armas poderosas.|Из редких материалов куют мощное оружие.")
lang(3911, "COMIC_4_3", "You grow stronger even while you rest.|쉬는 동안에도 당신은 강해진다.|休んでいる間も強くなる。|即使休息，你也在变强。|即使休息，你也在變強。|Vous progressez même en vous reposant.|Te haces más fuerte incluso descansando.|Du wirst stärker selbst wenn du ruhst.|Você fica mais forte até descansando.|Вы становитесь сильнее даже на отдыхе.")
lang(3912, "COMIC_5_1", "The horde grows bigger every day.|무리는 날마다 커져 간다.|群れは日に日に大きくなる。|尸潮一天比一天庞大。|屍潮一天比一天龐大。|La horde grossit chaque jour.|La horda crece cada día.|Die Horde wächst jeden Tag.|A horda cresce a cada dia.|Орда растёт с каждым днём.")
lang(3913, "COMIC_5_2", "But so do you.|하지만 당신도 마찬가지다.|だが、あなたも強くなる。|但你也一样。|但你也一樣。|Mais vous aussi.|Pero tú también.|Doch du auch.|Mas você também.|Но и вы тоже.")
lang(3914, "COMIC_5_3", "Lock and load. The fight begins!|장전하라. 전투가 시작된다!|弾を込めろ。戦いが始まる！|装弹上膛，战斗开始！|裝彈上膛，戰鬥開始！|Chargez ! Le combat commence !|¡A cargar! ¡Empieza la lucha!|Durchladen! Der Kampf beginnt!|Carregar! A luta começa!|Заряжай! Бой начинается!")
lang(4700, "UI_NO_STAGES", "No stages on this page yet.|이 페이지에는 아직 스테이지가 없습니다.|このページにはまだステージがありません。|此页暂无关卡。|此頁暫無關卡。|Pas encore d'étape sur cette page.|Aún no hay etapas en esta página.|Auf dieser Seite gibt es noch keine Stufen.|Ainda não há fases nesta página.|На этой странице пока нет этапов.")
group("Weapon screen: its buttons and the headings of its panels")
lang(3720, "UI_UPGRADE", "Upgrade|강화|強化|强化|強化|Améliorer|Mejorar|Verbessern|Melhorar|Улучшить")
lang(3721, "UI_CHANGE_OPTION", "Option|옵션 변경|オプション変更|更换属性|更換屬性|Option|Opción|Option|Opção|Свойство")
lang(3722, "UI_SUCCESS_CHANCE", "Success chance|성공 확률|成功確率|成功率|成功率|Chance de réussite|Probabilidad de éxito|Erfolgschance|Chance de sucesso|Шанс успеха")
lang(3723, "UI_SP_HINT", "The next success grants a special option!|다음 성공 시 특수 옵션이 붙습니다!|次の成功で特殊オプションが付きます！|下次成功将获得特殊属性！|下次成功將獲得特殊屬性！|La prochaine réussite donne une option spéciale !|¡El próximo éxito otorga una opción especial!|Der nächste Erfolg gibt eine Spezialoption!|O próximo sucesso concede uma opção especial!|Следующий успех даст особое свойство!")
lang(3724, "UI_BREAK_ASK", "Break this weapon?|이 무기를 분해할까요?|この武器を分解しますか？|要分解这把武器吗？|要分解這把武器嗎？|Démonter cette arme ?|¿Desmontar esta arma?|Diese Waffe zerlegen?|Desmontar esta arma?|Разобрать это оружие?")
lang(3725, "UI_BREAK_GETS", "You get|획득|獲得|获得|獲得|Vous obtenez|Obtienes|Du erhältst|Você recebe|Вы получите")
lang(3726, "UI_REROLL", "Reroll|재설정|再設定|重置|重置|Relancer|Volver a tirar|Neu würfeln|Sortear de novo|Перебросить")
lang(3727, "UI_NOW_OPTION", "Current option|현재 옵션|現在のオプション|当前属性|當前屬性|Option actuelle|Opción actual|Aktuelle Option|Opção atual|Текущее свойство")
lang(3728, "UI_UPGRADE_FAILED", "Failed|실패|失敗|失败|失敗|Échec|Fallo|Fehlschlag|Falhou|Неудача")
lang(3729, "UI_UPGRADE_SUCCESS", "Success!|성공!|成功！|成功！|成功！|Réussite !|¡Éxito!|Erfolg!|Sucesso!|Успех!")
lang(3730, "UI_UPGRADE_GREAT", "Great success!|대성공!|大成功！|大成功！|大成功！|Grande réussite !|¡Gran éxito!|Großer Erfolg!|Grande sucesso!|Большой успех!")

group("Collection and proficiency screens")
lang(4200, "UI_ENABLE", "Enable|활성화|有効化|激活|啟用|Activer|Activar|Aktivieren|Ativar|Активировать")
lang(4201, "UI_ALL_COLLECTIONS", "All|전체|すべて|全部|全部|Tout|Todo|Alle|Tudo|Все")
lang(4202, "UI_SKIN_SETS", "Skin Sets|스킨 세트|スキンセット|皮肤套装|皮膚套裝|Ensembles|Conjuntos|Sets|Conjuntos|Наборы")

group("Material, skin and equipment screens")
lang(3401, "UI_DROP_PLACES", "Where to find it|획득처|入手場所|获取途径|獲取途徑|Où le trouver|Dónde conseguirlo|Fundorte|Onde encontrar|Где найти")
lang(3402, "UI_GO", "Go|이동|移動|前往|前往|Aller|Ir|Los|Ir|Перейти")
lang(3403, "UI_SHOW_ALL", "Show all|모두 보기|すべて表示|显示全部|顯示全部|Tout afficher|Mostrar todo|Alle zeigen|Mostrar tudo|Показать все")
lang(3404, "UI_OWNED_ONLY", "Owned only|보유만|所持のみ|仅已拥有|僅已擁有|Possédés|Solo obtenidos|Nur eigene|Só os obtidos|Только свои")
lang(3405, "UI_PASSIVE_DAMAGE", "Passive damage|패시브 피해|パッシブダメージ|被动伤害|被動傷害|Dégâts passifs|Daño pasivo|Passiver Schaden|Dano passivo|Пассивный урон")
lang(3406, "UI_DAMAGE_UP", "Damage|피해량|ダメージ|伤害|傷害|Dégâts|Daño|Schaden|Dano|Урон")
lang(3407, "UI_DIVISION_DAMAGE", "Division damage|분할 피해|分割ダメージ|分裂伤害|分裂傷害|Dégâts divisés|Daño dividido|Teilschaden|Dano dividido|Раздельный урон")
lang(3408, "UI_EXTRA_BULLETS", "Extra bullets|추가 탄환|追加弾|额外子弹|額外子彈|Balles en plus|Balas extra|Extrakugeln|Balas extras|Доп. пули")
lang(3409, "UI_TAP_TO_CLOSE", "Tap to close|터치하여 닫기|タップして閉じる|点击关闭|點擊關閉|Touchez pour fermer|Toca para cerrar|Tippen zum Schließen|Toque para fechar|Нажмите для закрытия")

group("Books and weapon development")
lang(4000, "UI_RECIPE", "Recipe|제작 재료|レシピ|配方|配方|Recette|Receta|Rezept|Receita|Рецепт")
lang(4001, "UI_DEVELOP", "Develop|개발|開発|研发|研發|Développer|Desarrollar|Entwickeln|Desenvolver|Создать")
lang(4002, "UI_DEVELOP_10X", "Develop x10|10회 개발|10回開発|研发 x10|研發 x10|Développer x10|Desarrollar x10|10x entwickeln|Desenvolver x10|Создать x10")
lang(4003, "UI_WEAPON_SOULS", "Souls|영혼|ソウル|灵魂|靈魂|Âmes|Almas|Seelen|Almas|Души")
lang(4004, "UI_STATUS_EFFECT", "Status effect|상태 효과|状態効果|状态效果|狀態效果|Effet d'état|Efecto de estado|Statuseffekt|Efeito de status|Эффект состояния")
# --- lobby wiring (4730..4749) ---
group("Event battle goals")
lang(4730, "EVENT_GOAL_EGGS", "Break as many eggs as you can before time runs out!|시간이 끝나기 전에 알을 최대한 많이 깨세요!|時間切れまでに卵をできるだけ多く割ろう!|在时间结束前尽可能多地打破蛋!|在時間結束前盡可能多地打破蛋!|Cassez un maximum d'œufs avant la fin du temps !|¡Rompe todos los huevos que puedas antes de que se acabe el tiempo!|Zerbrich so viele Eier wie möglich vor Ablauf der Zeit!|Quebre o máximo de ovos antes que o tempo acabe!|Разбейте как можно больше яиц до конца времени!")
lang(4731, "EVENT_GOAL_ORBS", "Break as many orbs as you can before time runs out!|시간이 끝나기 전에 오브를 최대한 많이 깨세요!|時間切れまでにオーブをできるだけ多く壊そう!|在时间结束前尽可能多地打碎宝珠!|在時間結束前盡可能多地打碎寶珠!|Brisez un maximum d'orbes avant la fin du temps !|¡Rompe todos los orbes que puedas antes de que se acabe el tiempo!|Zerbrich so viele Kugeln wie möglich vor Ablauf der Zeit!|Quebre o máximo de orbes antes que o tempo acabe!|Разбейте как можно больше сфер до конца времени!")
group("Shop screen labels")
# --- shop: pages, draws, packs, passes (4400..4499) --------------------------
lang(4400, "SHOP_BATTLE_TICKETS", "Battle tickets|전투 티켓|バトルチケット|战斗门票|戰鬥門票|Tickets de combat|Tickets de batalla|Kampftickets|Tickets de batalha|Боевые билеты")
lang(4401, "SHOP_TICKETS_NOTE", "One ticket per buy. Bought tickets may go past the cap.|한 번에 티켓 1장. 구매한 티켓은 최대치를 넘을 수 있습니다.|1回で1枚。購入分は上限を超えられます。|每次购买一张。购买的门票可超过上限。|每次購買一張。購買的門票可超過上限。|Un ticket par achat. Les tickets achetés peuvent dépasser le plafond.|Un ticket por compra. Los comprados pueden superar el límite.|Ein Ticket pro Kauf. Gekaufte Tickets dürfen über das Limit.|Um ticket por compra. Os comprados podem passar do limite.|Один билет за покупку. Купленные билеты могут превышать предел.")
lang(4402, "SHOP_STAT_RESET_NOTE", "Every stat point you spent comes back. Free of charge.|사용한 스탯 포인트를 모두 돌려받습니다. 무료입니다.|使ったステータスポイントがすべて戻ります。無料です。|返还所有已使用的属性点。免费。|返還所有已使用的屬性點。免費。|Tous les points de stat dépensés reviennent. Gratuit.|Recuperas todos los puntos de estadística gastados. Gratis.|Alle ausgegebenen Statuspunkte kommen zurück. Kostenlos.|Todos os pontos de atributo gastos voltam. Grátis.|Все потраченные очки характеристик возвращаются. Бесплатно.")
lang(4403, "SHOP_NOTHING_SPENT", "No stat point spent yet|아직 사용한 스탯 포인트가 없습니다|まだポイントを使っていません|尚未使用属性点|尚未使用屬性點|Aucun point dépensé|Aún no has gastado puntos|Noch keine Punkte ausgegeben|Nenhum ponto gasto ainda|Очки ещё не потрачены")
lang(4404, "SHOP_WAREHOUSE", "Warehouse gold|창고 골드|倉庫のゴールド|仓库金币|倉庫金幣|Or de l'entrepôt|Oro del almacén|Lagergold|Ouro do armazém|Золото склада")
lang(4405, "SHOP_WITHDRAW", "Withdraw|꺼내기|引き出す|取出|取出|Retirer|Retirar|Abheben|Retirar|Забрать")
lang(4406, "SHOP_WAREHOUSE_NOTE", "Gold kept from older versions of your save.|이전 버전의 저장에서 보관된 골드입니다.|以前のセーブに保管されたゴールドです。|旧版本存档中保存的金币。|舊版本存檔中保存的金幣。|L'or gardé par les anciennes versions de votre sauvegarde.|Oro guardado de versiones anteriores de tu partida.|Gold aus älteren Versionen deines Spielstands.|Ouro guardado de versões antigas do seu save.|Золото из старых версий сохранения.")
lang(4407, "SHOP_HERO_DRAW", "Hero draw|영웅 뽑기|ヒーローガチャ|英雄抽取|英雄抽取|Tirage de héros|Sorteo de héroes|Heldenziehung|Sorteio de heróis|Призыв героев")
lang(4408, "SHOP_HERO_TICKETS", "Hero tickets|영웅 티켓|ヒーローチケット|英雄券|英雄券|Tickets de héros|Tickets de héroe|Heldentickets|Tickets de herói|Билеты героев")
lang(4409, "SHOP_PREMIUM_DRAW", "Premium draw|프리미엄 뽑기|プレミアムガチャ|高级抽取|高級抽取|Tirage premium|Sorteo premium|Premium-Ziehung|Sorteio premium|Премиум-призыв")
lang(4410, "SHOP_TICKET_DRAW", "Ticket draw|티켓 뽑기|チケットガチャ|门票抽取|門票抽取|Tirage avec tickets|Sorteo con tickets|Ticket-Ziehung|Sorteio com tickets|Призыв за билеты")
lang(4411, "SHOP_GOLD_DRAW", "Gold draws|골드 뽑기|ゴールドガチャ|金币抽取|金幣抽取|Tirages à l'or|Sorteos con oro|Gold-Ziehungen|Sorteios com ouro|Призыв за золото")
lang(4412, "SHOP_NEXT_DRAW", "Next in|다음까지|次まで|下次|下次|Prochain dans|Próximo en|Nächste in|Próximo em|Следующий через")
lang(4413, "SHOP_FREE_HERO_1", "Free hero draw|무료 영웅 뽑기|無料ヒーローガチャ|免费英雄抽取|免費英雄抽取|Tirage de héros gratuit|Sorteo de héroe gratis|Kostenlose Heldenziehung|Sorteio de herói grátis|Бесплатный призыв героя")
lang(4414, "SHOP_FREE_HERO_11", "11 free hero draws|무료 영웅 뽑기 11회|無料ヒーローガチャ11回|11次免费英雄抽取|11次免費英雄抽取|11 tirages de héros gratuits|11 sorteos de héroe gratis|11 kostenlose Heldenziehungen|11 sorteios de herói grátis|11 бесплатных призывов героев")
lang(4415, "SHOP_WATCH", "Watch|시청|視聴|观看|觀看|Regarder|Ver|Ansehen|Assistir|Смотреть")
lang(4416, "SHOP_PACKS_NOTE", "Packs are handed out by coupon codes.|패키지는 쿠폰 코드로 받습니다.|パッケージはクーポンコードで受け取れます。|礼包通过兑换码领取。|禮包透過兌換碼領取。|Les packs s'obtiennent avec des codes coupon.|Los paquetes se obtienen con códigos de cupón.|Pakete gibt es über Gutscheincodes.|Os pacotes vêm de códigos de cupom.|Наборы выдаются по кодам купонов.")
lang(4417, "SHOP_GRANTED", "Received|받음|受取済み|已获得|已獲得|Reçu|Recibido|Erhalten|Recebido|Получено")
lang(4418, "SHOP_LEVEL_PACK", "Level pack|레벨 패키지|レベルパック|等级礼包|等級禮包|Pack de niveau|Paquete de nivel|Levelpaket|Pacote de nível|Набор уровня")
lang(4419, "SHOP_PASS", "Pass|패스|パス|通行证|通行證|Passe|Pase|Pass|Passe|Пропуск")
lang(4420, "SHOP_TRACK_FREE", "Free|무료|無料|免费|免費|Gratuit|Gratis|Gratis|Grátis|Бесплатно")
lang(4421, "SHOP_TRACK_BONUS", "Bonus (free for all)|보너스 (모두 무료)|ボーナス（全員無料）|奖励（全员免费）|獎勵（全員免費）|Bonus (gratuit pour tous)|Bonus (gratis para todos)|Bonus (für alle kostenlos)|Bônus (grátis para todos)|Бонус (бесплатно для всех)")
lang(4422, "SHOP_CLAIMED", "Claimed|받음|受取済み|已领取|已領取|Récupéré|Reclamado|Abgeholt|Resgatado|Получено")
lang(4423, "SHOP_FILL", "Fill|채우기|セット|填充|填充|Remplir|Rellenar|Füllen|Preencher|Заполнить")
lang(4424, "SHOP_MERGE_NOTE", "Four spare copies of one rarity make one hero.|같은 등급의 여분 4개로 영웅 1명을 만듭니다.|同じレア度の予備4体でヒーロー1体になります。|4个同稀有度的多余英雄合成1个英雄。|4個同稀有度的多餘英雄合成1個英雄。|Quatre copies de même rareté donnent un héros.|Cuatro copias de la misma rareza dan un héroe.|Vier Kopien einer Seltenheit ergeben einen Helden.|Quatro cópias da mesma raridade formam um herói.|Четыре копии одной редкости дают одного героя.")
lang(4425, "SHOP_MERGE_CHANCE", "Chance of a higher rarity|상위 등급 확률|上位レア度の確率|升级稀有度的概率|升級稀有度的機率|Chance d'une rareté supérieure|Probabilidad de rareza superior|Chance auf höhere Seltenheit|Chance de raridade maior|Шанс повышения редкости")
lang(4426, "SHOP_STAT_RESET", "Stat reset|스탯 초기화|ステータス初期化|属性重置|屬性重置|Réinitialiser les stats|Reiniciar estadísticas|Statuspunkte zurücksetzen|Redefinir atributos|Сброс характеристик")
group("Upgrade rows: their buttons and the ability names the tables have no text for")
lang(4100, "UI_LEARN", "Learn|배우기|習得|学习|學習|Apprendre|Aprender|Lernen|Aprender|Изучить")
lang(4101, "UI_LEARNED", "Learned|습득함|習得済み|已学会|已學會|Appris|Aprendida|Gelernt|Aprendida|Изучено")
lang(4102, "ABILITY_TAP_SPEED", "Tap speed|터치 속도|タップ速度|点击速度|點擊速度|Vitesse de frappe|Velocidad de toque|Tippgeschwindigkeit|Velocidade do toque|Скорость касаний")
lang(4103, "ABILITY_STAT_POINT_GOLD", "Stat points (gold)|능력치 포인트 (골드)|ステータスポイント（ゴールド）|属性点（金币）|屬性點（金幣）|Points de stats (or)|Puntos de estadística (oro)|Statuspunkte (Gold)|Pontos de atributo (ouro)|Очки характеристик (золото)")
lang(4104, "ABILITY_STAT_POINT_GEM", "Stat points (gems)|능력치 포인트 (보석)|ステータスポイント（ジェム）|属性点（宝石）|屬性點（寶石）|Points de stats (gemmes)|Puntos de estadística (gemas)|Statuspunkte (Edelsteine)|Pontos de atributo (gemas)|Очки характеристик (самоцветы)")
lang(4105, "ABILITY_TICKET_CAP", "tickets held|보유 티켓|所持チケット|门票上限|門票上限|tickets max.|tickets máx.|Tickets max.|tickets máx.|макс. билетов")
lang(4106, "ABILITY_TICKET_TIME", "ticket refill time|티켓 충전 시간|チケット回復時間|门票恢复时间|門票恢復時間|recharge des tickets|recarga de tickets|Ticket-Ladezeit|recarga de tickets|восстановление билетов")
lang(4107, "ABILITY_ENEMY_SPEED", "Enemy speed|적 이동 속도|敵の移動速度|敌人速度|敵人速度|Vitesse des ennemis|Velocidad enemiga|Gegnertempo|Velocidade inimiga|Скорость врагов")
lang(4108, "ABILITY_MERC_DAMAGE", "Mercenary damage|용병 피해량|傭兵ダメージ|佣兵伤害|傭兵傷害|Dégâts des mercenaires|Daño de mercenarios|Söldnerschaden|Dano dos mercenários|Урон наёмников")
lang(4109, "ABILITY_MERC_BULLETS", "Mercenary bullets|용병 탄환|傭兵の弾数|佣兵子弹|傭兵子彈|Balles des mercenaires|Balas de mercenarios|Söldnerkugeln|Balas dos mercenários|Пули наёмников")
lang(4110, "ABILITY_ROBOT_DAMAGE", "Robot damage|로봇 피해량|ロボットダメージ|机器人伤害|機器人傷害|Dégâts des robots|Daño de robots|Roboterschaden|Dano dos robôs|Урон роботов")
lang(4111, "ABILITY_ROBOT_RATE", "Robot fire rate|로봇 연사 속도|ロボット連射速度|机器人射速|機器人射速|Cadence des robots|Cadencia de robots|Roboter-Feuerrate|Cadência dos robôs|Скорострельность роботов")
lang(4112, "UI_HIRE", "Hire|고용|雇用|雇佣|僱用|Engager|Contratar|Anheuern|Contratar|Нанять")
lang(4113, "UI_OWNED", "Owned|보유|所持|已拥有|已擁有|Possédé|Obtenido|Besitz|Obtido|Есть")
lang(4114, "UI_SELECTED", "Selected|선택됨|選択中|已选择|已選擇|Choisi|Elegido|Gewählt|Escolhido|Выбрано")

group("Shop draws of stones, equipment, accessories and blueprints; the crafting rows")
lang(4600, "SHOP2_STONE_DRAW", "Upgrade Stone Draw|강화석 뽑기|強化石ガチャ|强化石抽取|強化石抽取|Tirage de pierres|Sorteo de piedras|Steinziehung|Sorteio de pedras|Призыв камней")
lang(4601, "SHOP2_STONE_NOTE", "Stones of stars 1 to 5 for gems; the gold draws are on the first draw tab.|젬으로 1~5성 강화석; 골드 뽑기는 첫 번째 뽑기 탭에 있습니다.|ジェムで星1~5の強化石。ゴールドガチャは最初のタブにあります。|用宝石抽1~5星强化石；金币抽取在第一个抽取标签。|用寶石抽1~5星強化石；金幣抽取在第一個抽取標籤。|Pierres de 1 à 5 étoiles contre des gemmes ; les tirages en or sont sur le premier onglet.|Piedras de 1 a 5 estrellas por gemas; los sorteos de oro están en la primera pestaña.|Steine mit 1 bis 5 Sternen für Edelsteine; die Goldziehungen sind im ersten Reiter.|Pedras de 1 a 5 estrelas por gemas; os sorteios de ouro ficam na primeira aba.|Камни 1–5 звёзд за самоцветы; призыв за золото — на первой вкладке.")
lang(4602, "SHOP2_TB_DRAW", "Equipment Draw|장비 뽑기|装備ガチャ|装备抽取|裝備抽取|Tirage d'équipement|Sorteo de equipo|Ausrüstungsziehung|Sorteio de equipamento|Призыв снаряжения")
lang(4603, "SHOP2_TB_ODDS", "Chances of the next draw|다음 뽑기 확률|次のガチャの確率|下次抽取概率|下次抽取機率|Chances du prochain tirage|Probabilidades del siguiente sorteo|Chancen der nächsten Ziehung|Chances do próximo sorteio|Шансы следующего призыва")
lang(4604, "SHOP2_HELD", "Held|보유|所持|持有|持有|Possédé|En posesión|Im Besitz|Possuído|В наличии")
lang(4605, "SHOP2_JEWELS", "Jewels|보석|ジュエル|宝石|寶石|Joyaux|Joyas|Juwelen|Joias|Драгоценности")
lang(4606, "SHOP2_SOULSTONES", "Soulstones|영혼석|ソウルストーン|灵魂石|靈魂石|Pierres d'âme|Piedras de alma|Seelensteine|Pedras da alma|Камни душ")
lang(4607, "SHOP2_FAMILY_COMPLETE", "Every one at its maximum level|모두 최대 레벨|すべて最大レベル|全部已满级|全部已滿級|Tous au niveau maximum|Todos al nivel máximo|Alle auf Höchststufe|Todos no nível máximo|Все на максимальном уровне")
lang(4608, "SHOP2_BLUEPRINTS", "Blueprints|설계도|設計図|图纸|圖紙|Plans|Planos|Baupläne|Plantas|Чертежи")
lang(4609, "SHOP2_BLUEPRINT_NOTE", "Spend papers of one star: the star may rise; then a weapon of that star is unlocked.|같은 별의 도면을 사용: 별이 오를 수 있고; 그 별의 무기가 해금됩니다.|同じ星の設計図を使用：星が上がることがあり、その星の武器が解放されます。|消耗同星图纸：星级可能提升，并解锁该星级的武器。|消耗同星圖紙：星級可能提升，並解鎖該星級的武器。|Dépensez des plans d'une étoile : l'étoile peut monter; puis une arme de cette étoile est débloquée.|Gasta planos de una estrella: la estrella puede subir y se desbloquea un arma de esa estrella.|Pläne eines Sterns einsetzen: der Stern kann steigen; dann wird eine Waffe dieses Sterns freigeschaltet.|Gaste plantas de uma estrela: a estrela pode subir e uma arma dessa estrela é liberada.|Потратьте чертежи одной звезды: звезда может вырасти; затем открывается оружие этой звезды.")
lang(4610, "SHOP2_CRAFTING", "Crafting|제작|クラフト|合成|合成|Artisanat|Fabricación|Herstellung|Fabricação|Создание")
lang(4611, "SHOP2_ALL_RECIPES", "More recipes|추가 제작법|その他のレシピ|更多配方|更多配方|Autres recettes|Más recetas|Weitere Rezepte|Mais receitas|Другие рецепты")
lang(4612, "SHOP2_BUILD", "Build|건조|建造|建造|建造|Construire|Construir|Bauen|Construir|Построить")
lang(4613, "SHOP2_SWITCH", "On / Off|켜기 / 끄기|オン / オフ|开 / 关|開 / 關|Marche / Arrêt|Encender / Apagar|An / Aus|Ligar / Desligar|Вкл / Выкл")
lang(4614, "SHOP2_DEVELOP", "Develop|개발|開発|开发|開發|Développer|Desarrollar|Entwickeln|Desenvolver|Разработать")
lang(4615, "SHOP2_FREE_PAPER", "Free white paper|무료 백지 도면|無料の白紙の設計図|免费空白图纸|免費空白圖紙|Plan vierge gratuit|Plano en blanco gratis|Kostenloser leerer Plan|Planta em branco grátis|Бесплатный чистый чертёж")
lang(4616, "SHOP2_FREE_STONE", "Free upgrade stones|무료 강화석|無料の強化石|免费强化石|免費強化石|Pierres gratuites|Piedras gratis|Kostenlose Steine|Pedras grátis|Бесплатные камни")
lang(4617, "SHOP2_FREE_TB", "Free equipment draw|무료 장비 뽑기|無料の装備ガチャ|免费装备抽取|免費裝備抽取|Tirage d'équipement gratuit|Sorteo de equipo gratis|Kostenlose Ausrüstungsziehung|Sorteio de equipamento grátis|Бесплатный призыв снаряжения")
lang(4619, "SHOP2_ACC_IN_SHOP", "These are drawn on the shop's draw tab.|상점의 뽑기 탭에서 뽑을 수 있습니다.|ショップのガチャタブで引けます。|可在商店的抽取标签中抽取。|可在商店的抽取標籤中抽取。|Ils se tirent dans l'onglet Tirage de la boutique.|Se sortean en la pestaña de sorteos de la tienda.|Sie werden im Ziehungs-Reiter des Shops gezogen.|São sorteados na aba de sorteios da loja.|Их можно получить на вкладке призыва в магазине.")

# --- lobby and shop displays (4750..4779) ---------------------------------
group("Lobby and shop displays: the video gifts' durations")
MINUTES = T("+{0} min|+{0}분|+{0}分|+{0}分钟|+{0}分鐘|+{0} min|+{0} min|+{0} Min.|+{0} min|+{0} мин")
add_fixed("lang", 4750, "UI_PLUS_30_MIN", fmt(MINUTES, 30))
add_fixed("lang", 4751, "UI_PLUS_10_MIN", fmt(MINUTES, 10))
add_fixed("lang", 4752, "UI_PLUS_60_MIN", fmt(MINUTES, 60))

group("Stat, ability and message texts of the information table")
# --- information table: stat and ability names ------------------------------
info(1, "ABILITY_ATTACK", "Attack Power|공격력|攻撃力|攻击力|攻擊力|Puissance d'attaque|Poder de ataque|Angriffskraft|Poder de ataque|Сила атаки")
info(2, "ABILITY_CRIT_CHANCE", "Critical Chance|치명타 확률|クリティカル率|暴击率|暴擊率|Chance critique|Prob. crítica|Krit-Chance|Chance crítica|Шанс крита")
info(3, "ABILITY_CRIT_DAMAGE", "Critical Damage|치명타 피해|クリティカルダメージ|暴击伤害|暴擊傷害|Dégâts critiques|Daño crítico|Krit-Schaden|Dano crítico|Крит. урон")
info(4, "ABILITY_DOUBLE_SHOT", "Double Shot|더블 샷|ダブルショット|双重射击|雙重射擊|Tir double|Disparo doble|Doppelschuss|Tiro duplo|Двойной выстрел")
info(15, "QUEST_UNKNOWN", "Secret Quest|비밀 퀘스트|秘密のクエスト|秘密任务|秘密任務|Quête secrète|Misión secreta|Geheime Quest|Missão secreta|Тайное задание")
info(16, "STAT_RELOAD_SPEED", "Reload Speed|재장전 속도|リロード速度|装填速度|裝填速度|Vitesse de rechargement|Velocidad de recarga|Nachladetempo|Velocidade de recarga|Скорость перезарядки")
info(22, "LVUP_WEAPON_UPGRADE", "Weapon Upgrades|무기 강화|武器強化|武器强化|武器強化|Amélioration d'armes|Mejora de armas|Waffenverbesserung|Melhoria de armas|Улучшение оружия")
info(40, "EVENT_STAGE_1", "Egg Hunt|알 사냥|エッグハント|猎蛋行动|獵蛋行動|Chasse aux œufs|Caza de huevos|Eierjagd|Caça aos ovos|Охота за яйцами")
info(41, "EVENT_STAGE_2", "Orb Breaker|오브 파괴|オーブブレイカー|碎球者|碎球者|Briseur d'orbes|Rompeorbes|Kugelbrecher|Quebra-orbes|Разрушитель сфер")
info(70, "NONE", "None|없음|なし|无|無|Aucun|Ninguno|Keine|Nenhum|Нет")
info(72, "STAT_GOLD", "Gold Gain|골드 획득|ゴールド獲得|金币获取|金幣獲取|Gain d'or|Oro obtenido|Goldertrag|Ganho de ouro|Добыча золота")
info(73, "STAT_ITEM_DROP", "Item Drop|아이템 드롭|アイテムドロップ|物品掉落|物品掉落|Butin|Botín|Beute|Drop de itens|Выпадение предметов")
info(74, "STAT_DAMAGE", "Damage|데미지|ダメージ|伤害|傷害|Dégâts|Daño|Schaden|Dano|Урон")
info(75, "STAT_CRIT_CHANCE", "Critical Chance|치명타 확률|クリティカル率|暴击率|暴擊率|Chance critique|Prob. crítica|Krit-Chance|Chance crítica|Шанс крита")
info(78, "STAT_CHEST_DROP", "Chest Drop|상자 드롭|宝箱ドロップ|宝箱掉落|寶箱掉落|Coffres trouvés|Cofres obtenidos|Truhenfund|Drop de baús|Выпадение сундуков")
info(79, "STAT_EXPERIENCE", "Experience|경험치|経験値|经验值|經驗值|Expérience|Experiencia|Erfahrung|Experiência|Опыт")
info(80, "STAT_UPGRADE_SUCCESS", "Upgrade Success|강화 성공률|強化成功率|强化成功率|強化成功率|Réussite d'amélioration|Éxito de mejora|Verbesserungschance|Sucesso de melhoria|Успех улучшения")
info(83, "STAT_ATTACK_SPEED", "Attack Speed|공격 속도|攻撃速度|攻击速度|攻擊速度|Vitesse d'attaque|Velocidad de ataque|Angriffstempo|Velocidade de ataque|Скорость атаки")
info(84, "STAT_CRIT_DAMAGE", "Critical Damage|치명타 피해|クリティカルダメージ|暴击伤害|暴擊傷害|Dégâts critiques|Daño crítico|Krit-Schaden|Dano crítico|Крит. урон")
info(85, "STAT_DOUBLE_SHOT", "Double Shot Chance|더블 샷 확률|ダブルショット率|双重射击概率|雙重射擊機率|Chance de tir double|Prob. de disparo doble|Doppelschuss-Chance|Chance de tiro duplo|Шанс двойного выстрела")
info(86, "STAT_PIERCE", "Pierce|관통|貫通|穿透|穿透|Perforation|Perforación|Durchschlag|Perfuração|Пробивание")
info(87, "STAT_SPECIAL_OPTION", "Special Option Chance|특수 옵션 확률|特殊効果発動率|特殊效果概率|特殊效果機率|Chance d'effet spécial|Prob. de efecto especial|Spezialeffekt-Chance|Chance de efeito especial|Шанс особого эффекта")
info(88, "STAT_BULLETS", "Bullets|탄환|弾数|子弹数|子彈數|Balles|Balas|Kugeln|Balas|Патроны")
info(110, "LEVEL_UP", "Level Up!|레벨 업!|レベルアップ！|升级了！|升級了！|Niveau supérieur !|¡Subiste de nivel!|Level-Up!|Subiu de nível!|Новый уровень!")
info(195, "NEED_TICKET", "Not enough tickets.|티켓이 부족합니다.|チケットが足りません。|门票不足。|門票不足。|Pas assez de tickets.|No tienes suficientes tickets.|Nicht genug Tickets.|Tickets insuficientes.|Недостаточно билетов.")
info(196, "WEAPON_PICKUP_FULL", "Inventory full! Make room to take this weapon.|가방이 가득 찼습니다! 공간을 비우고 무기를 주우세요.|インベントリがいっぱい！空きを作ってから拾ってください。|背包已满！请腾出空间再拾取武器。|背包已滿！請騰出空間再拾取武器。|Inventaire plein ! Libérez de la place pour cette arme.|¡Inventario lleno! Haz espacio para esta arma.|Inventar voll! Schaffe Platz für diese Waffe.|Inventário cheio! Libere espaço para esta arma.|Инвентарь полон! Освободите место для оружия.")
info(210, "BASE_BONUS", "Base Bonus|기지 보너스|拠点ボーナス|基地加成|基地加成|Bonus de base|Bono de base|Basisbonus|Bônus da base|Бонус базы")
info(230, "STAT_SKILL_COOLDOWN", "Skill Cool-time|스킬 쿨타임|スキルクールタイム|技能冷却|技能冷卻|Recharge de compétence|Enfriamiento de habilidad|Fertigkeit-Abklingzeit|Recarga de habilidade|Перезарядка навыка")
info(231, "STAT_SKILL_DURATION", "Skill Duration|스킬 지속시간|スキル持続時間|技能持续时间|技能持續時間|Durée de compétence|Duración de habilidad|Fertigkeitsdauer|Duração da habilidade|Длительность навыка")
info(233, "STAT_DIVISION_DAMAGE", "Division Damage|분열 데미지|分裂ダメージ|分裂伤害|分裂傷害|Dégâts de division|Daño de división|Teilungsschaden|Dano de divisão|Урон разделения")

group("Reliability notices")
# --- reliability notices (4780..4789) -----------------------------------------
lang(4780, "SAVE_FILE_WAS_EMPTY", "Your save file was empty (an interrupted start can leave it so). A new game has started.|저장 파일이 비어 있었습니다(시작이 중단되면 이렇게 될 수 있습니다). 새 게임을 시작했습니다.|セーブファイルが空でした（起動が中断されるとこうなることがあります）。新しいゲームを始めました。|存档文件是空的（启动被中断时可能如此）。已开始新游戏。|存檔檔案是空的（啟動被中斷時可能如此）。已開始新遊戲。|Votre fichier de sauvegarde était vide (un démarrage interrompu peut le laisser ainsi). Une nouvelle partie commence.|Tu archivo de partida estaba vacío (un inicio interrumpido puede dejarlo así). Empezó una partida nueva.|Deine Speicherdatei war leer (ein abgebrochener Start kann sie so hinterlassen). Ein neues Spiel beginnt.|Seu arquivo de jogo salvo estava vazio (um início interrompido pode deixá-lo assim). Um novo jogo começou.|Файл сохранения был пуст (так бывает после прерванного запуска). Начата новая игра.")
lang(4781, "SAVE_FROM_NEWER_VERSION", "Your save comes from a newer version of the game. It is kept unchanged as the backup|저장 데이터가 더 새로운 버전의 게임에서 만들어졌습니다. 다음 백업으로 그대로 보관했습니다:|セーブデータは新しいバージョンのゲームのものです。次のバックアップとしてそのまま保管しました：|存档来自更新版本的游戏。已原样保存为备份：|存檔來自更新版本的遊戲。已原樣保存為備份：|Votre sauvegarde vient d'une version plus récente du jeu. Elle est gardée telle quelle dans la copie|Tu partida viene de una versión más reciente del juego. Se guarda sin cambios en la copia|Dein Spielstand stammt aus einer neueren Version des Spiels. Er bleibt unverändert in der Sicherung|Seu jogo salvo vem de uma versão mais nova do jogo. Ele fica guardado sem mudanças na cópia|Сохранение сделано в более новой версии игры. Оно сохранено без изменений в копии",
     note="followed by the backup's name")

group("Achievement quest names")
# --- achievement quest names (quests 3..10) ---------------------------------
info(163, "QUEST_KILLS", "Zombie Slayer|좀비 학살자|ゾンビスレイヤー|僵尸杀手|殭屍殺手|Tueur de zombies|Cazazombis|Zombiejäger|Matador de zumbis|Истребитель зомби")
info(164, "QUEST_CRAFTS", "Weapon Smith|무기 장인|武器職人|武器工匠|武器工匠|Armurier|Armero|Waffenschmied|Armeiro|Оружейник")
info(165, "QUEST_UPGRADES", "Upgrade Master|강화의 달인|強化の達人|强化大师|強化大師|Maître de l'amélioration|Maestro de mejoras|Verbesserungsmeister|Mestre da melhoria|Мастер улучшений")
info(166, "QUEST_SKIN_BOOK", "Hero Collector|영웅 수집가|ヒーローコレクター|英雄收藏家|英雄收藏家|Collectionneur de héros|Coleccionista de héroes|Heldensammler|Colecionador de heróis|Собиратель героев")
info(167, "QUEST_ZOMBIE_BOOK", "Zombie Scholar|좀비 연구가|ゾンビ研究家|僵尸学者|殭屍學者|Zombiologue|Zombiólogo|Zombieforscher|Zumbiólogo|Зомбиолог")
info(168, "QUEST_WEAPON_BOOK", "Arms Collector|무기 수집가|武器コレクター|武器收藏家|武器收藏家|Collectionneur d'armes|Coleccionista de armas|Waffensammler|Colecionador de armas|Коллекционер оружия")
info(169, "QUEST_LURES", "Lure Master|유인의 달인|誘引の達人|诱饵大师|誘餌大師|Maître appâteur|Maestro de cebos|Ködermeister|Mestre das iscas|Мастер приманок")
info(170, "QUEST_VIDEOS", "Movie Fan|영상 애호가|動画ファン|视频爱好者|影片愛好者|Cinéphile|Cinéfilo|Filmfan|Cinéfilo|Киноман")

group("Hero skill names (skills 0..3)")
# --- hero skills 0..3 ---------------------------------------------------------
SKILL_NAMES = [
    T("Twin Fire|트윈 파이어|ツインファイア|双发射击|雙發射擊|Tir jumelé|Fuego gemelo|Zwillingsfeuer|Fogo duplo|Двойной огонь"),
    T("Deadeye|명사수|デッドアイ|神射手|神射手|Œil de lynx|Ojo certero|Todesauge|Olho certeiro|Меткий глаз"),
    T("Endless Ammo|무한 탄창|無限弾倉|无限弹药|無限彈藥|Munitions infinies|Munición infinita|Endlose Munition|Munição infinita|Бесконечные патроны"),
    T("Grenade|수류탄|グレネード|手榴弹|手榴彈|Grenade|Granada|Granate|Granada|Граната"),
]
for k, t in enumerate(SKILL_NAMES):
    add_fixed("info", 271 + k, "SKILL_%d" % k, t)

group("Buff tooltips 1..6")
# --- buff tooltips 1..6: names 280..285, texts ------------------------------
BUFFS = [
    ("GOLD", "Gold Rush|골드 러시|ゴールドラッシュ|淘金热|淘金熱|Ruée vers l'or|Fiebre del oro|Goldrausch|Corrida do ouro|Золотая лихорадка",
     290, "Gold from kills +50%|처치 골드 +50%|撃破ゴールド+50%|击杀金币+50%|擊殺金幣+50%|Or des zombies +50%|Oro por bajas +50%|Gold pro Abschuss +50%|Ouro por abate +50%|Золото за убийства +50%"),
    ("AUTO_SKILL", "Auto Skill|자동 스킬|オートスキル|自动技能|自動技能|Compétence auto|Habilidad automática|Auto-Fertigkeit|Habilidade automática|Автонавык",
     292, "Skills fire as soon as they are charged|충전되면 스킬이 자동 발동됩니다|チャージ完了でスキルが自動発動|技能充能后自动释放|技能充能後自動施放|Les compétences partent dès qu'elles sont chargées|Las habilidades se lanzan al cargarse|Fertigkeiten lösen aus sobald sie geladen sind|As habilidades disparam ao carregar|Навыки срабатывают сразу после зарядки"),
    ("BONUS", "Lucky Boost|행운 부스트|ラッキーブースト|幸运加成|幸運加成|Coup de chance|Impulso de suerte|Glücksschub|Impulso da sorte|Удачный бонус",
     289, "A bonus boost is active|보너스 효과가 적용 중입니다|ボーナス効果が発動中|奖励效果生效中|獎勵效果生效中|Un bonus est actif|Un bono está activo|Ein Bonus ist aktiv|Um bônus está ativo|Действует бонус"),
    ("TWIN_FIRE", None, 293, "Every shot fires a second bullet|모든 사격이 두 발 발사됩니다|すべての射撃で2発目を発射|每次射击额外发射一发|每次射擊額外發射一發|Chaque tir lance une seconde balle|Cada disparo lanza una segunda bala|Jeder Schuss feuert eine zweite Kugel|Cada tiro dispara uma segunda bala|Каждый выстрел выпускает вторую пулю"),
    ("DEADEYE", None, 294, "Every shot is a critical hit|모든 사격이 치명타가 됩니다|すべての射撃がクリティカル|每次射击都是暴击|每次射擊都是暴擊|Chaque tir est critique|Cada disparo es crítico|Jeder Schuss ist kritisch|Cada tiro é crítico|Каждый выстрел критический"),
    ("ENDLESS_AMMO", None, 295, "No ammunition is used|탄약을 소모하지 않습니다|弾薬を消費しません|不消耗弹药|不消耗彈藥|Aucune munition n'est utilisée|No se gasta munición|Es wird keine Munition verbraucht|Nenhuma munição é gasta|Патроны не расходуются"),
]
for n, (nm, title, text_id, text) in enumerate(BUFFS, start=1):
    add_fixed("info", 279 + n, "BUFF_%s_NAME" % nm, T(title) if title else SKILL_NAMES[n - 4])
    add_fixed("info", text_id, "BUFF_%s_TEXT" % nm, T(text))

group("Accessories 1..14, jewels 50..63, soulstones 70..82")
# --- accessories 1..14 (211..224), jewels 50..63 (245..258), soulstones ------
ACCESSORIES = [
    "Power Ring|파워 링|パワーリング|力量戒指|力量戒指|Anneau de force|Anillo de poder|Kraftring|Anel de poder|Кольцо силы",
    "Brass Knuckles|너클|ナックル|铜指虎|銅指虎|Poing américain|Nudillos de latón|Schlagring|Soco inglês|Кастет",
    "Hawk Lens|매의 렌즈|ホークレンズ|鹰眼镜片|鷹眼鏡片|Lentille de faucon|Lente de halcón|Falkenlinse|Lente de falcão|Ястребиная линза",
    "Skull Pendant|해골 펜던트|スカルペンダント|骷髅吊坠|骷髏吊墜|Pendentif crâne|Colgante de calavera|Schädelanhänger|Pingente de caveira|Кулон с черепом",
    "Twin Trigger|트윈 트리거|ツイントリガー|双扳机|雙扳機|Double détente|Gatillo doble|Doppelabzug|Gatilho duplo|Двойной спуск",
    "Piercing Charm|관통 부적|貫通のお守り|穿透护符|穿透護符|Talisman perçant|Amuleto perforante|Durchschlagsamulett|Amuleto perfurante|Пробивной амулет",
    "Lucky Clover|행운의 클로버|幸運のクローバー|幸运四叶草|幸運四葉草|Trèfle porte-bonheur|Trébol de la suerte|Glücksklee|Trevo da sorte|Счастливый клевер",
    "Gold Magnet|골드 자석|ゴールドマグネット|金币磁铁|金幣磁鐵|Aimant à or|Imán de oro|Goldmagnet|Ímã de ouro|Золотой магнит",
    "Scavenger Bag|수집가의 가방|スカベンジャーバッグ|拾荒者背包|拾荒者背包|Sac de pillard|Bolsa de carroñero|Plündererbeutel|Bolsa de catador|Сумка мародёра",
    "Veteran Badge|베테랑 배지|ベテランバッジ|老兵徽章|老兵徽章|Insigne de vétéran|Insignia de veterano|Veteranenabzeichen|Insígnia de veterano|Знак ветерана",
    "Quick Watch|퀵 워치|クイックウォッチ|迅捷手表|迅捷手錶|Montre rapide|Reloj rápido|Schnelluhr|Relógio rápido|Быстрые часы",
    "Endurance Band|지구력 밴드|持久バンド|耐力腕带|耐力腕帶|Bracelet d'endurance|Banda de resistencia|Ausdauerband|Pulseira de resistência|Браслет выносливости",
    "Rune Bullet|룬 탄환|ルーン弾|符文子弹|符文子彈|Balle runique|Bala rúnica|Runenkugel|Bala rúnica|Рунная пуля",
    "Split Core|분열 코어|スプリットコア|分裂核心|分裂核心|Noyau divisé|Núcleo divisor|Spaltkern|Núcleo divisor|Ядро разделения",
]
for k, s in enumerate(ACCESSORIES, start=1):
    add_fixed("info", 210 + k, "ACCESSORY_%d" % k, T(s))

GEMS = [T(s) for s in [
    "Ruby|루비|ルビー|红宝石|紅寶石|Rubis|Rubí|Rubin|Rubi|Рубин",
    "Garnet|가넷|ガーネット|石榴石|石榴石|Grenat|Granate|Granat|Granada|Гранат",
    "Topaz|토파즈|トパーズ|黄玉|黃玉|Topaze|Topacio|Topas|Topázio|Топаз",
    "Amber|호박|琥珀|琥珀|琥珀|Ambre|Ámbar|Bernstein|Âmbar|Янтарь",
    "Citrine|시트린|シトリン|黄水晶|黃水晶|Citrine|Citrino|Citrin|Citrino|Цитрин",
    "Emerald|에메랄드|エメラルド|祖母绿|祖母綠|Émeraude|Esmeralda|Smaragd|Esmeralda|Изумруд",
    "Jade|비취|ヒスイ|翡翠|翡翠|Jade|Jade|Jade|Jade|Нефрит",
    "Aquamarine|아쿠아마린|アクアマリン|海蓝宝石|海藍寶石|Aigue-marine|Aguamarina|Aquamarin|Água-marinha|Аквамарин",
    "Sapphire|사파이어|サファイア|蓝宝石|藍寶石|Saphir|Zafiro|Saphir|Safira|Сапфир",
    "Amethyst|자수정|アメジスト|紫水晶|紫水晶|Améthyste|Amatista|Amethyst|Ametista|Аметист",
    "Opal|오팔|オパール|蛋白石|蛋白石|Opale|Ópalo|Opal|Opala|Опал",
    "Onyx|오닉스|オニキス|缟玛瑙|縞瑪瑙|Onyx|Ónix|Onyx|Ônix|Оникс",
    "Pearl|진주|真珠|珍珠|珍珠|Perle|Perla|Perle|Pérola|Жемчуг",
    "Diamond|다이아몬드|ダイヤモンド|钻石|鑽石|Diamant|Diamante|Diamant|Diamante|Алмаз",
]]
for k, g in enumerate(GEMS):  # jewels 50..63
    add_fixed("info", 245 + k, "JEWEL_%d" % (50 + k), g)
SOULSTONE_PAT = T("{0} Soulstone|{0} 영혼석|{0}の魂石|{0}魂石|{0}魂石|Pierre d'âme ({0})|Piedra de alma ({0})|Seelenstein ({0})|Pedra da alma ({0})|Камень души ({0})")
SOUL_TWINS = [50, 51, 52, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63]
for k, twin in enumerate(SOUL_TWINS):  # soulstones 70..82 carry their twin's gem
    add_fixed("info", 180 + k, "SOULSTONE_%d" % (70 + k), fmt(SOULSTONE_PAT, GEMS[twin - 50]))


# ---------------------------------------------------------------------------
# Words that item names are built from
# ---------------------------------------------------------------------------

# The machine gun reloads in 2 s: in a 4 s reload a late wave walked to the
# fence, so the star 6 machine guns (58..60), showing more power than the
# SMGs and gun 49, kept less fence than they.
WEAPON_FAMILIES = [  # (code prefix, name, magazine, seconds per shot, reload, pierce %, crit %, crit dmg %, double %, damage factor, status type)
    ("P", "Pistol|권총|ピストル|手枪|手槍|Pistolet|Pistola|Pistole|Pistola|Пистолет", 12, 0.30, 1.2, 0, 5, 20, 5, 1.00, 0),
    ("R", "Revolver|리볼버|リボルバー|左轮手枪|左輪手槍|Revolver|Revólver|Revolver|Revólver|Револьвер", 6, 0.45, 1.5, 10, 15, 50, 0, 1.05, 3),
    ("S", "SMG|기관단총|サブマシンガン|冲锋枪|衝鋒槍|Mitraillette|Subfusil|MP|Submetralhadora|Пистолет-пулемёт", 30, 0.11, 1.8, 0, 3, 10, 10, 0.95, 0),
    ("SG", "Shotgun|샷건|ショットガン|霰弹枪|霰彈槍|Fusil à pompe|Escopeta|Schrotflinte|Espingarda|Дробовик", 8, 0.70, 2.0, 30, 5, 30, 0, 1.05, 4),
    ("AR", "Assault Rifle|돌격소총|アサルトライフル|突击步枪|突擊步槍|Fusil d'assaut|Fusil de asalto|Sturmgewehr|Fuzil de assalto|Автомат", 30, 0.18, 2.0, 5, 5, 30, 5, 1.00, 0),
    ("SR", "Sniper Rifle|저격총|スナイパーライフル|狙击枪|狙擊槍|Fusil de précision|Rifle de francotirador|Scharfschützengewehr|Rifle de precisão|Снайперская винтовка", 5, 1.00, 2.5, 50, 25, 100, 0, 1.10, 1),
    ("MG", "Machine Gun|기관총|マシンガン|机枪|機槍|Mitrailleuse|Ametralladora|Maschinengewehr|Metralhadora|Пулемёт", 100, 0.10, 2.0, 5, 3, 20, 5, 1.00, 2),
    ("GL", "Grenade Launcher|유탄발사기|グレネードランチャー|榴弹发射器|榴彈發射器|Lance-grenades|Lanzagranadas|Granatwerfer|Lança-granadas|Гранатомёт", 6, 1.20, 3.0, 80, 5, 50, 0, 1.15, 4),
    ("LR", "Laser Rifle|레이저 소총|レーザーライフル|激光步枪|雷射步槍|Fusil laser|Rifle láser|Lasergewehr|Rifle laser|Лазерная винтовка", 40, 0.16, 2.2, 30, 8, 40, 5, 1.05, 7),
    ("PC", "Plasma Cannon|플라스마 캐논|プラズマキャノン|等离子炮|電漿砲|Canon à plasma|Cañón de plasma|Plasmakanone|Canhão de plasma|Плазменная пушка", 10, 0.80, 3.0, 60, 10, 80, 10, 1.15, 6),
    ("RG", "Railgun|레일건|レールガン|轨道炮|軌道砲|Canon électrique|Cañón de riel|Railgun|Canhão elétrico|Рельсотрон", 4, 1.30, 3.0, 100, 20, 120, 0, 1.20, 1),
    ("FT", "Flamethrower|화염방사기|火炎放射器|火焰喷射器|火焰噴射器|Lance-flammes|Lanzallamas|Flammenwerfer|Lança-chamas|Огнемёт", 80, 0.08, 3.5, 20, 2, 10, 5, 1.00, 5),
]
WEAPON_NAME_PAT = T("{0} {1}|{0} {1}|{0} {1}|{0} {1}|{0} {1}|{0} {1}|{0} {1}|{0} {1}|{0} {1}|{0} {1}")

ZOMBIE_KINDS = [T(s) for s in [
    "Walker|워커|ウォーカー|行尸|行屍|Marcheur|Caminante|Wanderer|Andarilho|Ходок",
    "Runner|러너|ランナー|疾跑者|疾跑者|Coureur|Corredor|Läufer|Corredor|Бегун",
    "Crawler|크롤러|クローラー|爬行者|爬行者|Rampant|Reptante|Kriecher|Rastejante|Ползун",
    "Brute|브루트|ブルート|蛮兵|蠻兵|Cogneur|Bruto|Schläger|Bruto|Громила",
    "Spitter|스피터|スピッター|喷吐者|噴吐者|Cracheur|Escupidor|Spucker|Cuspidor|Плевун",
    "Screamer|스크리머|スクリーマー|尖啸者|尖嘯者|Hurleur|Aullador|Schreier|Gritador|Крикун",
    "Bomber|봄버|ボマー|自爆者|自爆者|Kamikaze|Bombardero|Bomber|Bombardeiro|Подрывник",
    "Soldier|솔저|ソルジャー|士兵|士兵|Soldat|Soldado|Soldat|Soldado|Солдат",
    "Doctor|닥터|ドクター|医生|醫生|Docteur|Doctor|Arzt|Doutor|Доктор",
    "Butcher|부처|ブッチャー|屠夫|屠夫|Boucher|Carnicero|Metzger|Açougueiro|Мясник",
    "Giant|자이언트|ジャイアント|巨人|巨人|Géant|Gigante|Riese|Gigante|Гигант",
]]
ZOMBIE_TIERS = [T(s) for s in [
    "{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}",
    "Mutant {0}|변종 {0}|変異{0}|变异{0}|變異{0}|{0} mutant|{0} mutante|Mutierter {0}|{0} mutante|{0}-мутант",
    "Alpha {0}|알파 {0}|アルファ{0}|阿尔法{0}|阿爾法{0}|{0} alpha|{0} alfa|Alpha-{0}|{0} alfa|Альфа-{0}",
    "Omega {0}|오메가 {0}|オメガ{0}|欧米茄{0}|歐米茄{0}|{0} oméga|{0} omega|Omega-{0}|{0} ômega|Омега-{0}",
]]

SKIN_NAMES = [T(s) for s in [
    "Rookie|신병|新兵|新兵|新兵|Recrue|Recluta|Rekrut|Recruta|Новобранец",
    "Rifleman|소총수|ライフルマン|步枪手|步槍手|Fusilier|Fusilero|Schütze|Fuzileiro|Стрелок",
    "Gunner|사수|ガンナー|炮手|砲手|Mitrailleur|Artillero|Kanonier|Artilheiro|Пулемётчик",
    "Police Officer|경찰관|警察官|警察|警察|Policier|Policía|Polizist|Policial|Полицейский",
    "Firefighter|소방관|消防士|消防员|消防員|Pompier|Bombero|Feuerwehrmann|Bombeiro|Пожарный",
    "Mechanic|정비공|整備士|机械师|機械師|Mécano|Mecánico|Mechaniker|Mecânico|Механик",
    "Survivor|생존자|サバイバー|幸存者|倖存者|Survivant|Superviviente|Überlebender|Sobrevivente|Выживший",
    "Cowboy|카우보이|カウボーイ|牛仔|牛仔|Cowboy|Vaquero|Cowboy|Caubói|Ковбой",
    "Biker|바이커|バイカー|机车手|機車手|Motard|Motero|Biker|Motoqueiro|Байкер",
    "Hunter|사냥꾼|ハンター|猎人|獵人|Chasseur|Cazador|Jäger|Caçador|Охотник",
    "Medic|의무병|衛生兵|医疗兵|醫療兵|Infirmier|Médico|Sanitäter|Médico|Медик",
    "Pilot|파일럿|パイロット|飞行员|飛行員|Pilote|Piloto|Pilot|Piloto|Пилот",
    "Commando|특공대원|コマンドー|突击队员|突擊隊員|Commando|Comando|Kommando|Comando|Коммандос",
    "Ninja|닌자|忍者|忍者|忍者|Ninja|Ninja|Ninja|Ninja|Ниндзя",
    "Samurai|사무라이|侍|武士|武士|Samouraï|Samurái|Samurai|Samurai|Самурай",
    "Pirate|해적|海賊|海盗|海盜|Pirate|Pirata|Pirat|Pirata|Пират",
    "Sheriff|보안관|保安官|警长|警長|Shérif|Sheriff|Sheriff|Xerife|Шериф",
    "Agent|요원|エージェント|特工|特工|Agent|Agente|Agent|Agente|Агент",
    "Cyborg|사이보그|サイボーグ|赛博格|賽博格|Cyborg|Cíborg|Cyborg|Ciborgue|Киборг",
    "Astronaut|우주비행사|宇宙飛行士|宇航员|太空人|Astronaute|Astronauta|Astronaut|Astronauta|Космонавт",
    "Gladiator|검투사|剣闘士|角斗士|角鬥士|Gladiateur|Gladiador|Gladiator|Gladiador|Гладиатор",
    "Dragon Knight|용기사|竜騎士|龙骑士|龍騎士|Chevalier dragon|Caballero dragón|Drachenritter|Cavaleiro dragão|Рыцарь дракона",
    "Archangel|대천사|大天使|大天使|大天使|Archange|Arcángel|Erzengel|Arcanjo|Архангел",
    "Scout|정찰병|斥候|侦察兵|偵察兵|Éclaireur|Explorador|Späher|Batedor|Разведчик",
    "Sniper|저격수|スナイパー|狙击手|狙擊手|Tireur d'élite|Francotirador|Scharfschütze|Atirador|Снайпер",
    "Demolisher|폭파 전문가|爆破兵|爆破专家|爆破專家|Artificier|Dinamitero|Sprengmeister|Demolidor|Сапёр",
    "Ghost|고스트|ゴースト|幽灵|幽靈|Fantôme|Fantasma|Geist|Fantasma|Призрак",
    "Storm Trooper|돌격병|突撃兵|突击兵|突擊兵|Soldat d'assaut|Soldado de asalto|Sturmsoldat|Soldado de assalto|Штурмовик",
    "Warlord|군주|覇王|霸主|霸主|Seigneur de guerre|Señor de la guerra|Kriegsherr|Senhor da guerra|Полководец",
]]

ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"]

MATERIAL_WORDS = {  # material number -> name
    0: "Scrap Metal|고철|スクラップ|废铁|廢鐵|Ferraille|Chatarra|Altmetall|Sucata|Металлолом",
    1: "Gunpowder|화약|火薬|火药|火藥|Poudre à canon|Pólvora|Schießpulver|Pólvora|Порох",
    2: "Circuit Board|회로 기판|回路基板|电路板|電路板|Circuit imprimé|Placa de circuito|Platine|Placa de circuito|Плата",
    3: "Battery|배터리|バッテリー|电池|電池|Batterie|Batería|Batterie|Bateria|Батарея",
    4: "Gear|톱니바퀴|歯車|齿轮|齒輪|Engrenage|Engranaje|Zahnrad|Engrenagem|Шестерня",
    5: "Spring|스프링|バネ|弹簧|彈簧|Ressort|Resorte|Feder|Mola|Пружина",
    6: "Copper Wire|구리선|銅線|铜线|銅線|Fil de cuivre|Cable de cobre|Kupferdraht|Fio de cobre|Медный провод",
    7: "Rubber|고무|ゴム|橡胶|橡膠|Caoutchouc|Caucho|Gummi|Borracha|Резина",
    8: "Lens|렌즈|レンズ|镜片|鏡片|Lentille|Lente|Linse|Lente|Линза",
    9: "Fuel Can|연료통|燃料缶|燃料罐|燃料罐|Bidon d'essence|Bidón de gasolina|Benzinkanister|Galão de combustível|Канистра",
    10: "Alloy Plate|합금판|合金板|合金板|合金板|Plaque d'alliage|Placa de aleación|Legierungsplatte|Placa de liga|Сплавная пластина",
    11: "Nano Fiber|나노 섬유|ナノファイバー|纳米纤维|奈米纖維|Nanofibre|Nanofibra|Nanofaser|Nanofibra|Нановолокно",
    12: "Titanium Bar|티타늄 바|チタンバー|钛锭|鈦錠|Barre de titane|Barra de titanio|Titanbarren|Barra de titânio|Титановый слиток",
    13: "Power Cell|파워 셀|パワーセル|能量电池|能量電池|Cellule d'énergie|Célula de energía|Energiezelle|Célula de energia|Энергоячейка",
    14: "Quantum Chip|퀀텀 칩|量子チップ|量子芯片|量子晶片|Puce quantique|Chip cuántico|Quantenchip|Chip quântico|Квантовый чип",
    15: "Mutant Blood|변종의 피|変異の血|变异血液|變異血液|Sang mutant|Sangre mutante|Mutantenblut|Sangue mutante|Кровь мутанта",
    16: "Zombie Bone|좀비 뼈|ゾンビの骨|僵尸骨头|殭屍骨頭|Os de zombie|Hueso de zombi|Zombieknochen|Osso de zumbi|Кость зомби",
    17: "Virus Sample|바이러스 샘플|ウイルスサンプル|病毒样本|病毒樣本|Échantillon viral|Muestra de virus|Virusprobe|Amostra de vírus|Образец вируса",
    18: "Toxic Gland|독샘|毒腺|毒腺|毒腺|Glande toxique|Glándula tóxica|Giftdrüse|Glândula tóxica|Ядовитая железа",
    19: "Brain Core|뇌핵|脳核|脑核|腦核|Noyau cérébral|Núcleo cerebral|Hirnkern|Núcleo cerebral|Мозговое ядро",
    20: "Antidote Serum|해독 혈청|解毒血清|解毒血清|解毒血清|Sérum antidote|Suero antídoto|Gegengift-Serum|Soro antídoto|Сыворотка-антидот",
    21: "Bone Armor|뼈 갑옷|骨の鎧|骨甲|骨甲|Armure d'os|Armadura de hueso|Knochenrüstung|Armadura de osso|Костяная броня",
    22: "Vaccine|백신|ワクチン|疫苗|疫苗|Vaccin|Vacuna|Impfstoff|Vacina|Вакцина",
    23: "Toxin Crystal|독소 결정|毒素結晶|毒素结晶|毒素結晶|Cristal de toxine|Cristal de toxina|Toxinkristall|Cristal de toxina|Кристалл токсина",
    24: "Neural Core|신경 코어|ニューラルコア|神经核心|神經核心|Noyau neural|Núcleo neural|Neuralkern|Núcleo neural|Нейроядро",
    35: "Silver Coin|은화|銀貨|银币|銀幣|Pièce d'argent|Moneda de plata|Silbermünze|Moeda de prata|Серебряная монета",
    36: "Bronze Medal|동메달|銅メダル|铜牌|銅牌|Médaille de bronze|Medalla de bronce|Bronzemedaille|Medalha de bronze|Бронзовая медаль",
    37: "Silver Medal|은메달|銀メダル|银牌|銀牌|Médaille d'argent|Medalla de plata|Silbermedaille|Medalha de prata|Серебряная медаль",
    38: "Gold Medal|금메달|金メダル|金牌|金牌|Médaille d'or|Medalla de oro|Goldmedaille|Medalha de ouro|Золотая медаль",
    39: "Purple Crystal|보라 수정|紫水晶の欠片|紫晶|紫晶|Cristal violet|Cristal morado|Violetter Kristall|Cristal roxo|Фиолетовый кристалл",
    40: "Star Fragment|별의 조각|星のかけら|星之碎片|星之碎片|Fragment d'étoile|Fragmento estelar|Sternsplitter|Fragmento estelar|Осколок звезды",
    41: "Moon Fragment|달의 조각|月のかけら|月之碎片|月之碎片|Fragment de lune|Fragmento lunar|Mondsplitter|Fragmento lunar|Осколок луны",
    42: "Sun Fragment|태양의 조각|太陽のかけら|日之碎片|日之碎片|Fragment de soleil|Fragmento solar|Sonnensplitter|Fragmento solar|Осколок солнца",
    43: "Comet Fragment|혜성의 조각|彗星のかけら|彗星碎片|彗星碎片|Fragment de comète|Fragmento de cometa|Kometensplitter|Fragmento de cometa|Осколок кометы",
    53: "Snowflake|눈송이|雪の結晶|雪花|雪花|Flocon|Copo de nieve|Schneeflocke|Floco de neve|Снежинка",
    54: "Heart Candy|하트 사탕|ハートキャンディ|爱心糖果|愛心糖果|Bonbon cœur|Caramelo corazón|Herzbonbon|Bala de coração|Конфета-сердце",
    55: "Clover|클로버|クローバー|三叶草|三葉草|Trèfle|Trébol|Klee|Trevo|Клевер",
    56: "Easter Egg|부활절 달걀|イースターエッグ|复活节彩蛋|復活節彩蛋|Œuf de Pâques|Huevo de Pascua|Osterei|Ovo de Páscoa|Пасхальное яйцо",
    57: "Blossom|꽃잎|花びら|花瓣|花瓣|Pétale|Pétalo|Blüte|Pétala|Лепесток",
    58: "Sunflower|해바라기|ひまわり|向日葵|向日葵|Tournesol|Girasol|Sonnenblume|Girassol|Подсолнух",
    59: "Seashell|조개껍데기|貝殻|贝壳|貝殼|Coquillage|Concha|Muschel|Concha|Ракушка",
    60: "Firework|불꽃놀이|花火|烟花|煙火|Feu d'artifice|Fuego artificial|Feuerwerk|Fogos de artifício|Фейерверк",
    61: "Maple Leaf|단풍잎|もみじ|枫叶|楓葉|Feuille d'érable|Hoja de arce|Ahornblatt|Folha de bordo|Кленовый лист",
    62: "Pumpkin|호박등|カボチャ|南瓜|南瓜|Citrouille|Calabaza|Kürbis|Abóbora|Тыква",
    63: "Acorn|도토리|どんぐり|橡果|橡果|Gland|Bellota|Eichel|Bolota|Жёлудь",
    64: "Gift Box|선물 상자|ギフトボックス|礼盒|禮盒|Boîte cadeau|Caja de regalo|Geschenkbox|Caixa de presente|Подарочная коробка",
    98: "Ancient Coin|고대 주화|古代の硬貨|古代硬币|古代硬幣|Pièce antique|Moneda antigua|Antike Münze|Moeda antiga|Древняя монета",
    99: "Golden Skull|황금 해골|黄金のドクロ|黄金骷髅|黃金骷髏|Crâne doré|Calavera dorada|Goldener Schädel|Caveira dourada|Золотой череп",
}
STONE_PAT = T("Upgrade Stone {0}|강화석 {0}|強化石 {0}|强化石 {0}|強化石 {0}|Pierre d'amélioration {0}|Piedra de mejora {0}|Verbesserungsstein {0}|Pedra de melhoria {0}|Камень улучшения {0}")
BLUEPRINT_PAT = T("Blueprint {0}|설계도 {0}|設計図 {0}|图纸 {0}|圖紙 {0}|Plan {0}|Plano {0}|Bauplan {0}|Planta {0}|Чертёж {0}")
SHARD_PAT = T("{0} Shard|{0} 조각|{0}のかけら|{0}碎片|{0}碎片|Éclat ({0})|Fragmento ({0})|{0}-Splitter|Fragmento ({0})|Осколок ({0})")
TROPHY_PARTS = [T(s) for s in [
    "{0} Fang|{0}의 송곳니|{0}の牙|{0}之牙|{0}之牙|Croc de {0}|Colmillo de {0}|{0}-Reißzahn|Presa de {0}|Клык ({0})",
    "{0} Claw|{0}의 발톱|{0}の爪|{0}之爪|{0}之爪|Griffe de {0}|Garra de {0}|{0}-Klaue|Garra de {0}|Коготь ({0})",
    "{0} Heart|{0}의 심장|{0}の心臓|{0}之心|{0}之心|Cœur de {0}|Corazón de {0}|{0}-Herz|Coração de {0}|Сердце ({0})",
]]

DRONE_ROLES = {  # Drone_Sp_Index -> name
    1: "Assault Drone|공격 드론|アサルトドローン|突击无人机|突擊無人機|Drone d'assaut|Dron de asalto|Angriffsdrohne|Drone de assalto|Штурмовой дрон",
    2: "Treasure Drone|보물 드론|トレジャードローン|寻宝无人机|尋寶無人機|Drone trésor|Dron del tesoro|Schatzdrohne|Drone do tesouro|Дрон-кладоискатель",
    3: "Salvage Drone|수거 드론|回収ドローン|回收无人机|回收無人機|Drone de récupération|Dron recolector|Bergungsdrohne|Drone coletor|Дрон-сборщик",
    4: "Forge Drone|제련 드론|鍛冶ドローン|锻造无人机|鍛造無人機|Drone forgeron|Dron herrero|Schmiededrohne|Drone ferreiro|Дрон-кузнец",
    5: "Havoc Drone|파괴 드론|ハボックドローン|破坏无人机|破壞無人機|Drone ravageur|Dron devastador|Verwüstungsdrohne|Drone devastador|Дрон-разрушитель",
    6: "Precision Drone|정밀 드론|精密ドローン|精准无人机|精準無人機|Drone de précision|Dron de precisión|Präzisionsdrohne|Drone de precisão|Точный дрон",
    7: "Shield Drone|방패 드론|シールドドローン|护盾无人机|護盾無人機|Drone bouclier|Dron escudo|Schilddrohne|Drone escudo|Дрон-щит",
    8: "Chrono Drone|시간 드론|クロノドローン|时间无人机|時間無人機|Drone chrono|Dron crono|Chronodrohne|Drone crono|Хронодрон",
}

ROBOT_NAMES = [T(s) for s in [
    "Sentry Turret|경비 포탑|センチネル砲台|哨戒炮塔|哨戒砲塔|Tourelle sentinelle|Torreta centinela|Wachgeschütz|Torre sentinela|Сторожевая турель",
    "Gatling Turret|개틀링 포탑|ガトリング砲台|加特林炮塔|加特林砲塔|Tourelle Gatling|Torreta Gatling|Gatling-Geschütz|Torre Gatling|Турель Гатлинга",
    "Rocket Turret|로켓 포탑|ロケット砲台|火箭炮塔|火箭砲塔|Tourelle lance-roquettes|Torreta de cohetes|Raketengeschütz|Torre de foguetes|Ракетная турель",
    "Laser Turret|레이저 포탑|レーザー砲台|激光炮塔|雷射砲塔|Tourelle laser|Torreta láser|Lasergeschütz|Torre laser|Лазерная турель",
]]

BASE_NAMES = [T(s) for s in [
    "Survivor Camp|생존자 캠프|サバイバーキャンプ|幸存者营地|倖存者營地|Camp de survivants|Campamento|Überlebendenlager|Acampamento|Лагерь выживших",
    "Gas Station|주유소|ガソリンスタンド|加油站|加油站|Station-service|Gasolinera|Tankstelle|Posto de gasolina|Заправка",
    "Farm|농장|農場|农场|農場|Ferme|Granja|Bauernhof|Fazenda|Ферма",
    "Police Station|경찰서|警察署|警察局|警察局|Commissariat|Comisaría|Polizeiwache|Delegacia|Полицейский участок",
    "Shopping Mall|쇼핑몰|ショッピングモール|购物中心|購物中心|Centre commercial|Centro comercial|Einkaufszentrum|Shopping|Торговый центр",
    "Military Base|군사 기지|軍事基地|军事基地|軍事基地|Base militaire|Base militar|Militärbasis|Base militar|Военная база",
    "Laboratory|연구소|研究所|实验室|實驗室|Laboratoire|Laboratorio|Labor|Laboratório|Лаборатория",
    "Space Port|우주 기지|宇宙港|太空港|太空港|Spatioport|Puerto espacial|Raumhafen|Espaçoporto|Космопорт",
]]

RELIC_PAT = T("Ancient Relic {0}|고대 유물 {0}|古代の遺物 {0}|远古遗物 {0}|遠古遺物 {0}|Relique antique {0}|Reliquia antigua {0}|Uraltes Relikt {0}|Relíquia antiga {0}|Древняя реликвия {0}")
ADV_RANK_PAT = T("{0} Adventurer|{0} 모험가|{0}冒険者|{0}冒险家|{0}冒險家|Aventurier ({0})|Aventurero ({0})|Abenteurer ({0})|Aventureiro ({0})|Искатель ({0})")

QUEST_PATS = {
    "kill": T("Defeat {0} zombies|좀비 {0}마리 처치|ゾンビを{0}体倒す|击败{0}只僵尸|擊敗{0}隻殭屍|Vaincre {0} zombies|Derrota {0} zombis|Besiege {0} Zombies|Derrote {0} zumbis|Победить зомби: {0}"),
    "boss": T("Defeat {0} bosses|보스 {0}마리 처치|ボスを{0}体倒す|击败{0}个首领|擊敗{0}個首領|Vaincre {0} boss|Derrota {0} jefes|Besiege {0} Bosse|Derrote {0} chefes|Победить боссов: {0}"),
    "draw": T("Draw {0} heroes|영웅 {0}회 뽑기|ヒーローを{0}回ガチャ|抽取{0}次英雄|抽取{0}次英雄|Invoquer {0} héros|Consigue {0} héroes|Ziehe {0} Helden|Sorteie {0} heróis|Призвать героев: {0}"),
    "video": T("Watch {0} videos|영상 {0}회 시청|動画を{0}回視聴|观看{0}次视频|觀看{0}次影片|Regarder {0} vidéos|Mira {0} vídeos|Sieh {0} Videos an|Assista {0} vídeos|Посмотреть видео: {0}"),
    "hunt": T("Clear hunting stage {0}|사냥 {0}단계 클리어|ハンティング{0}をクリア|通关狩猎第{0}关|通關狩獵第{0}關|Terminer la chasse {0}|Supera la cacería {0}|Jagdstufe {0} schaffen|Conclua a caçada {0}|Пройти охоту {0}"),
    "raid": T("Clear boss raid stage {0}|보스 레이드 {0}단계 클리어|ボスレイド{0}をクリア|通关首领突袭第{0}关|通關首領突襲第{0}關|Terminer le raid {0}|Supera la incursión {0}|Bossangriff {0} schaffen|Conclua o ataque {0}|Пройти рейд {0}"),
    "level": T("Reach level {0}|레벨 {0} 달성|レベル{0}に到達|达到{0}级|達到{0}級|Atteindre le niveau {0}|Alcanza el nivel {0}|Erreiche Level {0}|Alcance o nível {0}|Достичь уровня {0}"),
    "ability": T("{0} to Lv.{1}|{0} Lv.{1} 달성|{0}をLv.{1}に|{0}提升到Lv.{1}|{0}提升到Lv.{1}|{0} au niv. {1}|{0} a Nv. {1}|{0} auf Lv. {1}|{0} ao Nv. {1}|{0}: ур. {1}"),
}

COLLECTION_PATS = {
    "mon": T("{0} Bounty|{0} 현상금|{0}の懸賞|{0}悬赏|{0}懸賞|Prime : {0}|Recompensa: {0}|Kopfgeld: {0}|Recompensa: {0}|Награда: {0}"),
    "mat": T("{0} Stockpile|{0} 비축|{0}の備蓄|{0}储备|{0}儲備|Réserve : {0}|Reserva: {0}|Vorrat: {0}|Reserva: {0}|Запас: {0}"),
    "wp": T("{0} Salvage|{0} 분해 기록|{0}の分解記録|{0}分解记录|{0}分解記錄|Démontage : {0}|Desguace: {0}|Zerlegung: {0}|Desmonte: {0}|Разбор: {0}"),
    "skinp": T("{0} Memories|{0}의 추억|{0}の思い出|{0}的回忆|{0}的回憶|Souvenirs : {0}|Recuerdos: {0}|Erinnerungen: {0}|Memórias: {0}|Воспоминания: {0}"),
    "set": T("{0} Squad|{0} 분대|{0}小隊|{0}小队|{0}小隊|Escouade : {0}|Escuadrón: {0}|Trupp: {0}|Esquadrão: {0}|Отряд: {0}"),
    "pro": T("{0} Mastery|{0} 숙련|{0}の熟練|{0}熟练|{0}熟練|Maîtrise : {0}|Maestría: {0}|Meisterschaft: {0}|Maestria: {0}|Мастерство: {0}"),
}


# ---------------------------------------------------------------------------
# Information-table ids of item names: base + item number
# ---------------------------------------------------------------------------

NAME_BASE = {
    "weapon": 1000, "robot": 1090, "zombie": 1100, "skin": 1200, "material": 1300,
    "drone": 1400, "base": 1450, "tb": 1500, "adv": 1550, "fastquest": 1600,
    "mon_collect": 1700, "mat_collect": 1730, "wp_collect": 1760, "skinp_collect": 1790,
    "skin_set": 1820, "wp_pro": 1900, "skin_pro": 1950, "zombie_pro": 2000,
}
NAMES = {}  # info id -> ten texts


def name_id(kind, n, text):
    i = NAME_BASE[kind] + n
    if i in NAMES:
        raise ValueError("name id %d used twice" % i)
    NAMES[i] = text
    return i


# ---------------------------------------------------------------------------
# The game's rules that the balance below leans on (mirrors of the rule book)
# ---------------------------------------------------------------------------

def gold_by_hp(hp):
    steps = [(12000, 0, 12, 0), (108000, 12000, 30, 1000), (456000, 108000, 60, 4200),
             (1456000, 456000, 100, 10000), (3456000, 1456000, 200, 20000),
             (8456000, 3456000, 500, 30000), (18456000, 8456000, 1000, 40000),
             (38456000, 18456000, 2000, 50000), (88456000, 38456000, 5000, 60000),
             (188456000, 88456000, 10000, 70000)]
    for top, base, div, add in steps:
        if hp <= top:
            return (hp - base) // div + add
    return (hp - 188456000) // 100000 + 80000


def kill_gold(hp):
    g = gold_by_hp(hp)
    return g + g // 10


def nice(x):
    """Rounds to two significant digits, as prices are shown."""
    if x < 100:
        return int(round(x))
    e = 10 ** (int(math.log10(x)) - 1)
    return int(round(x / e)) * e


INT_MAX = 2 ** 31 - 1

# ---------------------------------------------------------------------------
# Weapons 1..61
# ---------------------------------------------------------------------------

MAX_WEAPON = 61
# The power figure counts a shot's damage (ten times it), so the weapon with
# more damage a second must also have the bigger shot, over all 61 guns.
# Stars 1 and 2 (the first hour's weapons) go from the quick families to the
# slow ones, so their shots grow faster than their damage a second, up to the
# railgun at gun 20. From gun 21 on the rates quicken again as the damage a
# second rises, slowly enough that the shot still grows (see
# later_seconds_a_shot): the strongest guns are the quickest, so the gun that
# shows the most power also clears a crowded wave best (the few slow shots of
# a huge gun are each spent on one zombie while the wave walks to the fence).
# A stored weapon number keeps its star and its upgrade; only the shot, the
# rate and the family (magazine, name, look) of guns 21 to 61 changed when
# they were put in this order.
FAMILY_OF = [None,
             0, 0, 0, 1, 1, 1, 1, 3, 3, 3,        # 1..10 star 1
             3, 3, 9, 9, 5, 5, 5, 7, 7, 10]       # 11..20 star 2; 21..61 below
PASS_STAR = {51: 3, 52: 4, 53: 4, 54: 5, 55: 5, 56: 4, 57: 5, 58: 6, 59: 6, 60: 6, 61: 7}
STAR_EQUIV = {2: 18, 3: 28, 4: 38, 5: 45, 6: 48, 7: 50}  # weapon power of a pass weapon


def weapon_star(i):
    if i <= 10: return 1
    if i <= 20: return 2
    if i <= 30: return 3
    if i <= 40: return 4
    if i <= 46: return 5
    if i <= 48: return 6
    if i <= 50: return 7
    return PASS_STAR[i]


def weapon_dps(i):
    """Damage per second of a weapon at plus 0 without bonuses: 40 at the
    starter, 19 % more per weapon number."""
    e = i if i <= 50 else STAR_EQUIV[weapon_star(i)] + (i - 50) * 0.2
    if i > 50 and abs(e - round(e)) < 1e-9:
        e -= 0.05  # just below the regular gun whose place it would take, not its very power with another magazine
    return 40.0 * 1.19 ** (e - 1)


def top_star_premium(s):
    """The rule book gives stars 6 and 7 no upgrade chance from plus 4 (the
    others go on to plus 10, three times the base), so their base damage
    carries the 3 / 1.8 their plus 4 lacks: at their cap they match the
    curve at plus 10 instead of falling behind a star 5 weapon."""
    return 5.0 / 3.0 if s >= 6 else 1.0


LOOK_OF_FAMILY = [0, 0, 0, 1, 2, 3, 2, 4, 5, 4, 3, 5]  # bullet and muzzle look (0..5)
SHELL_OF_FAMILY = [0, 0, 0, 1, 0, 1, 0, 1, 2, 2, 2, 2]  # spent-shell look (0..2)
CRAFT_PRICE = [0, 1000, 10000, 100000, 1000000, 10000000, 100000000, 500000000]


def weapon_craft(i, s):
    if s == 1:
        return (i % 5, 25, 5 + i % 5, 10, 2, 5)
    if s == 2:
        return (i % 5, 26, 5 + i % 5, 20, 2, 10)
    if s == 3:
        return (10 + i % 5, 27, 15 + i % 5, 10, 3, 5)
    if s == 4:
        return (10 + i % 5, 28, 15 + i % 5, 20, 3, 10)
    if s == 5:
        return (15 + i % 5, 29, 39, 20, 3, 20)
    if s == 6:
        return (20 + i % 5, 29, 39, 5, 10, 100)
    return (20 + i % 5, 29, 39, 10, 20, 200)


def base_dps(i):
    """Damage a second on the curve, stars 6 and 7 with their premium,
    before the damage factor."""
    return weapon_dps(i) * top_star_premium(weapon_star(i))


# Guns 21..61: a rate on a smooth line, from the railgun's (LATER_SLOW s a
# shot) at gun 21 to the flamethrower's (LATER_QUICK s) at the strongest gun,
# falling as a power of the base damage a second, so the shot on that line
# grows with about its square root (about 9 % a gun number). The damage
# factor (what a slow shot carries for the overkill it wastes) follows that
# rate, from the railgun's 1.2 to the flamethrower's 1.0. The gun takes the
# family whose rate is nearest the line's, fires at the family's rate (one
# family, one rate: the art draws the family by it) and keeps the line's
# shot, so its damage a second is the shot over the family's rate: the shot
# rises with the base damage a second, and as the families' rates only fall
# along the line, so does the damage a second.
LATER_SLOW, LATER_QUICK = 1.3, 0.08
LATER_FIRST = base_dps(21)
LATER_TOP = max(base_dps(i) for i in range(21, MAX_WEAPON + 1))
LATER_EXP = math.log(LATER_SLOW / LATER_QUICK) / math.log(LATER_TOP / LATER_FIRST)


def later_seconds_a_shot(i):
    return LATER_SLOW * (base_dps(i) / LATER_FIRST) ** -LATER_EXP


def later_factor(spd):
    return 1.0 + 0.2 * math.log(spd / LATER_QUICK) / math.log(LATER_SLOW / LATER_QUICK)


def nearest_family(spd):
    return min(range(len(WEAPON_FAMILIES)), key=lambda f: abs(math.log(WEAPON_FAMILIES[f][3] / spd)))


for i in range(21, MAX_WEAPON + 1):
    FAMILY_OF.append(nearest_family(later_seconds_a_shot(i)))

# Gun 31, the one star 4 shotgun, holds a round more than its star's step
# gives: with 11 rounds it kept 9 tenths of hunting stage 27's fence on a
# level-99 save at plus 10, where gun 30, showing less power with 10, kept
# it all (12 to 16 rounds keep it all). The shown power leaves the magazine
# out, so the order of the power figure stays.
EXTRA_ROUNDS = {31: 1}

WEAPONS = {}
for i in range(1, MAX_WEAPON + 1):
    f = WEAPON_FAMILIES[FAMILY_OF[i]]
    prefix, fam_name, mag, spd, reload, pierce, crit, critdmg, double, factor, status = f
    shot_spd = spd
    if i >= 21:
        shot_spd = later_seconds_a_shot(i)
        factor = later_factor(shot_spd)
    s = weapon_star(i)
    code = "%s-%d" % (prefix, i)
    nid = name_id("weapon", i, fmt(WEAPON_NAME_PAT, T(fam_name), code))
    dmg = max(1, int(round(base_dps(i) * shot_spd * factor)))
    m1, m2, m3, n1, n2, n3 = weapon_craft(i, s)
    look = LOOK_OF_FAMILY[FAMILY_OF[i]]
    WEAPONS[i] = dict(
        W_NAME=nid, W_STAR=s, W_TYPE=status if s >= 3 else 0, W_DAMAGE=dmg,
        W_BULLET=mag + (s - 1) * max(1, mag // 10) + EXTRA_ROUNDS.get(i, 0), W_AT_SPEED=spd, W_RELOADTIME=reload,
        W_PASS_PERSENT=pierce, W_HEAD_PERSENT=crit + s - 1, W_HEAD_DAMAGE=critdmg + 5 * (s - 1),
        W_DOUBLE_PERSENT=double, W_BULLET_INDEX=look, W_GUNFIRE_INDEX=look,
        W_M1_INDEX=m1, W_M2_INDEX=m2, W_M3_INDEX=m3, W_M1_NUMB=n1, W_M2_NUMB=n2, W_M3_NUMB=n3,
        W_CRAFT_PRICE=CRAFT_PRICE[s], W_BULLET_X_POS=round(0.6 + 0.05 * FAMILY_OF[i], 2),
        W_BULLET_EMPTY_INDEX=SHELL_OF_FAMILY[FAMILY_OF[i]], _name_en=NAMES[nid][0])

# ---------------------------------------------------------------------------
# Robots 0..3: damage in percent of the hero's damage
# ---------------------------------------------------------------------------

ROBOTS = {}
for n, (pct, spd, price, look) in enumerate([(30, 0.50, 10000, 0), (40, 0.20, 200000, 2),
                                            (60, 1.50, 2000000, 4), (80, 0.30, 20000000, 5)]):
    nid = name_id("robot", n, ROBOT_NAMES[n])
    ROBOTS[n] = dict(
        W_NAME=nid, W_STAR=n + 2, W_TYPE=0, W_DAMAGE=pct, W_BULLET=999, W_AT_SPEED=spd,
        W_RELOADTIME=0.5, W_PASS_PERSENT=0, W_HEAD_PERSENT=5, W_HEAD_DAMAGE=50,
        W_DOUBLE_PERSENT=0, W_BULLET_INDEX=look, W_GUNFIRE_INDEX=look,
        W_M1_INDEX=10 + n, W_M2_INDEX=25 + n, W_M3_INDEX=35, W_M1_NUMB=10 * (n + 1),
        W_M2_NUMB=20, W_M3_NUMB=50 * (n + 1), W_CRAFT_PRICE=price, W_GUNFIRE_HEAD_INDEX=look,
        W_BULLET_EMPTY_INDEX=0, NEED_UPGRADE_MAT_INDEX=25 + n if n >= 1 else 25)

# ---------------------------------------------------------------------------
# Zombies and lures 0..44 (0 is a guard row)
# ---------------------------------------------------------------------------

MAX_ZOMBIE = 44
LURE_MAX_LV = 10


def zombie_hp(z):
    """Hit points at lure level 0; each level adds this much again."""
    return int(round(100 * 1.25 ** (z - 1)))


def zombie_rare(z):
    return 1 + (z - 1) * 7 // MAX_ZOMBIE


def stone_of_tier(z):
    return 25 + min(4, (z - 1) // 9)


ZOMBIES = {0: dict(ITEM_NAME="None", Name_Int=70, ITEM_UNLOCK="None", ITEM_DAMAGE=0, ITEM_ATSPEED=0.0,
                   ITEM_MOVESPEED=0.0, ITEM_HP=0, ITEM_BUY_PRICE=0, ITEM_UPGRADE_PRICE=0,
                   ITEM_DROP_GOLD=0, ITEM_UNLOCK_NEED_NUMB=0, ITEM_UNLOCK_NEED_LV=0,
                   ITEM_DROP_ITEM_1=0, ITEM_DROP_PERSENT_1=0, ITEM_DROP_ITEM_2=0,
                   ITEM_DROP_PERSENT_2=0, ZOMBIE_RARE=1)}
for z in range(1, MAX_ZOMBIE + 1):
    kind = ZOMBIE_KINDS[(z - 1) % 11]
    tier = ZOMBIE_TIERS[(z - 1) // 11]
    nid = name_id("zombie", z, fmt(tier, kind))
    hp = zombie_hp(z)
    if z == 1:
        buy, up, need_numb, need_lv = 0, 100, 0, 0
    else:
        kills = 30 + 25 * (z - 2)  # kills of the previous lure at its top level
        buy = nice(kill_gold(zombie_hp(z - 1) * (1 + LURE_MAX_LV)) * kills)
        up = nice(buy / 10)
        need_numb, need_lv = z - 1, min(LURE_MAX_LV, 5 + (z - 2) // 8)
    stone_chance = [800, 600, 450, 300, 200][stone_of_tier(z) - 25]
    ZOMBIES[z] = dict(
        ITEM_NAME=NAMES[nid][0], Name_Int=nid,
        ITEM_UNLOCK=("Start" if z == 1 else "Lure %d Lv.%d" % (need_numb, need_lv)),
        ITEM_DAMAGE=1 + z // 15, ITEM_ATSPEED=round(2.0 - 0.02 * (z % 10), 2),
        ITEM_MOVESPEED=round(0.6 + 0.1 * ((z - 1) % 11 == 1) + 0.02 * (z % 5), 2),
        ITEM_HP=hp, ITEM_BUY_PRICE=buy, ITEM_UPGRADE_PRICE=up, ITEM_DROP_GOLD=kill_gold(hp),
        ITEM_UNLOCK_NEED_NUMB=need_numb, ITEM_UNLOCK_NEED_LV=need_lv,
        ITEM_DROP_ITEM_1=stone_of_tier(z), ITEM_DROP_PERSENT_1=stone_chance,
        ITEM_DROP_ITEM_2=(z - 1) % 20, ITEM_DROP_PERSENT_2=1000 if z <= 20 else 600,
        ZOMBIE_RARE=zombie_rare(z))

# ---------------------------------------------------------------------------
# Bosses 1..15 of the hunting stages
# ---------------------------------------------------------------------------

BOSS_NAMES = ["Tank", "Abomination", "Plague Bearer", "Ravager", "Behemoth", "Stitched Horror",
              "Acid Queen", "Bone Colossus", "Hive Mother", "Iron Juggernaut", "Blood Baron",
              "Frost Wraith", "Storm Titan", "Necro Lord", "Apocalypse"]
WEAPON_GROUP_START = {1: 1, 2: 11, 3: 21, 4: 31, 5: 41}
# A boss row is BOSS_STEP times the one before (boss 1: 25 first zombies).
# A stage's last boss is its largest single enemy, and each new one came at
# x1.56 (25 times zombie 2b - 1 followed the zombies' two steps), the wall the
# tapper of the first hours met at stages 5, 9 and 15; at x1.5 (each rounded down)
# no stage's largest enemy is more than half again the one before, also
# where the stage level steps from 0 to 1 and the boss falls back one row.
BOSS_FIRST_HP, BOSS_STEP = 25 * zombie_hp(1), 1.5
BOSSES = {}
hp = BOSS_FIRST_HP
for b in range(1, 16):
    if b > 1:
        hp = int(hp * BOSS_STEP)
    star = min(5, 1 + (b - 1) // 3)
    BOSSES[b] = dict(
        ITEM_NAME=BOSS_NAMES[b - 1], ITEM_UNLOCK="Hunting", ITEM_DAMAGE=3 + b // 5,
        ITEM_ATSPEED=2.5, ITEM_MOVESPEED=0.4, ITEM_HP=hp, ITEM_BUY_PRICE=0,
        ITEM_UPGRADE_PRICE=0, ITEM_DROP_GOLD=kill_gold(hp), ITEM_UNLOCK_NEED_NUMB=0,
        ITEM_UNLOCK_NEED_LV=0, ITEM_DROP_ITEM_1=25 + (b - 1) // 3, ITEM_DROP_PERSENT_1=3000,
        ITEM_DROP_ITEM_2=WEAPON_GROUP_START[star] + (b - 1) % 3, ITEM_DROP_PERSENT_2=1500)

# ---------------------------------------------------------------------------
# Stages: hunting 1..30, boss raid 1..20, adventure 1..11
# ---------------------------------------------------------------------------

MAX_STAGE = {0: 30, 1: 20, 2: 1, 3: 2, 4: 11}  # last stage per battle mode
RAID_BOSSES, ADVENTURE_BOSSES = 5, 6      # boss templates the battle scene needs
MAPS, OBSTACLES = 21, 4                   # map and obstacle objects the stage rows show

# The hunting curve, measured by the scripted player (tools/first_hour.py):
# the damage a second a stage needs grows by at most half from one stage to
# the next. The first nine stages step the zombie up every second stage, the
# next nine every third (what a player gains in the first hour keeps up with
# that), later stages every second again: a player of the second hour grows
# by its level-reward guns and their upgrades, and from level 21 a kill gives
# a fifth of the experience, so a zombie step every stage (x1.25 the HP)
# walled a rusher that keeps its guns for 20 minutes a stage.


def hunting_shape(s):
    """Stage level, first zombie and last boss of hunting stage s."""
    if s <= 9:
        z = 1 + (s - 1) // 2
    elif s <= 18:
        z = 5 + (s - 9) // 3
    else:
        z = 8 + (s - 17) // 2
    return 0, z, max(1, min(15, (z + 1) // 2))


def hunting_walkers(st):
    """All HP of a hunting stage row (times 1 + its level), its walker count
    and the kill gold of them all, as the waves draw them on average."""
    hp, n, gold = 0.0, 0, 0.0
    for w in (1, 2, 3):
        m = st["STAGE_M%d_NUM" % w]
        p = (st["STAGE_M%d_SP_PERSENT" % w] + 1) / 101  # a special wins one draw in 101 more
        for share, z in ((m * (1 - p), st["STAGE_M%d_INDEX" % w]), (m * p, st["STAGE_M%d_SP_INDEX" % w])):
            one = ZOMBIES[z]["ITEM_HP"] * (1 + st["STAGE_LV"])
            hp, gold = hp + share * one, gold + share * kill_gold(one)
        b = st["STAGE_B%d_NUM" % w]
        one = BOSSES[st["STAGE_B%d_INDEX" % w]]["ITEM_HP"] * (1 + st["STAGE_LV"])
        hp, gold, n = hp + b * one, gold + b * kill_gold(one), n + m + b
    return hp, n, gold


# The waves' pace: a stage whose walkers step up (a new zombie, a new boss,
# the stage level) would need up to half again the damage a second of the
# stage before, and the first-hour players stalled on those steps (stage 5
# above all). The seconds between spawns stretch so no stage needs more than
# the curve's step times the one before (hunting_battle.CURVE: the first
# hour's stages 1..18, then the later ones); the plain steps keep
# their pace. The first stage waits for a player who fires the starter
# pistol alone (the tapper of the first hour): HUNT_FIRST_NEED damage a second.
# A second boss in the waves holds the line longer than its share of the HP
# says, so it comes at stage HUNT_SECOND_BOSS, after the first hour's weakest
# player has grown into the stages around 5.
HUNT_FIRST_NEED = 95
# A stage whose last boss is a new, bigger one holds the line longer than its
# HP says (the boss stalls the waves behind it): it steps HUNT_BOSS_STEP at most.
HUNT_BOSS_STEP = 1.05
HUNT_SECOND_BOSS, HUNT_THIRD_BOSS = 12, 18
# One last boss a stage: two of one row a term apart stand at the fence as
# one of twice the HP (stage 24 needed x1.8 the stage before as it plays).

STAGES = {}
for s in range(1, MAX_STAGE[0] + 1):
    lv, z, b3 = hunting_shape(s)
    STAGES[s] = dict(
        STAGE_NAME="Hunting %d" % s, STAGE_LV=lv,
        STAGE_B1_INDEX=max(1, b3 - 2), STAGE_B2_INDEX=max(1, b3 - 1), STAGE_B3_INDEX=b3,
        STAGE_B1_NUM=0 if s < HUNT_THIRD_BOSS else 1, STAGE_B2_NUM=0 if s < HUNT_SECOND_BOSS else 1,
        STAGE_B3_NUM=1,
        STAGE_M1_INDEX=min(44, z), STAGE_M1_SP_INDEX=min(44, z + 5),
        STAGE_M2_INDEX=min(44, z + 1), STAGE_M2_SP_INDEX=min(44, z + 6),
        STAGE_M3_INDEX=min(44, z + 2), STAGE_M3_SP_INDEX=min(44, z + 7),
        STAGE_M1_NUM=10 + s, STAGE_M1_SP_PERSENT=5 + s // 3,
        STAGE_M2_NUM=12 + s, STAGE_M2_SP_PERSENT=5 + s // 3,
        STAGE_M3_NUM=14 + s, STAGE_M3_SP_PERSENT=5 + s // 3,
        STAGE_TERM=round(1.5 - 0.02 * s, 2), STAGE_BG_MAP=1 + (s - 1) // 3,
        STAGE_OBSTACLE=1 + (s - 1) % OBSTACLES, STAGE_BGM=1,
        STAGE_ITEM_INDEX=25 + (s - 1) // 6, STAGE_ITEM_PERSENT=10,
        STAGE_GET_GOLD=10 * BOSSES[b3]["ITEM_DROP_GOLD"], STAGE_GET_EXP=10 * s,
        STAGE_SP_INDEX=0, STAGE_SP_PERSENT=0)
# A hunting battle pays the gold of its kills (half of each kill's, as
# pickups), and a stage whose walkers do not step up had only three more of
# them than the stage before: 3 to 6 % more gold, less than two runs of one
# stage differ (up to 11 % for the first hours' players: the special draws,
# the pickups left), so the next stage often paid less. Such a stage takes on
# a walker a wave at a time until its kills pay HUNT_PAY_RISE times the stage
# before's. They come at the stage's own pace, so the damage a second it
# needs stays as it was and the battle lasts a little longer.
HUNT_PAY_RISE = 1.12


def boss_grows(before, st):
    """A stage whose bosses grow: a bigger last boss, or one more boss."""
    return st["STAGE_B3_INDEX"] > before["STAGE_B3_INDEX"] or any(
        st["STAGE_B%d_NUM" % w] > before["STAGE_B%d_NUM" % w] for w in (1, 2, 3))


# The battle the waves make: the average above spreads a boss's HP over the
# spawning, but a boss in the middle of the waves holds the hero while the
# walkers behind it reach the fence. So each stage is also measured as it
# plays (tools/hunting_battle.py, the model tools/first_hour.py reports by;
# tests/balance/ladders_test.cpp checks the tables by its own): the stage
# needs the least damage a second that keeps 3 of the fence's 10 (what the
# first battle is held to).
def hunting_enemies(st):
    """(HP, seconds to its line, wind-up, damage) of each spawn of a stage, in order."""
    def enemy(row, template):
        return (row["ITEM_HP"], row["ITEM_MOVESPEED"], row["ITEM_ATSPEED"], template["ATTACK_RANGE"],
                template["DAMAGE"])
    return hunting_battle.spawns(st, lambda z: enemy(ZOMBIES[z], ENEMY_TEMPLATES[z]),
                                 lambda b: enemy(BOSSES[b], BOSS_TEMPLATES[b]))


def hunting_need(st):
    """The least damage a second that keeps 3 of the fence's 10."""
    return hunting_battle.need(hunting_enemies(st), st["STAGE_TERM"])


def battle_term(st, most, longest):
    """The least term, in hundredths, from the stage's own up to `longest`,
    at which its battle needs at most `most`; None when none does."""
    lo = hi = st["STAGE_TERM"]
    if hunting_need(st) <= most:
        return lo
    if hunting_need(dict(st, STAGE_TERM=longest)) > most:
        return None
    while hunting_need(dict(st, STAGE_TERM=hi)) > most:
        hi = min(longest, round(hi * 1.1 + 0.01, 2))
    while hi - lo > 0.015:
        mid = round((lo + hi) / 2, 2)
        lo, hi = (lo, mid) if hunting_need(dict(st, STAGE_TERM=mid)) <= most else (mid, hi)
    return hi


def boss_choices(st, before):
    """The stage's bosses as shaped, then fewer: the wave bosses a row back
    at a time, then none in wave 2, then none in wave 1, then the last boss
    a row back at a time (never under the stage before's)."""
    c = dict(st)
    yield dict(c)
    while any(c["STAGE_B%d_NUM" % w] and c["STAGE_B%d_INDEX" % w] > 1 for w in (1, 2)):
        for w in (1, 2):
            c["STAGE_B%d_INDEX" % w] = max(1, c["STAGE_B%d_INDEX" % w] - 1)
        yield dict(c)
    for w in (2, 1):
        if c["STAGE_B%d_NUM" % w]:
            c["STAGE_B%d_NUM" % w] = 0
            yield dict(c)
    while c["STAGE_B3_INDEX"] > (before["STAGE_B3_INDEX"] if before else 1):
        c["STAGE_B3_INDEX"] -= 1
        yield dict(c)


def finish_hunting_stages():
    """Each stage in turn: its pay (walkers added), its pace by the average
    need, then by the battle's, which needs at most the curve's step over the
    stage before (a hundredth under it, so the tests' own arithmetic agrees).
    A stretched term thins the HP a second that pays the battle's gold and
    experience, so a stage first takes fewer bosses (boss_choices) at its
    own pace, the first choice that fits; only where none does the term
    stretches, up to each of HUNT_STRETCHES times the average's in turn."""
    need_before, battle_before = None, None
    for s in range(1, MAX_STAGE[0] + 1):
        before = STAGES[s - 1] if s > 1 else None
        step = hunting_battle.curve_step(s)
        fits = None
        for stretch in HUNT_STRETCHES:
            for st in boss_choices(STAGES[s], before):
                if before:
                    while round(hunting_walkers(st)[2]) < HUNT_PAY_RISE * round(hunting_walkers(before)[2]):
                        for w in (1, 2, 3):
                            st["STAGE_M%d_NUM" % w] += 1
                hp, n, gold = hunting_walkers(st)
                most = HUNT_FIRST_NEED if need_before is None else (
                    HUNT_BOSS_STEP if boss_grows(before, st) else step) * need_before
                if hp / (n * st["STAGE_TERM"]) > most:
                    st["STAGE_TERM"] = math.ceil(100 * hp / (n * most)) / 100
                pace = st["STAGE_TERM"]
                term = st["STAGE_TERM"] if battle_before is None else battle_term(
                    st, 0.99 * step * battle_before, round(stretch * st["STAGE_TERM"], 2))
                if term is not None:
                    st["STAGE_TERM"] = term
                    fits = st
                    break
            if fits:
                break
        if fits is None:
            raise SystemExit("hunting %d: no bosses and term keep it within the curve" % s)
        STAGES[s] = st = fits
        hp, n, gold = hunting_walkers(st)
        # The average's ladder steps from the average's own pace, so a stretch
        # for one battle does not thin every stage after it.
        need_before = hp / (n * pace)
        battle_before = hunting_need(st)
        # The stage's own figure of its gold: all its kills', so it rises with the stage.
        st["STAGE_GET_GOLD"] = int(round(gold))


HUNT_STRETCHES = (1.0, 1.25)

# Raid and adventure bosses: a stage's boss must be worn down (HP times 1 +
# the stage level, plus the shield) within the boss's fixed phase program, so
# that sum is the stage's need. Each ladder rises by BOSS_STEP a stage from
# its first stage (the one of the bosses' base), never more than
# BOSS_MAX_STEP; the stage's boss and level are a pair close to that (the
# bosses in turn where one fits), the level never falling (the raid's gold
# follows it).
BOSS_STEP, BOSS_MAX_STEP = 1.22, 1.5


def boss_need(template, level):
    return template["HP"] * (1 + level) + template["SHIELD"]


def boss_ladder(templates, stages):
    """(boss, stage level) per stage 1..stages, closest to the ladder's curve."""
    first = boss_need(templates[1], 0)
    out, level, before = {}, 0, None
    for s in range(1, stages + 1):
        goal = first * BOSS_STEP ** (s - 1)
        best = None
        for b in sorted(templates):
            for lv in range(level, level + 400):
                need = boss_need(templates[b], lv)
                if before is not None and (need < before or need > BOSS_MAX_STEP * before):
                    continue
                # Within a twentieth of the curve the bosses take turns.
                miss = abs(math.log(need / goal))
                close = miss <= 0.05
                cand = (not close, 0 if close else miss, b != 1 + (s - 1) % len(templates), miss, lv, b)
                if best is None or cand < best:
                    best = cand
        level, b = best[-2:]
        before = boss_need(templates[b], level)
        out[s] = (b, level)
    return out


# ---------------------------------------------------------------------------
# Battle scene: walking-enemy templates, maps, obstacle sets
# ---------------------------------------------------------------------------

# Looks and strikes by zombie kind (the kind of ZOMBIE_KINDS): size, melee or
# ranged with its projectile speed, in the battle camera's world units (7.2 x
# 12.8). The attack line is ATTACK_RANGE + 2.4: a melee enemy stops with its
# hit area's front just right of the wall's front (x -1.5), a ranged one at
# x 1.6 and throws.
ENEMY_LOOKS = {  # kind: (width, height, ranged, shot speed)
    0: (1.6, 1.8, 0, 0.0), 1: (1.5, 1.8, 0, 0.0), 2: (1.8, 1.2, 0, 0.0), 3: (1.8, 2.0, 0, 0.0),
    4: (1.6, 1.8, 1, 4.0), 5: (1.6, 1.8, 0, 0.0), 6: (1.7, 1.8, 0, 0.0), 7: (1.6, 1.9, 1, 6.0),
    8: (1.6, 1.8, 0, 0.0), 9: (1.8, 2.0, 0, 0.0), 10: (2.2, 2.4, 0, 0.0),
}
TIER_TINTS = ["9CC878", "B48CDC", "E6AA46", "E65A5A"]
WALL_FRONT_X = -1.5
RANGED_LINE_X = 1.6


def attack_range(width, ranged):
    # The hit area is three quarters of the picture's width.
    line = RANGED_LINE_X if ranged else WALL_FRONT_X + 0.1 + width * 0.375
    return round(line - 2.4, 2)


ENEMY_TEMPLATES = {}
for z in range(1, MAX_ZOMBIE + 1):
    w, h, ranged, speed = ENEMY_LOOKS[(z - 1) % 11]
    tier = (z - 1) // 11
    ENEMY_TEMPLATES[z] = dict(
        LOOK="z%d" % z, BODY_W=w, BODY_H=h, ATTACK_RANGE=attack_range(w, ranged),
        DAMAGE=ZOMBIES[z]["ITEM_DAMAGE"], RANGED=ranged, SHOT_SPEED=speed,
        # Omega giants and butchers shrug statuses off.
        SUPER_ARMOR=1 if tier == 3 and (z - 1) % 11 in (9, 10) else 0, TINT=TIER_TINTS[tier])

BOSS_TINTS = ["C8B4A0", "A0C8B4", "B4A0C8", "C8A0A0", "A0A0C8"]
BOSS_TEMPLATES = {}
for b in range(1, 16):
    w, h = (2.6, 3.2) if b <= 8 else (3.0, 3.6)
    BOSS_TEMPLATES[b] = dict(
        # A boss wears the giant's picture of its tier, larger and tinted.
        LOOK="z%d" % (11 * (1 + min(3, (b - 1) // 4))), BODY_W=w, BODY_H=h, ATTACK_RANGE=attack_range(w, 0),
        DAMAGE=BOSSES[b]["ITEM_DAMAGE"], RANGED=0, SHOT_SPEED=0.0, SUPER_ARMOR=0,
        TINT=BOSS_TINTS[(b - 1) % 5])

# The hunting stages' pace is measured by their battles, which need the templates.
finish_hunting_stages()

# Raid bosses 1..5 and adventure bosses 1..6: a fixed phase program (a wait,
# a flying phase of shots 1, a landed phase of shots 2, then the walk to its
# melee line). HP is the base the stage level multiplies (x 1 + level); the
# shield is taken as it stands. A shot's hit points are SHOT_HP_n percent of
# the boss's full HP. The adventure's reward is its rank cell: its bosses
# drop nothing (DROP 0).
RAID_COLUMNS = ["LOOK", "BODY_W", "BODY_H", "HP", "SHIELD", "WAIT_0", "WAIT_1", "WAIT_2", "AS_1", "AS_2",
                "AS_MELEE", "MOVE_SPEED", "ATTACK_RANGE", "MELEE_DAMAGE", "SHOT_SPEED_1", "SHOT_DAMAGE_1",
                "SHOT_HP_1", "SHOT_DOWN_1", "SHOT_SPEED_2", "SHOT_DAMAGE_2", "SHOT_HP_2", "SHOT_DOWN_2", "DROP",
                "SUPER_ARMOR", "TINT"]
RAID_TINTS = ["D2A0FF", "FFA0A0", "A0FFC8", "FFD278", "A0D2FF", "E6E6E6"]


# The first boss's HP and shield: the first adventure (it opens before the
# raid) is won by a player who fires the starter pistol alone; the raid's
# first boss a third more.
BOSS_BASE = {True: (2200, 800), False: (2900, 1100)}


def raid_boss(b, adventure):
    # Each boss a fifth again the one before; the stage level does the rest.
    scale = 1.2 ** (b - 1)
    hp, shield = BOSS_BASE[adventure]
    return dict(
        LOOK="z44" if adventure else "z33", BODY_W=3.2, BODY_H=3.8, HP=int(round(hp * scale, -2)),
        SHIELD=int(round(shield * scale, -2)),
        WAIT_0=3.0, WAIT_1=8.0, WAIT_2=8.0, AS_1=1.5, AS_2=2.0, AS_MELEE=1.2, MOVE_SPEED=0.6,
        # The melee line puts the boss's front just right of the wall.
        ATTACK_RANGE=0.3, MELEE_DAMAGE=3 + b, SHOT_SPEED_1=3.0, SHOT_DAMAGE_1=1 + b // 2, SHOT_HP_1=1,
        SHOT_DOWN_1=0, SHOT_SPEED_2=2.4, SHOT_DAMAGE_2=2 + b // 2, SHOT_HP_2=2, SHOT_DOWN_2=1,
        DROP=0 if adventure else 1, SUPER_ARMOR=0, TINT=RAID_TINTS[(b - 1) % len(RAID_TINTS)])


RAID_TEMPLATES = {b: raid_boss(b, False) for b in range(1, RAID_BOSSES + 1)}
ADVENTURE_TEMPLATES = {b: raid_boss(b, True) for b in range(1, ADVENTURE_BOSSES + 1)}

STAGES_BR = {}
for s, (boss, lv) in boss_ladder(RAID_TEMPLATES, MAX_STAGE[1]).items():
    star = 2 + (s - 1) // 5
    STAGES_BR[s] = dict(
        STAGE_NAME="Boss Raid %d" % s, STAGE_LV=lv, STAGE_BOSS_INDEX=boss,
        STAGE_BG_MAP=11 + (s - 1) // 4, STAGE_OBSTACLE=1 + (s - 1) % OBSTACLES, STAGE_BGM=2,
        STAGE_MAT_INDEX=26 + (s - 1) // 5, STAGE_MAT_PERSENT=5000,
        STAGE_WEAPON_INDEX=WEAPON_GROUP_START[star] + (s - 1) % 5, STAGE_WEAPON_PERSENT=1000,
        STAGE_GET_ALIEN=3 + s, STAGE_ETC_INDEX=0, STAGE_ETC_PERSENT=0)

STAGES_M4 = {}
for s, (boss, lv) in boss_ladder(ADVENTURE_TEMPLATES, MAX_STAGE[4]).items():
    STAGES_M4[s] = dict(
        # The first adventure is won at the level it opens, with the gear of
        # then (measured by the scripted player); later ones climb as the
        # raid's do.
        STAGE_NAME="Adventure %d" % s, STAGE_LV=lv,
        STAGE_BOSS_INDEX=boss, STAGE_BG_MAP=16 + (s - 1) // 2,
        STAGE_OBSTACLE=1 + (s - 1) % OBSTACLES, STAGE_BGM=3, STAGE_MAT_INDEX=0,
        STAGE_MAT_PERSENT=0, STAGE_WEAPON_INDEX=0, STAGE_WEAPON_PERSENT=0, STAGE_GET_ALIEN=0,
        STAGE_ETC_INDEX=0, STAGE_ETC_PERSENT=0)

# The event's targets: eggs (KIND 0) for event stage 1, orbs (KIND 1) for
# stage 2. NUMBER is the target's place in its kind's list, STAGE the event
# stage it opens (0: none), NEXT the number of its successor in the same
# list; the last of each chain follows itself. Eggs pour out upgrade stones I,
# orbs star fragments, each drop at 50 %. Each target has half as much again
# as the one before, so a stronger player breaks more of them before the
# clock runs out (the event's score).
EVENT_COLUMNS = ["KIND", "NUMBER", "STAGE", "HP", "TERM_DROP", "MAT_INDEX", "STONE_PERSENT", "NEXT",
                 "SUPER_ARMOR", "LOOK", "TINT"]
# A drop pays 2 x the rule book's gold of TERM_DROP HP and a target makes 30
# drops of its own (crack, break, death) besides one per TERM_DROP of damage:
# a term of a fortieth of the HP keeps a battle's gold near ten minutes of
# the lobby's when the event opens, and rising with the targets broken. The
# stone chance halves as the drops double.
EVENT_DROP_TERM, EVENT_STONE_PERSENT = 125, 2500
EVENT_TARGETS = {}
for kind, (mat, look, tint) in enumerate([(25, "egg", "F0E6C8"), (40, "orb", "96C8FF")]):
    for n in range(1, 5):
        EVENT_TARGETS[10 * kind + n] = dict(
            KIND=kind, NUMBER=n, STAGE=kind + 1 if n == 1 else 0, HP=5000 * 3 ** (n - 1) // 2 ** (n - 1),
            TERM_DROP=EVENT_DROP_TERM * 3 ** (n - 1) // 2 ** (n - 1), MAT_INDEX=mat, STONE_PERSENT=EVENT_STONE_PERSENT, NEXT=min(n + 1, 4), SUPER_ARMOR=0,
            LOOK=look, TINT=tint)

# Maps 1..25: hunting 1..10, raid 11..15, adventure 16..21, 22 and 23 spare,
# 24 and 25 the event stages (base defence shows map 1).
MAP_THEMES = [("Ruined Street", "5A6478", "4A4238"), ("Overgrown Park", "4E7A5A", "3C5A30"),
              ("Dust Highway", "B49664", "8C6E46"), ("Frozen Harbour", "96B4C8", "C8D2DC"),
              ("Ash Fields", "645A5A", "463C3C")]
BATTLE_MAPS = {}
for m in range(1, 26):
    name, sky, ground = MAP_THEMES[(m - 1) % len(MAP_THEMES)]
    BATTLE_MAPS[m] = dict(NAME="%s %d" % (name, m), SKY=sky, GROUND=ground)

# Obstacle sets 1..4: up to three pieces each, right of the wall on the lane's
# edges (a piece at 0 0 is no piece).
BATTLE_OBSTACLES = {
    1: dict(LOOK="bg_sandbag", X1=-0.6, Y1=-2.7, X2=1.2, Y2=0.1, X3=0.0, Y3=0.0),
    2: dict(LOOK="bg_barrel", X1=-0.2, Y1=0.2, X2=1.6, Y2=-2.8, X3=2.8, Y3=0.0),
    3: dict(LOOK="bg_wreck", X1=0.6, Y1=-2.9, X2=0.0, Y2=0.0, X3=0.0, Y3=0.0),
    4: dict(LOOK="bg_barricade", X1=-0.8, Y1=0.2, X2=0.8, Y2=-2.7, X3=2.4, Y3=0.1),
}

# ---------------------------------------------------------------------------
# Materials 0..99
# ---------------------------------------------------------------------------

LURE, HUNT, DEFENCE, RAID, EVENT, BREAK, SHOP, EVENT_CRAFT = 1, 2, 3, 4, 5, 6, 7, 8


def material(m):
    """(ten-language name, star, four drop places)."""
    if m in MATERIAL_WORDS and not 25 <= m <= 34:
        name = T(MATERIAL_WORDS[m])
    elif 25 <= m <= 29:
        name = fmt(STONE_PAT, ROMAN[m - 25])
    elif 30 <= m <= 34:
        name = fmt(BLUEPRINT_PAT, ROMAN[m - 30])
    elif 44 <= m <= 52:
        name = fmt(SHARD_PAT, GEMS[m - 44])
    else:  # 65..97: trophies of the zombie kinds
        k = m - 65
        name = fmt(TROPHY_PARTS[k // 11], ZOMBIE_KINDS[k % 11])
    if m <= 4:
        star, drops = 1, (LURE, HUNT, DEFENCE, 0)
    elif m <= 9:
        star, drops = 2, (LURE, 0, 0, 0)
    elif m <= 19:
        star, drops = 3, (LURE, 0, 0, 0)
    elif m <= 24:
        star, drops = 5, (0, 0, 0, 0)
    elif m <= 29:
        star = m - 24
        drops = {25: (LURE, BREAK, SHOP, EVENT), 26: (LURE, BREAK, RAID, SHOP),
                 27: (LURE, BREAK, SHOP, EVENT), 28: (LURE, BREAK, SHOP, EVENT),
                 29: (LURE, BREAK, SHOP, 0)}[m]
    elif m <= 34:
        star, drops = m - 29, (HUNT, SHOP, 0, 0)
    elif m == 35:
        star, drops = 3, (DEFENCE, 0, 0, 0)
    elif m <= 38:
        star, drops = m - 34, (0, 0, 0, 0)
    elif m == 39:
        star, drops = 4, (RAID, 0, 0, 0)
    elif m <= 43:
        star, drops = 3 + (m - 40) // 2, (EVENT, 0, 0, 0)
    elif m <= 52:
        star, drops = 2 + (m - 44) // 3, (0, 0, 0, 0)
    elif m <= 64:
        star, drops = 4, (EVENT_CRAFT, SHOP, 0, 0)
    elif m <= 97:
        star, drops = 2 + (m - 65) // 11, (0, 0, 0, 0)
    else:
        star, drops = (3 if m == 98 else 5), (0, 0, 0, 0)
    return name, star, drops


MATERIALS = {}
for m in range(100):
    name, star, drops = material(m)
    nid = name_id("material", m, name)
    MATERIALS[m] = dict(S_NAME_STRING=name[0], S_NAME=nid, S_STAR=star, S_DROP_1=drops[0],
                        S_DROP_2=drops[1], S_DROP_3=drops[2], S_DROP_4=drops[3])

# ---------------------------------------------------------------------------
# Skins 1..29 (1 the hero's, 2 and 3 the mercenaries'; 24..29 granted by passes)
# ---------------------------------------------------------------------------

MAX_SKIN, SKIN_ROWS = 23, 29
SKIN_STAR = {**{s: 1 for s in range(1, 8)}, **{s: 2 for s in range(8, 14)},
             **{s: 3 for s in range(14, 19)}, 19: 4, 20: 4, 21: 4, 22: 5, 23: 6,
             24: 2, 25: 3, 26: 4, 27: 5, 28: 4, 29: 5}
SKIN_SP_KINDS = [1, 6, 7, 8, 9, 14, 16, 17]
SKINS = {}
for s in range(1, SKIN_ROWS + 1):
    st = SKIN_STAR[s]
    nid = name_id("skin", s, SKIN_NAMES[s - 1])
    SKINS[s] = dict(
        S_NAME_STRING=NAMES[nid][0], S_NAME=nid, S_STAR=st,
        S_ATTACK_SPEED=[0, 2, 5, 10, 15, 25, 35, 50][st] + (s % 3) - (1 if s == 1 else 0) * 2,
        S_BULLET=[0, 0, 0, 1, 2, 3, 5, 8][st], S_RELOAD=[0, 0, 5, 10, 15, 20, 25, 30][st],
        S_DROPITEM=2 * st, S_DROPGOLD=3 * st, S_GETEXP=2 * st,
        S_SP_INDEX=SKIN_SP_KINDS[s % len(SKIN_SP_KINDS)], S_SP_VALUE=2 * st,
        S_PASSIVE_DAM=[0, 10, 20, 35, 50, 80, 120, 200][st])
SKINS[1]["S_ATTACK_SPEED"] = 0

SKIN_SETS = [[1, 2, 3], [4, 5, 6], [7, 8, 9], [10, 11, 12], [13, 14, 15], [16, 17, 18],
             [19, 20, 21], [1, 4, 7, 10], [2, 5, 8, 11], [3, 6, 9, 12], [14, 16, 18, 20],
             [15, 17, 19, 21], [8, 9, 10, 11, 12, 13], [19, 20, 21, 22], [14, 15, 16, 17, 22, 23]]
SET_BONUS = [(1, 3), (14, 5), (17, 5), (16, 5), (2, 50), (6, 2), (7, 10), (1, 5), (4, 5),
             (5, 5), (9, 5), (8, 3), (15, 5), (23, 200), (1, 15)]

# ---------------------------------------------------------------------------
# Collections and proficiency
# ---------------------------------------------------------------------------

STAT_VALUE = {1: 2, 2: 20, 3: 1, 4: 2, 5: 2, 6: 1, 7: 5, 8: 1, 9: 2, 10: 1, 11: 1, 12: 1,
              13: 2, 14: 3, 15: 2, 16: 2, 17: 3, 18: 1, 23: 30}
COLLECTION_KINDS = [1, 2, 14, 16, 17, 6, 7, 9, 3, 4, 5, 8, 13, 15, 23, 10, 11, 12, 18]


def collection_stat(k, shift):
    kind = COLLECTION_KINDS[(k - 1 + shift) % len(COLLECTION_KINDS)]
    return kind, STAT_VALUE[kind] * (1 + (k - 1) // 10)


COLLECTION_ROWS = 30
MON_COLLECT, MAT_COLLECT, WP_COLLECT, SKINP_COLLECT = {}, {}, {}, {}
for k in range(1, COLLECTION_ROWS + 1):
    z = k
    kind, val = collection_stat(k, 0)
    nid = name_id("mon_collect", k, fmt(COLLECTION_PATS["mon"], NAMES[ZOMBIES[z]["Name_Int"]]))
    MON_COLLECT[k] = dict(S_SCO_NAME_STRING=NAMES[nid][0], S_SCO_NAME_INT=nid, S_SCO_RARE=zombie_rare(z),
                          S_SCO_MON_INDEX=z, S_SCO_MON_NUM=20 * k, S_SCO_MAT_INDEX=(k - 1) % 10,
                          S_SCO_MAT_NUM=5 + k // 3, S_SCO_SP_INDEX=kind, S_SCO_SP_VALUE=val, S_SCO_ETC="-")

    mats = [(k - 1) % 20, k % 20, (k + 1) % 20, 25 + (k - 1) // 6, 35 if k % 2 else 39]
    scale = 1 + (k - 1) // 10
    counts = [10 * scale, 10 * scale, 10 * scale, 3 * scale, 20 * scale]
    # Material number 0 marks an empty slot on these rows: it costs nothing.
    counts = [0 if m == 0 else c for m, c in zip(mats, counts)]
    kind, val = collection_stat(k, 3)
    nid = name_id("mat_collect", k, fmt(COLLECTION_PATS["mat"], NAMES[MATERIALS[mats[0]]["S_NAME"]]))
    row = dict(S_SCO_NAME_STRING=NAMES[nid][0], S_SCO_NAME_INT=nid, S_SCO_RARE=1 + (k - 1) // 5)
    for j in range(5):
        row["S_SCO_M%d_INDEX" % (j + 1)] = mats[j]
    for j in range(5):
        row["S_SCO_M%d_NUM" % (j + 1)] = counts[j]
    row.update(S_SCO_SP_INDEX=kind, S_SCO_SP_VALUE=val, S_SCO_ETC="-")
    MAT_COLLECT[k] = row

    w = k
    wst = weapon_star(w)
    kind, val = collection_stat(k, 6)
    nid = name_id("wp_collect", k, fmt(COLLECTION_PATS["wp"], NAMES[WEAPONS[w]["W_NAME"]]))
    WP_COLLECT[k] = dict(S_SCO_NAME_STRING=NAMES[nid][0], S_SCO_NAME_INT=nid, S_SCO_RARE=wst,
                         S_SCO_MON_INDEX=w, S_SCO_MON_NUM=2 + k // 10,
                         S_SCO_MAT_INDEX=25 if wst == 1 else 24 + min(5, wst), S_SCO_MAT_NUM=2 * wst,
                         S_SCO_SP_INDEX=kind, S_SCO_SP_VALUE=val, S_SCO_ETC="-")

    sk = (k - 1) % MAX_SKIN + 1
    sst = SKIN_STAR[sk]
    kind, val = collection_stat(k, 9)
    nid = name_id("skinp_collect", k, fmt(COLLECTION_PATS["skinp"], NAMES[SKINS[sk]["S_NAME"]]))
    SKINP_COLLECT[k] = dict(S_SCO_NAME_STRING=NAMES[nid][0], S_SCO_NAME_INT=nid, S_SCO_RARE=sst,
                            S_SCO_MON_INDEX=sk, S_SCO_MON_NUM=1 + (k - 1) // MAX_SKIN * 2,
                            S_SCO_MAT_INDEX=25 + min(4, sst - 1), S_SCO_MAT_NUM=2 * sst,
                            S_SCO_SP_INDEX=kind, S_SCO_SP_VALUE=val, S_SCO_ETC="-")

SKIN_COLLECT = {}
for k, skins in enumerate(SKIN_SETS, start=1):
    places = skins + [0] * (6 - len(skins))
    nid = name_id("skin_set", k, fmt(COLLECTION_PATS["set"], NAMES[SKINS[skins[0]]["S_NAME"]]))
    row = dict(S_SCO_NAME_STRING=NAMES[nid][0], S_SCO_NAME_INT=nid)
    for j in range(6):
        row["S_SCO_S%d" % (j + 1)] = places[j]
    row.update(S_SCO_SP_INDEX=SET_BONUS[k - 1][0], S_SCO_SP_VALUE=SET_BONUS[k - 1][1], S_SCO_ETC="-")
    SKIN_COLLECT[k] = row


def pro_row(kind, n, name, rare, exp_base, mat, mat_num, sp, val):
    nid = name_id(kind, n, fmt(COLLECTION_PATS["pro"], name))
    return dict(S_SCO_NAME_STRING=NAMES[nid][0], S_SCO_NAME_INT=nid, S_SCO_RARE=rare,
                S_SCO_MON_INDEX=n, S_SCO_MON_NUM=exp_base, S_SCO_MAT_INDEX=mat, S_SCO_MAT_NUM=mat_num,
                S_SCO_SP_INDEX=sp, S_SCO_SP_VALUE=val, S_SCO_ETC="-")


WP_PRO = {i: pro_row("wp_pro", i, NAMES[WEAPONS[i]["W_NAME"]], weapon_star(i), 200,
                     25 if weapon_star(i) == 1 else 24 + min(5, weapon_star(i)), 2 * weapon_star(i),
                     1, weapon_star(i)) for i in range(1, 51)}
SKIN_PRO = {s: pro_row("skin_pro", s, NAMES[SKINS[s]["S_NAME"]], SKIN_STAR[s], 1,
                       25 + min(4, SKIN_STAR[s] - 1), SKIN_STAR[s], [1, 14, 17][s % 3], SKIN_STAR[s])
            for s in range(1, MAX_SKIN + 1)}
ZOMBIE_PRO = {z: pro_row("zombie_pro", z, NAMES[ZOMBIES[z]["Name_Int"]], zombie_rare(z), 30,
                         (z - 1) % 10, 5, [1, 14, 16, 17][z % 4], 1 + zombie_rare(z) // 2)
              for z in range(1, MAX_ZOMBIE + 1)}

# ---------------------------------------------------------------------------
# Drones 1..13, bases 1..8, kind-18 relics 1..31, adventurer ranks 1..11
# ---------------------------------------------------------------------------

DRONE_DATA = [  # role (Drone_Sp_Index), mark, buy price, currency (0 gold, 1 gems), upgrade price, upgrade material, value, max level, passive
    (1, "", 5000, 0, 2, 25, 10, 30, 0), (2, "", 20000, 0, 2, 25, 10, 30, 1),
    (3, "", 50000, 0, 2, 26, 10, 30, 1), (4, "", 300, 1, 2, 26, 3, 20, 1),
    (5, "", 200000, 0, 2, 27, 20, 30, 0), (6, "", 500, 1, 2, 27, 3, 20, 0),
    (7, "", 1000000, 0, 2, 28, 3, 20, 1), (8, "", 800, 1, 2, 28, 10, 20, 1),
    (1, " Mk II", 5000000, 0, 3, 28, 25, 40, 0), (2, " Mk II", 1500, 1, 3, 29, 25, 40, 1),
    (5, " Mk II", 20000000, 0, 3, 29, 50, 40, 0), (1, " Mk III", 3000, 1, 4, 29, 40, 50, 0),
    (2, " Mk III", 3000, 1, 4, 29, 40, 50, 1)]
DRONES = {}
for d, (role, mark, price, cur, up, mat, val, maxlv, passive) in enumerate(DRONE_DATA, start=1):
    nid = name_id("drone", d, [t + mark for t in T(DRONE_ROLES[role])])
    DRONES[d] = dict(DR_NAME=NAMES[nid][0], DR_NAME_INT=nid, DR_BUY_PRICE=price, DR_BUY_TYPE=cur,
                     DR_UPGRADE_PRICE=up, DR_UPGRADE_TYPE=mat, DR_SP_INDEX=role, DR_SP_VALUE=val,
                     MAX_LV=maxlv, BOOL_PASSIVE_SP=passive,
                     DR_SHOT_DAMAGE_PERSENT=float(100 + 25 * (d - 1)), DR_SHOT_NUMB=10 + d // 2,
                     DR_SHOT_COLDTIME=round(8.0 - 0.25 * (d - 1), 2))

BASE_DATA = [  # ability (0 none, 1 gold, 2 chest, 3 item drop, 4 experience), value, unlock mode, stage, currency, price
    (0, 0, 0, 0, 0, 0), (1, 10, 0, 3, 0, 20000), (4, 10, 0, 6, 0, 100000), (3, 15, 1, 3, 0, 500000),
    (1, 25, 0, 12, 1, 500), (2, 30, 1, 8, 0, 5000000), (4, 30, 0, 20, 1, 1500), (1, 50, 1, 15, 1, 3000)]
ABILITY_EN = ["None", "Gold Gain", "Chest Drop", "Item Drop", "Experience"]
BASES = {}
for b, (ab, val, ui, uv, bi, bv) in enumerate(BASE_DATA, start=1):
    nid = name_id("base", b, BASE_NAMES[b - 1])
    BASES[b] = dict(S_BASE_NAME=NAMES[nid][0], INT_BASE_NAME=nid,
                    S_BASE_ABILITY=ABILITY_EN[ab] + ("" if ab == 0 else " +%d%%" % val),
                    BASE_ABILITY_INDEX=ab, BASE_ABILITY_VALUE=val, BASE_UNLOCK_INDEX=ui,
                    BASE_UNLOCK_VALUE=uv, BASE_BUY_INDEX=bi, BASE_BUY_VALUE=bv)

TB_ROWS = 31
TBS = {}
for k in range(1, TB_ROWS + 1):
    nid = name_id("tb", k, fmt(RELIC_PAT, k))
    rare = min(6, 1 + (k - 1) // 5)
    TBS[k] = dict(ITEM_NAME=NAMES[nid][0], ITEM_NAME_INT=nid, ITEM_RARE=rare, ITME_DAM_UP=2 * k,
                  ITME_ATK=5 * k, ITME_DEF=k, ITME_HP=10 * k, ITME_HP_UP=k)

ADV_GRADE_IDS = [1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 424, 710, 709]
ADVS = {}
for r in range(1, 12):
    grade = next(t for (tb, i, _, t, _) in FIXED if tb == "lang" and i == ADV_GRADE_IDS[r - 1])
    nid = name_id("adv", r, fmt(ADV_RANK_PAT, grade))
    ADVS[r] = dict(EQ_NAME=NAMES[nid][0], EQ_NAME_INT=nid, EQ_RARE=min(7, 1 + (r - 1) * 7 // 11),
                   EQ_DAM_UP=5 * r, EQ_DIV_DAM_UP=20 * r, EQ_BULLET_UP=r // 3, EQ_ETC="-")

# ---------------------------------------------------------------------------
# Guide quests 1..99: (type, sub-type, goal, reward type 1 gold or 2 gems, amount)
# ---------------------------------------------------------------------------

ABILITY_NAME = {k: next(t for (tb, i, _, t, _) in FIXED if tb == "info" and i == k + 1) for k in range(4)}


def guide_quests():
    out = []
    r = 0
    while len(out) < 99:
        gold = 200 * (r + 1) ** 3
        gems = 10 + 5 * r
        round_ = [
            (1, 0, 10 * (r + 1) ** 2, 1, gold),          # kills
            (6, 0, 2 + 4 * r, 1, gold),                  # player level
            (7, r % 4, min(30, 1 + 3 * r), 2, gems),     # one of the first four abilities
            (1, 0, 20 * (r + 1) ** 2, 1, gold),
            (4, 0, 1 + r // 2, 2, gems),                 # rewarded videos
        ]
        if r >= 2:  # the battle modes open after the first levels
            round_ += [
                (5, 0, min(MAX_STAGE[0], 1 + 3 * (r - 2)), 2, gems * 2),   # hunting stage
                (2, 0, 3 + 2 * r, 2, gems),                                 # boss kills
                (3, 0, 1 + r, 2, gems),                                     # skin draws
                (5, 1, min(MAX_STAGE[1], 1 + 2 * (r - 2)), 2, gems * 2),   # boss-raid stage
            ]
        else:
            round_ += [(6, 0, 4 + 4 * r, 1, gold), (1, 0, 30 * (r + 1) ** 2, 1, gold)]
        out.extend(round_)
        r += 1
    return out[:99]


def quest_text(qtype, sub, goal):
    if qtype == 1: return fmt(QUEST_PATS["kill"], goal)
    if qtype == 2: return fmt(QUEST_PATS["boss"], goal)
    if qtype == 3: return fmt(QUEST_PATS["draw"], goal)
    if qtype == 4: return fmt(QUEST_PATS["video"], goal)
    if qtype == 5: return fmt(QUEST_PATS["hunt" if sub == 0 else "raid"], goal)
    if qtype == 6: return fmt(QUEST_PATS["level"], goal)
    return fmt(QUEST_PATS["ability"], ABILITY_NAME[sub], goal)


FASTQUESTS = {}
for q, (qt, sub, goal, rt, amount) in enumerate(guide_quests(), start=1):
    nid = name_id("fastquest", q, quest_text(qt, sub, goal))
    FASTQUESTS[q] = dict(Q_NAME_STRING=NAMES[nid][0], Q_NAME=nid, Q_QUEST_TYPE_1=qt, Q_QUEST_TYPE_2=sub,
                         Q_QUEST_VALUE=goal, Q_REWARD_TYPE_1=rt, Q_REWARD_TYPE_2=0 if rt == 1 else 1,
                         Q_REWARD_VALUE=amount, Q_ETC="-")

MAX_STAGE[2] = 30  # base defence has no stage table; its waves are counted to 30

# ---------------------------------------------------------------------------
# Column layouts (the order of the record fields) and output files
# ---------------------------------------------------------------------------

ZOMBIE_COMMON = ["ITEM_DAMAGE", "ITEM_ATSPEED", "ITEM_MOVESPEED", "ITEM_HP", "ITEM_BUY_PRICE",
                 "ITEM_UPGRADE_PRICE", "ITEM_DROP_GOLD", "ITEM_UNLOCK_NEED_NUMB", "ITEM_UNLOCK_NEED_LV",
                 "ITEM_DROP_ITEM_1", "ITEM_DROP_PERSENT_1", "ITEM_DROP_ITEM_2", "ITEM_DROP_PERSENT_2"]
WEAPON_COMMON = ["W_NAME", "W_STAR", "W_TYPE", "W_DAMAGE", "W_BULLET", "W_AT_SPEED", "W_RELOADTIME",
                 "W_PASS_PERSENT", "W_HEAD_PERSENT", "W_HEAD_DAMAGE", "W_DOUBLE_PERSENT",
                 "W_BULLET_INDEX", "W_GUNFIRE_INDEX", "W_M1_INDEX", "W_M2_INDEX", "W_M3_INDEX",
                 "W_M1_NUMB", "W_M2_NUMB", "W_M3_NUMB", "W_CRAFT_PRICE"]
COLLECT = ["S_SCO_NAME_STRING", "S_SCO_NAME_INT", "S_SCO_RARE", "S_SCO_MON_INDEX", "S_SCO_MON_NUM",
           "S_SCO_MAT_INDEX", "S_SCO_MAT_NUM", "S_SCO_SP_INDEX", "S_SCO_SP_VALUE", "S_SCO_ETC"]
STAGE_BR = ["STAGE_NAME", "STAGE_LV", "STAGE_BOSS_INDEX", "STAGE_BG_MAP", "STAGE_OBSTACLE", "STAGE_BGM",
            "STAGE_MAT_INDEX", "STAGE_MAT_PERSENT", "STAGE_WEAPON_INDEX", "STAGE_WEAPON_PERSENT",
            "STAGE_GET_ALIEN", "STAGE_ETC_INDEX", "STAGE_ETC_PERSENT"]
ENEMY_COLUMNS = ["LOOK", "BODY_W", "BODY_H", "ATTACK_RANGE", "DAMAGE", "RANGED", "SHOT_SPEED", "SUPER_ARMOR", "TINT"]
LANG_COLUMNS = ["EN", "KO", "JP", "CN", "CN2", "FR", "SP", "GE", "PO", "RU"]

# float columns (written with a point); every other non-text column is an int
FLOATS = {"ITEM_ATSPEED", "ITEM_MOVESPEED", "W_AT_SPEED", "W_RELOADTIME", "W_BULLET_X_POS",
          "DR_SHOT_DAMAGE_PERSENT", "DR_SHOT_COLDTIME", "STAGE_TERM", "BODY_W", "BODY_H", "ATTACK_RANGE",
          "SHOT_SPEED", "X1", "Y1", "X2", "Y2", "X3", "Y3", "WAIT_0", "WAIT_1", "WAIT_2", "AS_1", "AS_2",
          "AS_MELEE", "MOVE_SPEED", "SHOT_SPEED_1", "SHOT_SPEED_2"}

TABLES = [  # (file, columns, rows)
    ("Zombie.csv", ["ITEM_NAME", "Name_Int", "ITEM_UNLOCK"] + ZOMBIE_COMMON + ["ZOMBIE_RARE"], ZOMBIES),
    ("Zombie_Boss.csv", ["ITEM_NAME", "ITEM_UNLOCK"] + ZOMBIE_COMMON, BOSSES),
    ("Weapons.csv", WEAPON_COMMON + ["W_BULLET_X_POS", "W_BULLET_EMPTY_INDEX"], WEAPONS),
    ("Robot.csv", WEAPON_COMMON + ["W_GUNFIRE_HEAD_INDEX", "W_BULLET_EMPTY_INDEX", "NEED_UPGRADE_MAT_INDEX"], ROBOTS),
    ("Skin.csv", ["S_NAME_STRING", "S_NAME", "S_STAR", "S_ATTACK_SPEED", "S_BULLET", "S_RELOAD", "S_DROPITEM",
                  "S_DROPGOLD", "S_GETEXP", "S_SP_INDEX", "S_SP_VALUE", "S_PASSIVE_DAM"], SKINS),
    ("Skin_Collect.csv", ["S_SCO_NAME_STRING", "S_SCO_NAME_INT"] + ["S_SCO_S%d" % i for i in range(1, 7)]
     + ["S_SCO_SP_INDEX", "S_SCO_SP_VALUE", "S_SCO_ETC"], SKIN_COLLECT),
    ("Material.csv", ["S_NAME_STRING", "S_NAME", "S_STAR", "S_DROP_1", "S_DROP_2", "S_DROP_3", "S_DROP_4"], MATERIALS),
    ("Drone.csv", ["DR_NAME", "DR_NAME_INT", "DR_BUY_PRICE", "DR_BUY_TYPE", "DR_UPGRADE_PRICE", "DR_UPGRADE_TYPE",
                   "DR_SP_INDEX", "DR_SP_VALUE", "MAX_LV", "BOOL_PASSIVE_SP", "DR_SHOT_DAMAGE_PERSENT",
                   "DR_SHOT_NUMB", "DR_SHOT_COLDTIME"], DRONES),
    ("Base.csv", ["S_BASE_NAME", "INT_BASE_NAME", "S_BASE_ABILITY", "BASE_ABILITY_INDEX", "BASE_ABILITY_VALUE",
                  "BASE_UNLOCK_INDEX", "BASE_UNLOCK_VALUE", "BASE_BUY_INDEX", "BASE_BUY_VALUE"], BASES),
    ("Stage_M0.csv", ["STAGE_NAME", "STAGE_LV", "STAGE_B1_INDEX", "STAGE_B2_INDEX", "STAGE_B3_INDEX",
                      "STAGE_B1_NUM", "STAGE_B2_NUM", "STAGE_B3_NUM", "STAGE_M1_INDEX", "STAGE_M1_SP_INDEX",
                      "STAGE_M2_INDEX", "STAGE_M2_SP_INDEX", "STAGE_M3_INDEX", "STAGE_M3_SP_INDEX",
                      "STAGE_M1_NUM", "STAGE_M1_SP_PERSENT", "STAGE_M2_NUM", "STAGE_M2_SP_PERSENT",
                      "STAGE_M3_NUM", "STAGE_M3_SP_PERSENT", "STAGE_TERM", "STAGE_BG_MAP", "STAGE_OBSTACLE",
                      "STAGE_BGM", "STAGE_ITEM_INDEX", "STAGE_ITEM_PERSENT", "STAGE_GET_GOLD", "STAGE_GET_EXP",
                      "STAGE_SP_INDEX", "STAGE_SP_PERSENT"], STAGES),
    ("Stage_M1_BOSSRAID.csv", STAGE_BR, STAGES_BR),
    ("Stage_M4.csv", STAGE_BR, STAGES_M4),
    ("18_tb.csv", ["ITEM_NAME", "ITEM_NAME_INT", "ITEM_RARE", "ITME_DAM_UP", "ITME_ATK", "ITME_DEF", "ITME_HP",
                   "ITME_HP_UP"], TBS),
    ("19_adv.csv", ["EQ_NAME", "EQ_NAME_INT", "EQ_RARE", "EQ_DAM_UP", "EQ_DIV_DAM_UP", "EQ_BULLET_UP", "EQ_ETC"], ADVS),
    ("Fastquest.csv", ["Q_NAME_STRING", "Q_NAME", "Q_QUEST_TYPE_1", "Q_QUEST_TYPE_2", "Q_QUEST_VALUE",
                       "Q_REWARD_TYPE_1", "Q_REWARD_TYPE_2", "Q_REWARD_VALUE", "Q_ETC"], FASTQUESTS),
    ("Mon_Collect.csv", COLLECT, MON_COLLECT),
    ("Mat_Collect.csv", ["S_SCO_NAME_STRING", "S_SCO_NAME_INT", "S_SCO_RARE"]
     + ["S_SCO_M%d_INDEX" % i for i in range(1, 6)] + ["S_SCO_M%d_NUM" % i for i in range(1, 6)]
     + ["S_SCO_SP_INDEX", "S_SCO_SP_VALUE", "S_SCO_ETC"], MAT_COLLECT),
    ("Wp_Collect.csv", COLLECT, WP_COLLECT),
    ("Skin_Piece_Collect.csv", COLLECT, SKINP_COLLECT),
    ("wp_pro.csv", COLLECT, WP_PRO),
    ("skin_pro.csv", COLLECT, SKIN_PRO),
    ("zombie_pro.csv", COLLECT, ZOMBIE_PRO),
    # The battle scene's own tables (modes/Battle_Content).
    ("Enemy_Template.csv", ENEMY_COLUMNS, ENEMY_TEMPLATES),
    ("Enemy_Template_Boss.csv", ENEMY_COLUMNS, BOSS_TEMPLATES),
    ("Battle_Map.csv", ["NAME", "SKY", "GROUND"], BATTLE_MAPS),
    ("Battle_Obstacle.csv", ["LOOK", "X1", "Y1", "X2", "Y2", "X3", "Y3"], BATTLE_OBSTACLES),
    ("Enemy_Template_Raid.csv", RAID_COLUMNS, RAID_TEMPLATES),
    ("Enemy_Template_Adv.csv", RAID_COLUMNS, ADVENTURE_TEMPLATES),
    ("Enemy_Template_Event.csv", EVENT_COLUMNS, EVENT_TARGETS),
]
TEXT_COLUMNS = {"ITEM_NAME", "ITEM_UNLOCK", "S_NAME_STRING", "S_SCO_NAME_STRING", "S_SCO_ETC", "DR_NAME",
                "S_BASE_NAME", "S_BASE_ABILITY", "STAGE_NAME", "EQ_NAME", "EQ_ETC", "Q_NAME_STRING", "Q_ETC",
                "LOOK", "TINT", "NAME", "SKY", "GROUND"}


def cell(col, v):
    if col in TEXT_COLUMNS:
        s = str(v)
    elif col in FLOATS:
        s = repr(float(v))
    else:
        if not isinstance(v, int) or not -2 ** 31 <= v <= INT_MAX:
            raise ValueError("%s: %r is not a 32-bit integer" % (col, v))
        s = str(v)
    check_text(col, s)
    return s


def check_text(where, s):
    if s == "" or "," in s or "\n" in s or "\r" in s:
        raise ValueError("%s: text %r is empty or holds a comma or line break" % (where, s))


def csv_text(columns, rows):
    lines = [",".join(["ID"] + columns)]
    for key in sorted(rows):
        row = rows[key]
        lines.append(",".join([str(key)] + [cell(c, row[c]) for c in columns]))
    return "\n".join(lines)  # no line break after the last row: the reader would take it as a row


def text_table(entries):
    lines = [",".join(["ID"] + LANG_COLUMNS)]
    for key in sorted(entries):
        texts = entries[key]
        for t in texts:
            check_text("text %d" % key, t)
        lines.append(",".join([str(key)] + texts))
    return "\n".join(lines)


def texts_by_table():
    out = {"lang": {}, "info": {}}
    for table, i, name, text, _ in FIXED:
        if i in out[table]:
            raise ValueError("%s id %d given twice" % (table, i))
        out[table][i] = text
    for i, text in NAMES.items():
        if i in out["info"]:
            raise ValueError("name id %d collides with a fixed info id" % i)
        out["info"][i] = text
    return out


def header_text():
    lines = [
        "#pragma once",
        "// Ids of the texts the game asks for by number, in the language table",
        "// (lang) and the information table (info). Written by tools/gen_content.py",
        "// together with the text tables, so the two cannot drift apart: change",
        "// the script, not this file. Item names are not listed here; each table",
        "// row carries its own name id.",
        "",
        "#include <array>",
        "",
        "namespace text_ids {",
        "",
        "enum class TextTable { Language, Info };",
        "",
        "struct TextRef {",
        "    TextTable table;",
        "    int id;",
        "    const char* name;",
        "};",
        "",
    ]
    for table, ns in (("lang", "lang"), ("info", "info")):
        lines.append("namespace %s {" % ns)
        last = None
        for tb, i, name, _, grp in FIXED:
            if tb != table:
                continue
            if grp != last:
                lines.append("")
                lines.append("// %s" % grp)
                last = grp
            lines.append("inline constexpr int %s = %d;%s" % (name, i, "  // " + NOTES[(tb, i)] if (tb, i) in NOTES else ""))
        lines.append("")
        lines.append("}  // namespace %s" % ns)
        lines.append("")
    lines.append("// Every id above, for checks that walk them all.")
    lines.append("inline constexpr std::array<TextRef, %d> ALL = {{" % len(FIXED))
    for tb, i, name, _, _ in FIXED:
        lines.append("    {TextTable::%s, %s::%s, \"%s::%s\"}," % ("Language" if tb == "lang" else "Info", tb, name, tb, name))
    lines.append("}};")
    lines.append("")
    lines.append("}  // namespace text_ids")
    return "\n".join(lines) + "\n"


def outputs():
    texts = texts_by_table()
    files = {os.path.join("content", "Language.csv"): text_table(texts["lang"]),
             os.path.join("content", "Language2.csv"): text_table(texts["info"])}
    for fname, columns, rows in TABLES:
        files[os.path.join("content", fname)] = csv_text(columns, rows)
    files[os.path.join("data", "text_ids.hpp")] = header_text()
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when the files on disk differ")
    args = ap.parse_args()
    files = outputs()
    stale = []
    for rel, text in sorted(files.items()):
        path = os.path.join(ROOT, rel)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text:
            stale.append(rel)
            if not args.check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8", newline="") as f:
                    f.write(text)
    if args.check and stale:
        print("out of date: " + ", ".join(stale), file=sys.stderr)
        return 1
    print("%d files, %d written" % (len(files), 0 if args.check else len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
