/*
 * Holds interface texts compiled into the program in seven languages and returns them in the
 * current one. LocalTexts::Language is the shared state: AutoDetectLanguage sets it from the
 * device, and Pick reads it on each call to choose one member of the Translations it is handed.
 * Set the language before fetching texts, since a fetched string is a copy and stays in the
 * language it was fetched in. A language without a row in kLanguages gets English. Placeholders
 * and marks inside a text come back untouched, for the caller to deal with.
 */
#include "content/texts/local_texts.h"

#include "engine/platform/system.h"
#include "engine/scene/scene.h"
#include "foundation/util/string_utils.h"

#include <algorithm>

namespace brumvale {
namespace {

// One text in all its languages. The order of the members matters: designated initializers must
// follow it, so a call that lists .de before .ru does not compile. A member left out of a call is
// an empty view and shows up as a blank text, not as an error. The views refer to string literals,
// which outlive the struct.
struct Translations {
    std::string_view en, ru, de, pt, tr, fr, es;
};

// Pairs a language code with the member that holds its text. English has no row because it is the
// fallback of both Pick and LanguageOfLocale. A new language needs a member in Translations, a row
// here and a text in each call of Pick; with the row alone, LanguageOfLocale would accept the
// language while its texts came out blank.
constexpr std::pair<std::string_view, std::string_view Translations::*> kLanguages[] = {
    {LocalTexts::Russian, &Translations::ru},  {LocalTexts::Deutsch, &Translations::de},
    {LocalTexts::Portugal, &Translations::pt}, {LocalTexts::Turkish, &Translations::tr},
    {LocalTexts::French, &Translations::fr},   {LocalTexts::Spanish, &Translations::es},
};

// Scans the table for the current code and reads the text through the member pointer. The result
// is a std::string of its own, so it depends neither on the temporary Translations nor on a later
// change of language. Its size counts bytes, not letters: in UTF-8 the Russian "из" has two
// letters and four bytes.
std::string Pick(const Translations& texts) {
    for (const auto& [code, text] : kLanguages) {
        // An exact comparison: a full locale such as "de_DE" stored in Language would match no
        // two-letter code and end in English. Pass it through LanguageOfLocale first.
        if (code == LocalTexts::Language) {
            return std::string(texts.*text);
        }
    }
    // Reached for English itself as well as for a code that the table lacks.
    return std::string(texts.en);
}

} // namespace

// Reduces a locale to one of the codes that Pick knows, or to English. The result is therefore fit
// to be stored in Language directly.
std::string LocalTexts::LanguageOfLocale(std::string_view locale) {
    // Cuts at the first separator, whichever it is: "de_DE.UTF-8" and "DE-at" both become "de".
    // Without a separator, find_first_of returns npos and substr keeps the whole locale. Lowering
    // the case is needed because the comparison below is exact.
    const std::string language = StringUtils::ToLower(locale.substr(0, locale.find_first_of("_-.@")));
    // "en" is not found here either, as the table leaves English out; it reaches the right answer
    // through the fallback, just as an untranslated "ja" ends in English.
    const bool translated =
        std::ranges::any_of(kLanguages, [&](const auto& each) { return each.first == language; });
    return translated ? language : English;
}

// Asks the device anew on each call and leaves Language alone, so it can be used to compare the
// device's language with the one in use.
std::string LocalTexts::GetAutoDetectLanguage() {
    return LanguageOfLocale(engine::Scene::Get<engine::Device>().language());
}

// Overwrites whatever language was set before, including one chosen by other means. Texts already
// on show keep their old wording until they are fetched again.
void LocalTexts::AutoDetectLanguage() {
    Language = GetAutoDetectLanguage();
}

// The length varies a good deal between languages: "Buy now" has 7 letters and blanks, "Acheter
// maintenant" has 18. Whatever displays it needs room for the longest.
std::string LocalTexts::BuyNow() {
    return Pick({.en = "Buy now",
                 .ru = "Купить",
                 .de = "Kaufe jetzt",
                 .pt = "compre",
                 .tr = "Şimdi satın al",
                 .fr = "Acheter maintenant",
                 .es = "Compra ahora"});
}

// The ending differs by language: an exclamation mark in English, a colon in Russian, nothing in
// the others. Adding punctuation after it would double the mark in the first two.
std::string LocalTexts::Offer() {
    return Pick({.en = "Limited Offer!",
                 .ru = "Только сейчас:",
                 .de = "Angebot",
                 .pt = "Oferta",
                 .tr = "Teklif",
                 .fr = "Offre",
                 .es = "Oferta"});
}

// The joining word between two values, as in "3 of 5"; Turkish uses a slash instead. No
// translation has blanks around it, so the caller supplies them.
std::string LocalTexts::OfString() {
    return Pick({.en = "of", .ru = "из", .de = "von", .pt = "de", .tr = "/", .fr = "sur", .es = "de"});
}

std::string LocalTexts::Login() {
    return Pick({.en = "Log in",
                 .ru = "Войти",
                 .de = "Anmelden",
                 .pt = "Acessar",
                 .tr = "Oturum aç",
                 .fr = "Connexion",
                 .es = "Iniciar sesión"});
}

// Only the label. It has neither a colon nor a placeholder, so the version itself has to be joined
// on by the caller.
std::string LocalTexts::VersionText() {
    return Pick({.en = "App version",
                 .ru = "Версия приложения",
                 .de = "Version der Anwendung",
                 .pt = "Versão da aplicação",
                 .tr = "Uygulamanın sürümü",
                 .fr = "Version de l'application",
                 .es = "Versión de la aplicación"});
}

// The Spanish text, at 28 characters, is nearly twice as long as the English one at 15, which
// matters for the width of whatever carries it.
std::string LocalTexts::GuestLogin() {
    return Pick({.en = "Log in as guest",
                 .ru = "Войти как гость",
                 .de = "Als Gast anmelden",
                 .pt = "Acessar como convidado",
                 .tr = "Misafir olarak oturum açın",
                 .fr = "Connexion invité",
                 .es = "Iniciar sesión como invitado"});
}

// Two sentences, the state and then the request, in one string without a line break. Facebook is
// named in all seven languages, so the text does not suit another kind of login.
std::string LocalTexts::LoginText() {
    return Pick({.en = "You are not logged into Facebook. Please log in to continue.",
                 .ru = "Вы не зашли в Facebook. Пожалуйста зайдите, чтобы продолжить.",
                 .de = "Du bist nicht bei Facebook angemeldet. Bitte melde dich an, um fortzufahren.",
                 .pt = "Você não está conectado ao Facebook. Por favor, faça o acesso para continuar.",
                 .tr = "Facebook hesabınıza giriş yapmadınız. Lütfen devam etmek için oturum açın.",
                 .fr = "Vous n'êtes pas connecté à Facebook. Veuillez-vous connecter pour continuer.",
                 .es = "No ha iniciado sesión en Facebook. Por favor, inicie sesión para continuar."});
}

std::string LocalTexts::CheckForUpdates() {
    return Pick({.en = "Check for updates",
                 .ru = "Проверка обновлений",
                 .de = "Nach Updates suchen",
                 .pt = "Verificar atualizações",
                 .tr = "Güncellemeleri kontrol et",
                 .fr = "Vérifier les mises à jour",
                 .es = "Buscar actualizaciones"});
}

// The caller replaces {0} with the size of the download. The unit is already in the text, so only
// the bare number of megabytes belongs there; a value formatted as "12 MB" would show the unit
// twice. Numbering starts at 0 here, while the marks in the built-in defaults start at 1. The line
// break sets the question apart from the statement, and a new translation needs both the mark and
// the break.
std::string LocalTexts::UpdateRequired() {
    return Pick({.en = "In order to have the latest game experience, you need to download additional {0} "
                       "megabytes of data.\nDo you wish to continue?",
                 .ru = "Чтобы получить доступ к самым новым функциям игры, вам нужно скачать {0}мб "
                       "дополнительного контента.\nВы согласны?",
                 .de = "Um das neueste Spielerlebnis zu haben, müssen Sie zusätzliche {0} MB Daten "
                       "herunterladen.\nMöchten Sie fortfahren?",
                 .pt = "Para ter a mais recente experiência de jogo, você precisa baixar mais {0} megabytes "
                       "de dados.\nVocê deseja continuar?",
                 .tr = "En son oyun deneyimine sahip olmak için, ek {0} megabayt veri indirmeniz "
                       "gerekir.\nDevam etmek istiyor musun",
                 .fr = "Pour bénéficier de la toute dernière expérience de jeu, vous devez télécharger {0} "
                       "mégaoctets de données supplémentaires.\nSouhaitez-vous continuer?",
                 .es = "Para tener la última experiencia de juego, necesitas descargar {0} megabytes de "
                       "datos adicionales.\n¿Desea continuar?"});
}

// Has no placeholder for progress, so a percentage has to be shown apart from it or appended.
std::string LocalTexts::Downloading() {
    return Pick({.en = "Downloading update",
                 .ru = "Скачивается обновление",
                 .de = "Update wird heruntergeladen",
                 .pt = "Baixando atualização",
                 .tr = "Güncelleme yükleniyor",
                 .fr = "Téléchargement de la mise-à-jour",
                 .es = "Descargando la actualización"});
}

std::string LocalTexts::ConnectionLost() {
    return Pick({.en = "Connection lost. Please reconnect and press OK",
                 .ru = "Соединение потеряно. Пожалуйста, переподключитесь и нажмите ОК",
                 .de = "Verbindung unterbrochen. Bitte verbinde dich erneut und wähle OK.",
                 .pt = "Conexão perdida. Por favor, conecte-se novamente e selecione OK.",
                 .tr = "İnternet bağlantısı yok. Lütfen yeniden bağlanmayı deneyin ve OK i tıklayın.",
                 .fr = "Connexion perdue. Veuillez-vous reconnecter et sélectionner OK",
                 .es = "Conexión perdida"});
}

// The three dots belong to the text in each language. Code that animates dots of its own has to
// take these off first.
std::string LocalTexts::Loading() {
    return Pick({.en = "Loading...",
                 .ru = "Загрузка...",
                 .de = "Wird geladen...",
                 .pt = "Carregando...",
                 .tr = "Yükleniyor...",
                 .fr = "Chargement...",
                 .es = "Cargando..."});
}

// A complete sentence with its full stop, unlike the short labels around it. ForcedUpdateText
// carries the longer explanation.
std::string LocalTexts::ForcedUpdateTitle() {
    return Pick({.en = "Changes have occurred on the server.",
                 .ru = "На сервере произошли изменения.",
                 .de = "Es sind Änderungen auf dem Server aufgetreten.",
                 .pt = "Ocorreram alterações no servidor.",
                 .tr = "Sunucu üzerinde değişiklikler meydana geldi.",
                 .fr = "Des modifications sont survenues sur le serveur.",
                 .es = "Se han producido cambios en el servidor."});
}

// Whatever the name suggests, the wording is a question and leaves the choice to the player, so
// showing it calls for a way to refuse as well as to accept.
std::string LocalTexts::ForcedUpdateText() {
    return Pick(
        {.en = "You've been playing for a very long time. Would you like to reload your game session? That "
               "way, if new content appears in the game, you'll get access to it immediately.",
         .ru = "Вы уже очень давно играете, возможно стоит перезагрузить игровую сессию? Так, при появлении "
               "нового контента в игре - вы сразу же получите к нему доступ!",
         .de = "Du hast schon sehr lange gespielt. Möchtest du deine Spielsitzung aktualisieren? So erhältst "
               "du gleich Zugriff auf neu im Spiel erscheinende Inhalte.",
         .pt = "Você está jogando há muito tempo. Você gostaria de recarregar sua sessão de jogo? Assim, "
               "caso novo conteúdo seja adicionado ao jogo, você terá acesso imediato.",
         .tr = "Uzun süredir oyundasınız. Oyun oturumunuzu yeniden yüklemek ister misiniz? Bu sayede mevcut "
               "olması durumunda yeni yayınlanan oyun içi içeriklere hemen erişebilirsiniz.",
         .fr = "Vous jouez depuis un bon moment. Voulez-vous recharger votre session de jeu ? Ainsi, si du "
               "nouveau contenu est disponible, vous y aurez accès immédiatement.",
         .es = "Lleva mucho tiempo jugando. ¿Quiere volver a cargar su sesión de juego? De este modo, si "
               "aparecen nuevos contenidos en el juego, podrá acceder a ellos de inmediato."});
}

// One fixed form for each language. Russian has the neuter "Новое", which does not change to agree
// with a noun set beside it, so it works best as a label standing alone.
std::string LocalTexts::New() {
    return Pick({.en = "New",
                 .ru = "Новое",
                 .de = "Neu",
                 .pt = "Novo",
                 .tr = "Yeni",
                 .fr = "Nouveau",
                 .es = "Nuevo"});
}

std::string LocalTexts::Welcome() {
    return Pick({.en = "Welcome!",
                 .ru = "Добро пожаловать!",
                 .de = "Herzlich willkommen!",
                 .pt = "Bem vinda!",
                 .tr = "Hoşgeldiniz!",
                 .fr = "Bienvenue!",
                 .es = "Bienvenido"});
}

// Asks the player to accept the user agreement and says that the privacy policy can be read as
// well, so it relies on both being within reach; EULA and Policy supply their names. It is one
// long paragraph without line breaks or placeholders, and the display has to wrap it and make room
// for several hundred characters.
std::string LocalTexts::WelcomeText() {
    return Pick(
        {.en = "This is a free game, however you can speed up the progress in the game by taking advantage "
               "of paid options. To continue, please review and accept the user agreement that describes the "
               "rules for the provision of services. You can also read the Privacy Policy, which details "
               "which personal data we collect and store.",
         .ru = "Это бесплатная игра, однако вы можете ускорить прогресс в игре, воспользовавшись платными "
               "опциями. Чтобы продолжить, пожалуйста, ознакомьтесь и примите пользовательское соглашение, "
               "описывающее правила предоставления услуг. Вы также можете прочитать Политику "
               "конфиденциальности, где подробно описано, какие персональные данные мы собираем и храним.",
         .de = "Dies ist ein kostenloses Spiel, aber Sie können den Fortschritt im Spiel beschleunigen, "
               "indem Sie die bezahlten Optionen nutzen. Um fortzufahren, überprüfen und akzeptieren Sie die "
               "Benutzervereinbarung, die die Regeln für die Bereitstellung von Diensten beschreibt. Sie "
               "können auch die Datenschutzerklärung lesen, in der angegeben ist, welche personenbezogenen "
               "Daten wir erfassen und speichern.",
         .pt = "Este é um jogo grátis, mas você pode acelerar o progresso do jogo aproveitando as opções "
               "pagas. Para continuar, revise e aceite o contrato de usuário que descreve as regras para a "
               "prestação de serviços. Você também pode ler a Política de Privacidade, que detalha quais "
               "dados pessoais coletamos e armazenamos.",
         .tr = "Bu ücretsiz bir oyundur, ancak ücretli seçeneklerden yararlanarak oyundaki ilerlemeyi "
               "hızlandırabilirsiniz. Devam etmek için lütfen hizmetlerin sunulmasına ilişkin kuralları "
               "açıklayan kullanıcı sözleşmesini inceleyin ve kabul edin. Topladığımız ve sakladığımız "
               "kişisel verileri açıklayan Gizlilik Politikasını da okuyabilirsiniz.",
         .fr = "Il s’agit d’un jeu gratuit, mais vous pouvez accélérer les progrès en profitant des options "
               "payantes. Pour continuer, veuillez consulter et accepter le contrat d'utilisation qui décrit "
               "les règles de fourniture de services. Vous pouvez également lire la politique de "
               "confidentialité, qui détaille les données personnelles que nous collectons et stockons.",
         .es = "Este es un juego gratuito, sin embargo, puedes acelerar el progreso en el juego aprovechando "
               "las opciones de pago. Para continuar, revise y acepte el acuerdo de usuario que describe las "
               "reglas para la provisión de servicios. También puede leer la Política de privacidad, que "
               "detalla qué datos personales recopilamos y almacenamos "});
}

// Names the document that WelcomeText asks the player to accept. German, for one, uses the same
// word, "Benutzervereinbarung", in both places; keep them alike when changing either, so that the
// player recognises the document.
std::string LocalTexts::EULA() {
    return Pick({.en = "User Agreement",
                 .ru = "Пользовательское соглашение",
                 .de = "Benutzervereinbarung",
                 .pt = "O contrato de usuário",
                 .tr = "Kullanıcı sözleşmesi!",
                 .fr = "Le contrat d'utilisateur!",
                 .es = "Acuerdo del Usuario"});
}

// Names the second document of WelcomeText, which the player is invited to read but not asked to
// accept. The Spanish and French names are the ones used in that text, apart from capitals.
std::string LocalTexts::Policy() {
    return Pick({.en = "Privacy policy",
                 .ru = "Политика конфиденциальности",
                 .de = "Datenschutz-Bestimmungen",
                 .pt = "Política de Privacidade",
                 .tr = "Gizlilik Politikası",
                 .fr = "Politique de confidentialité",
                 .es = "Política de privacidad"});
}

// Russian has to show the speaker's gender, and the method is not told it, so "Согласен(-на)"
// gives both endings at once.
std::string LocalTexts::Agree() {
    return Pick({.en = "Agree",
                 .ru = "Согласен(-на)",
                 .de = "Zustimmen",
                 .pt = "Aceita",
                 .tr = "Anlaşmak",
                 .fr = "Se mettre d'accord",
                 .es = "De acuerdo"});
}

// As with Loading, the dots are part of the text.
std::string LocalTexts::MoreOffers() {
    return Pick({.en = "More offers...",
                 .ru = "Больше спецпредложений...",
                 .de = "Weitere Angebote...",
                 .pt = "Mais ofertas...",
                 .tr = "Daha fazla teklif...",
                 .fr = "Plus d'offres...",
                 .es = "Más ofertas ..."});
}

// Each translation contains exactly one #, which parts it in two: "Twice More" and "On First
// Buy!". The mark is returned as it stands, so the caller has to turn it into a break or cut
// there. Search for the mark instead of counting characters, since its position differs by
// language.
std::string LocalTexts::Offer1stBuy() {
    return Pick({.en = "Twice More#On First Buy!",
                 .ru = "Спец.цена:#к первой покупке!",
                 .de = "Zweimal mehr#Zum ersten Mal!",
                 .pt = "Mais duas vezes#Pela primeira vez",
                 .tr = "İki kere daha#İlk kez",
                 .fr = "Deux fois plus#La première fois",
                 .es = "¡Dos veces más#en la primera compra!"});
}

// A word to be shown, not a string without characters. The Russian "Свободно" means vacant, so the
// text fits a place that can be filled, not a message about missing content.
std::string LocalTexts::Empty() {
    return Pick({.en = "Empty",
                 .ru = "Свободно",
                 .de = "Leer",
                 .pt = "Vazio",
                 .tr = "Boş",
                 .fr = "Vide",
                 .es = "Vacío"});
}

std::string LocalTexts::TutorialMoveObjectTitle() {
    return Pick({.en = "How to move:",
                 .ru = "Как подвинуть:",
                 .de = "Wie man sich bewegt:",
                 .pt = "Como se movimentar",
                 .tr = "Nasıl hareket edilir:",
                 .fr = "Comment bouger:",
                 .es = "Cómo mover:"});
}

std::string LocalTexts::Refill() {
    return Pick({.en = "Fuel Refill",
                 .ru = "Пополнить топливо",
                 .de = "Nachfüllen von Kraftstoff",
                 .pt = "Reabastecimento de combustível",
                 .tr = "Yakıt doldurma",
                 .fr = "Recharge de carburant",
                 .es = "Recarga de combustible"});
}

// The bare noun in the singular, with no amount and no placeholder; what is granted has to be
// shown separately.
std::string LocalTexts::Reward() {
    return Pick({.en = "Reward",
                 .ru = "Награда",
                 .de = "Belohnung",
                 .pt = "Recompensa",
                 .tr = "Ödül",
                 .fr = "Récompense",
                 .es = "Recompensa"});
}

// Speaks of needing a connection to enter the city, so it fits the way into the game.
// ConnectionLost is the one for a connection that existed and broke.
std::string LocalTexts::NetworkWarningText() {
    return Pick(
        {.en = "This is an online game, and in order to enter your city, it needs an Internet connection. "
               "Check the connection and try again!",
         .ru = "Это сетевая игра, и чтобы зайти в ваш город, ей нужно подключение к Интернет. Проверьте "
               "подключение и попробуйте снова!",
         .de = "Dies ist ein Online-Spiel, und um Ihre Stadt zu betreten, ist eine Internetverbindung "
               "erforderlich. Überprüfen Sie die Verbindung und versuchen Sie es erneut.",
         .pt = "Este é um jogo online e, para entrar na sua cidade, ele precisa de uma conexão com a "
               "Internet. Verifique a conexão e tente novamente!",
         .tr = "Bu çevrimiçi bir oyundur ve şehrinize girmek için İnternet bağlantısına ihtiyaç duyar. "
               "Bağlantıyı kontrol edip tekrar deneyin!",
         .fr = "Ceci est un jeu en ligne et, pour entrer dans votre ville, il faut une connexion Internet. "
               "Vérifiez la connexion et réessayez!",
         .es = "Este es un juego en línea, y para ingresar a tu ciudad, necesita una conexión a Internet. "
               "Compruebe la conexión y vuelva a intentarlo!"});
}

// Carries no number and no placeholder; a chapter number has to be added by the caller, with the
// blank between them.
std::string LocalTexts::Chapter() {
    return Pick({.en = "Chapter",
                 .ru = "Глава",
                 .de = "Kapitel",
                 .pt = "Capítulo",
                 .tr = "Bölüm",
                 .fr = "Chapitre",
                 .es = "Capítulo"});
}

// Follows Language, whereas the built-in default for TXT_BTN_CANCEL is "Отмена" whatever the
// language. The two are stored apart, so changing one leaves the other as it was.
std::string LocalTexts::BtnCancel() {
    return Pick({.en = "Cancel",
                 .ru = "Отмена",
                 .de = "Abbrechen",
                 .pt = "Cancelar",
                 .tr = "İptal",
                 .fr = "Annuler",
                 .es = "Cancelar"});
}

// Not "OK" everywhere: Turkish gives "TAMAM" and Spanish "Aceptar". Code must not recognise the
// button by its label, and the button needs room for seven letters.
std::string LocalTexts::BtnOk() {
    return Pick({.en = "OK", .ru = "OK", .de = "OK", .pt = "OK", .tr = "TAMAM", .fr = "OK", .es = "Aceptar"});
}

std::string LocalTexts::LoadingScreenNews() {
    return {};
}

// Makes three promises to the player: no password, no contact with anyone, and an account that
// exists on this computer only. Should the demonstration account ever work differently, all seven
// translations have to change with it. It ends in a question, so it needs an answer of yes or no.
std::string LocalTexts::DemoSignIn() {
    return Pick({.en = "This is a local demonstration account. It needs no password, contacts nobody and "
                       "exists only on this computer. Sign in with it?",
                 .ru = "Это локальная демонстрационная учётная запись. Ей не нужен пароль, она ни с кем не "
                       "связывается и существует только на этом компьютере. Войти?",
                 .de = "Dies ist ein lokales Demokonto. Es braucht kein Passwort, kontaktiert niemanden und "
                       "besteht nur auf diesem Computer. Damit anmelden?",
                 .pt = "Esta é uma conta local de demonstração. Não precisa de senha, não contata ninguém e "
                       "só existe neste computador. Entrar com ela?",
                 .tr = "Bu yerel bir deneme hesabıdır. Şifre istemez, kimseyle bağlantı kurmaz ve yalnızca "
                       "bu bilgisayarda bulunur. Giriş yapılsın mı?",
                 .fr = "Ceci est un compte local de démonstration. Il ne demande aucun mot de passe, ne "
                       "contacte personne et n'existe que sur cet ordinateur. Se connecter ?",
                 .es = "Esta es una cuenta local de demostración. No necesita contraseña, no contacta con "
                       "nadie y solo existe en este equipo. ¿Iniciar sesión?"});
}

// Ends in a colon in each language, because the content of the post is meant to follow it. Shown
// alone it would read as cut off.
std::string LocalTexts::DemoPost() {
    // What it sends to friends reaches their accounts on this machine's server, and goes no further.
    return Pick(
        {.en = "This is a local demonstration account, so nothing leaves this computer:",
         .ru = "Это локальная демонстрационная учётная запись, поэтому ничто не покинет этот компьютер:",
         .de = "Dies ist ein lokales Demokonto, deshalb verlässt nichts diesen Rechner:",
         .pt = "Esta é uma conta local de demonstração, por isso nada sai deste computador:",
         .tr = "Bu yerel bir deneme hesabı olduğu için hiçbir şey bu bilgisayardan çıkmaz:",
         .fr = "Ceci est un compte local de démonstration, donc rien ne quitte cet ordinateur :",
         .es = "Esta es una cuenta local de demostración, así que nada sale de este equipo:"});
}

// Names an action the user can choose, not something that went wrong, so it is of no use for
// reporting a real error.
std::string LocalTexts::DemoFailure() {
    return Pick({.en = "Simulate an error",
                 .ru = "Имитировать сбой",
                 .de = "Fehler simulieren",
                 .pt = "Simular um erro",
                 .tr = "Hata dene",
                 .fr = "Simuler une erreur",
                 .es = "Simular un error"});
}

// Says openly that the store is a demonstration, in keeping with what DemoPurchase tells the
// player.
std::string LocalTexts::DemoStore() {
    return Pick({.en = "Demonstration store",
                 .ru = "Демонстрационный магазин",
                 .de = "Demo-Shop",
                 .pt = "Loja de demonstração",
                 .tr = "Deneme mağazası",
                 .fr = "Boutique de démonstration",
                 .es = "Tienda de demostración"});
}

// Refers to "this price" without containing it or a placeholder for it, so the price has to be
// visible next to the question. The statement that nothing is charged holds only while the text is
// used for demonstration purchases; a purchase with real money needs a different one.
std::string LocalTexts::DemoPurchase() {
    return Pick(
        {.en = "This is a demonstration purchase: nothing is charged and no payment details are asked "
               "for. Buy it at this price?",
         .ru = "Это демонстрационная покупка: деньги не списываются, платёжные данные не нужны. Купить "
               "по этой цене?",
         .de = "Dies ist ein Demokauf: Es wird nichts berechnet und keine Zahlungsdaten werden "
               "verlangt. Zu diesem Preis kaufen?",
         .pt = "Esta é uma compra de demonstração: nada é cobrado e nenhum dado de pagamento é pedido. "
               "Comprar por este preço?",
         .tr = "Bu bir deneme satın alımıdır: hiçbir ücret alınmaz ve ödeme bilgisi istenmez. Bu "
               "fiyata satın alınsın mı?",
         .fr = "Ceci est un achat de démonstration : rien n'est facturé et aucune donnée de paiement "
               "n'est demandée. Acheter à ce prix ?",
         .es = "Esta es una compra de demostración: no se cobra nada ni se piden datos de pago. "
               "¿Comprar a este precio?"});
}

} // namespace brumvale
