#include "engine/sdk/SdkTexts.h"

#include <map>

#include "engine/content/LocalizationSettings.h"

namespace engine::sdk {
namespace {

// Per key: English, Russian, German, Spanish, Brazilian Portuguese, French.
struct Texts {
  const char* en;
  const char* ru;
  const char* de;
  const char* es;
  const char* ptBR;
  const char* fr;
};

const std::map<std::string_view, Texts>& Table() {
  static const std::map<std::string_view, Texts> table = {
      {"consent.title",
       {"Your privacy matters", "Ваша конфиденциальность важна", "Deine Privatsphäre ist uns wichtig",
        "Tu privacidad importa", "Sua privacidade é importante", "Votre vie privée compte"}},
      {"consent.intro",
       {"This app asks for your consent to use your personal data to:",
        "Это приложение просит вашего согласия на использование ваших персональных данных, чтобы:",
        "Diese App bittet um deine Einwilligung, deine personenbezogenen Daten zu nutzen, um:",
        "Esta aplicación solicita tu consentimiento para usar tus datos personales para:",
        "Este app pede seu consentimento para usar seus dados pessoais para:",
        "Cette application demande votre consentement pour utiliser vos données personnelles afin de :"}},
      {"consent.purpose1",
       {"Show personalised advertising", "Показывать персонализированную рекламу", "Personalisierte Werbung zeigen",
        "Mostrar publicidad personalizada", "Mostrar publicidade personalizada",
        "Afficher des publicités personnalisées"}},
      {"consent.purpose2",
       {"Measure advertising performance", "Измерять эффективность рекламы", "Die Werbeleistung messen",
        "Medir el rendimiento publicitario", "Medir o desempenho da publicidade",
        "Mesurer la performance publicitaire"}},
      {"consent.purpose3",
       {"Develop and improve services", "Разрабатывать и улучшать сервисы", "Dienste entwickeln und verbessern",
        "Desarrollar y mejorar servicios", "Desenvolver e melhorar serviços",
        "Développer et améliorer les services"}},
      {"consent.note",
       {"Your choice is remembered on this device.", "Ваш выбор будет сохранён на этом устройстве.",
        "Deine Wahl wird auf diesem Gerät gespeichert.", "Tu elección se guarda en este dispositivo.",
        "Sua escolha fica salva neste dispositivo.", "Votre choix est mémorisé sur cet appareil."}},
      {"consent.accept", {"Consent", "Согласиться", "Einwilligen", "Aceptar", "Consentir", "Accepter"}},
      {"consent.decline",
       {"Do not consent", "Не соглашаться", "Nicht einwilligen", "No aceptar", "Não consentir", "Refuser"}},
      {"ad.badge", {"Ad", "Реклама", "Anzeige", "Anuncio", "Anúncio", "Annonce"}},
      {"ad.open", {"Open", "Открыть", "Öffnen", "Abrir", "Abrir", "Ouvrir"}},
      {"ad.install", {"Install", "Установить", "Installieren", "Instalar", "Instalar", "Installer"}},
      {"ad.skip", {"Skip", "Пропустить", "Überspringen", "Omitir", "Pular", "Passer"}},
      {"ad.rewardIn",
       {"Reward in {0} s", "Награда через {0} с", "Belohnung in {0} s", "Recompensa en {0} s",
        "Recompensa em {0} s", "Récompense dans {0} s"}},
      {"ad.rewardGranted",
       {"Reward granted", "Награда получена", "Belohnung erhalten", "Recompensa obtenida", "Recompensa recebida",
        "Récompense obtenue"}},
      {"ad.appOpen",
       {"App open ad", "Реклама при запуске", "App-Start-Anzeige", "Anuncio de apertura", "Anúncio de abertura",
        "Annonce à l'ouverture"}},
      {"ad.appOpenHeadline",
       {"Welcome back! Close this ad to return to the app.",
        "С возвращением! Закройте рекламу, чтобы вернуться в приложение.",
        "Willkommen zurück! Schließe die Anzeige, um zur App zurückzukehren.",
        "¡Hola de nuevo! Cierra este anuncio para volver a la aplicación.",
        "Bem-vindo de volta! Feche este anúncio para voltar ao app.",
        "Bon retour ! Fermez cette annonce pour revenir à l'application."}},
      {"ad.interstitial",
       {"Interstitial ad", "Полноэкранная реклама", "Interstitial-Anzeige", "Anuncio intersticial",
        "Anúncio intersticial", "Annonce interstitielle"}},
      {"ad.interstitialHeadline",
       {"Nice work! Here is a sample ad.", "Отлично! Вот пример рекламы.", "Gut gemacht! Hier ist eine Beispielanzeige.",
        "¡Buen trabajo! Aquí tienes un anuncio de ejemplo.", "Bom trabalho! Aqui está um anúncio de exemplo.",
        "Bien joué ! Voici une annonce d'exemple."}},
      {"ad.rewarded",
       {"Rewarded ad", "Реклама с наградой", "Anzeige mit Belohnung", "Anuncio bonificado", "Anúncio premiado",
        "Annonce avec récompense"}},
      {"ad.rewardedHeadline",
       {"Watch to the end to earn your reward.", "Досмотрите до конца, чтобы получить награду.",
        "Schau bis zum Ende, um deine Belohnung zu erhalten.", "Mira hasta el final para ganar tu recompensa.",
        "Assista até o fim para ganhar sua recompensa.", "Regardez jusqu'au bout pour gagner votre récompense."}},
      {"ad.rewardedVideo",
       {"Rewarded video", "Видео с наградой", "Video mit Belohnung", "Vídeo bonificado", "Vídeo premiado",
        "Vidéo avec récompense"}},
      {"ad.rewardedVideoHeadline",
       {"Play to the end for your reward.", "Смотрите до конца ради награды.", "Spiel bis zum Ende für deine Belohnung.",
        "Reproduce hasta el final para tu recompensa.", "Assista até o fim pela sua recompensa.",
        "Allez jusqu'au bout pour votre récompense."}},
      {"ad.video", {"Video ad", "Видеореклама", "Videoanzeige", "Anuncio de vídeo", "Anúncio em vídeo", "Annonce vidéo"}},
      {"ad.videoHeadline",
       {"A sample video ad from Tallow.", "Пример видеорекламы от Tallow.", "Eine Beispiel-Videoanzeige von Tallow.",
        "Un anuncio de vídeo de ejemplo de Tallow.", "Um anúncio em vídeo de exemplo da Tallow.",
        "Une annonce vidéo d'exemple de Tallow."}},
      {"share.copied",
       {"Copied to the clipboard", "Скопировано в буфер обмена", "In die Zwischenablage kopiert",
        "Copiado al portapapeles", "Copiado para a área de transferência", "Copié dans le presse-papiers"}},
      {"messageBox.ok", {"OK", "OK", "OK", "Aceptar", "OK", "OK"}},
  };
  return table;
}

const char* Pick(const Texts& texts, std::string_view code) {
  if (code == "ru") return texts.ru;
  if (code == "de") return texts.de;
  if (code == "es") return texts.es;
  if (code == "pt-BR" || code == "pt") return texts.ptBR;
  if (code == "fr") return texts.fr;
  return texts.en;
}

}  // namespace

std::string SdkText(std::string_view key, std::string_view argument) {
  auto it = Table().find(key);
  if (it == Table().end()) return std::string(key);
  std::string text = Pick(it->second, LocalizationSettings::Main().SelectedLocale().code);
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
  return text;
}

}  // namespace engine::sdk
