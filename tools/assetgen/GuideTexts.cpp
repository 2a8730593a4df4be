#include "GuideTexts.h"

namespace assetgen {

const std::vector<GuideTexts>& GuideTexts::All() {
  static const std::vector<GuideTexts> all = {
      {"en", "Equipment from Brankovar", "Swords, axes, maces, shields and full", "knightly armour for your world.",
       "Versions", "Install", "Installing the add-on", "The add-on is ready", "Open", "Rate us",
       "Preparing the add-on\xE2\x80\xA6", "Successfully imported", "Edit World",
       {"Game", "Multiplayer", "Cheats", "Resource Packs", "Behavior Packs", "Experiments"}, "Active", "Deactivate",
       "Includes the resource pack: Brankovar Equipment RP", "Available", "No more packs to activate",
       "Brankovar Equipment BP", "Knight weapons and armour \xC2\xB7 v1.0.0", "Worlds", "Create New",
       "Brankovar (Vellmoor)", "Survival \xC2\xB7 imported today"},
      {"ru", "Снаряжение из Бранковара", "Мечи, топоры, булавы, щиты и полные", "рыцарские доспехи для вашего мира.",
       "Версии", "Установить", "Установка аддона", "Аддон готов", "Открыть", "Оценить нас", "Подготавливаем аддон…",
       "Импорт выполнен", "Изменить мир",
       {"Игра", "Сетевая игра", "Читы", "Наборы ресурсов", "Наборы поведения", "Эксперименты"}, "Активные",
       "Отключить", "Включает набор ресурсов: Brankovar Equipment RP", "Доступные", "Больше нет наборов",
       "Brankovar Equipment BP", "Рыцарское оружие и доспехи · v1.0.0", "Миры", "Создать",
       "Бранковар (Веллмур)", "Выживание · импортирован сегодня"},
      {"de", "Ausrüstung aus Brankovar", "Schwerter, Äxte, Streitkolben, Schilde", "und Ritterrüstungen für deine Welt.",
       "Versionen", "Installieren", "Add-on wird installiert", "Das Add-on ist bereit", "Öffnen", "Bewerte uns",
       "Add-on wird vorbereitet …", "Erfolgreich importiert", "Welt bearbeiten",
       {"Spiel", "Mehrspieler", "Cheats", "Ressourcenpakete", "Verhaltenspakete", "Experimente"}, "Aktiv",
       "Deaktivieren", "Enthält das Ressourcenpaket: Brankovar Equipment RP", "Verfügbar",
       "Keine weiteren Pakete", "Brankovar Equipment BP", "Ritterwaffen und Rüstungen · v1.0.0", "Welten",
       "Neu erstellen", "Brankovar (Vellmoor)", "Überleben · heute importiert"},
      {"es", "Equipamiento de Brankovar", "Espadas, hachas, mazas, escudos y", "armaduras de caballero para tu mundo.",
       "Versiones", "Instalar", "Instalando el complemento", "El complemento está listo", "Abrir", "Valóranos",
       "Preparando el complemento…", "Importado correctamente", "Editar mundo",
       {"Juego", "Multijugador", "Trucos", "Paquetes de recursos", "Paquetes de comportamiento", "Experimentos"},
       "Activos", "Desactivar", "Incluye el paquete de recursos: Brankovar Equipment RP", "Disponibles",
       "No hay más paquetes", "Brankovar Equipment BP", "Armas y armaduras de caballero · v1.0.0", "Mundos",
       "Crear nuevo", "Brankovar (Vellmoor)", "Supervivencia · importado hoy"},
      {"pt-BR", "Equipamentos de Brankovar", "Espadas, machados, maças, escudos e", "armaduras de cavaleiro para seu mundo.",
       "Versões", "Instalar", "Instalando o add-on", "O add-on está pronto", "Abrir", "Avalie-nos",
       "Preparando o add-on…", "Importado com sucesso", "Editar mundo",
       {"Jogo", "Multijogador", "Trapaças", "Pacotes de recursos", "Pacotes de comportamento", "Experimentos"},
       "Ativos", "Desativar", "Inclui o pacote de recursos: Brankovar Equipment RP", "Disponíveis",
       "Nenhum outro pacote", "Brankovar Equipment BP", "Armas e armaduras de cavaleiro · v1.0.0", "Mundos",
       "Criar novo", "Brankovar (Vellmoor)", "Sobrevivência · importado hoje"},
      {"fr", "Équipement de Brankovar", "Épées, haches, masses, boucliers et", "armures de chevalier pour votre monde.",
       "Versions", "Installer", "Installation de l'add-on", "L'add-on est prêt", "Ouvrir", "Notez-nous",
       "Préparation de l'add-on…", "Importation réussie", "Modifier le monde",
       {"Jeu", "Multijoueur", "Triches", "Packs de ressources", "Packs de comportements", "Expériences"}, "Actifs",
       "Désactiver", "Inclut le pack de ressources : Brankovar Equipment RP", "Disponibles",
       "Plus aucun pack à activer", "Brankovar Equipment BP", "Armes et armures de chevalier · v1.0.0", "Mondes",
       "Créer", "Brankovar (Vellmoor)", "Survie · importé aujourd'hui"},
  };
  return all;
}

}  // namespace assetgen
