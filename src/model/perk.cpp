#include "model/perk.h"

// clang-format off
constexpr std::array<Text, kPerkCount> kPerkNames{{
    {"Sharpshooter I", "Tirador de Primera I", "Bom Atirador I"},
    {"Sharpshooter II", "Tirador de Primera II", "Bom Atirador II"},
    {"Sharpshooter III", "Tirador de Primera III", "Bom Atirador III"},
    {"Good Eyes", "Buen Ojo", "Olhos Atentos"},
    {"Savage I", "Salvaje I", "Selvagem I"},
    {"Savage II", "Salvaje II", "Selvagem II"},
    {"Savage III", "Salvaje III", "Selvagem III"},
    {"Evasion", "Evasión", "Evasão"},
    {"Uplifted Spirit", "Espíritu Elevado", "Espírito Elevado"},
    {"Small Belly", "Estómago Pequeño", "Estômago Pequeno"},
    {"Munitions Expert", "Experto en Municiones", "Especialista em Munições"},
    {"Butcher", "Carnicero", "Açougueiro"},
    {"Craftsmanship", "Artesanía", "Artesanato"},
    {"Adaptive", "Adaptable", "Adaptável"},
    {"Junkie", "Adicto", "Viciado"},
    {"Light Foot", "Pie Ligero", "Pé Leve"},
    {"Gun Expert", "Experto en Armas", "Especialista em Armas"},
    {"Chemist Expert", "Experto en Química", "Especialista em Química"},
    {"Virologist Expert", "Experto en Virología", "Especialista em Virologia"},
    {"Afraid", "Asustado", "Assustado"},
    {"Scared", "Aterrado", "Apavorado"},
    {"Encouraged", "Animado", "Animado"},
    {"Confident", "Confiado", "Confiante"},
    {"Z Virus Immunity", "Inmunidad al Virus Z", "Imunidade ao Vírus Z"},
    {"Well Rested", "Bien Descansado", "Bem Descansado"},
    {"Painkiller Addiction", "Adicción a los Analgésicos", "Vício em Analgésicos"},
    {"Blinded", "Cegado", "Cegado"},
    {"Dog Bagpack", "Mochila de Perro", "Mochila de Cão"},
    {"Training I", "Entrenamiento I", "Treinamento I"},
    {"Training II", "Entrenamiento II", "Treinamento II"},
    {"Training III", "Entrenamiento III", "Treinamento III"},
    {"Guard Dog I", "Perro Guardian I", "Cão de Guarda I"},
    {"Guard Dog II", "Perro Guardian II", "Cão de Guarda II"},
    {"Guard Dog III", "Perro Guardian III", "Cão de Guarda III"},
}};

constexpr std::array<NamedEntry, kProfessionCount> kProfessions{{
    {{"Police Officer", "Oficial de Policía", "Policial"},
     {"+7 damage with handguns and shotguns", "+7 de daño con pistolas y escopetas", "+7 de dano com pistolas e espingardas"}},
    {{"Doctor", "Doctor", "Médico"},
     {"Makes a Medic Bag from time to time", "Prepara una Bolsa de Doctor de vez en cuando", "Prepara uma Bolsa de Médico de vez em quando"}},
    {{"Builder", "Constructor", "Construtor"},
     {"Builds camp buildings faster", "Construye los edificios del campamento más rápido", "Constrói os edifícios do acampamento mais rápido"}},
    {{"Electrician", "Electricista", "Eletricista"},
     {"The camp's electric defences deal more damage", "Las defensas eléctricas del campamento hacen más daño", "As defesas elétricas do acampamento causam mais dano"}},
    {{"Psychologist", "Psicólogo", "Psicólogo"},
     {"The group loses less morale", "El grupo pierde menos moral", "O grupo perde menos moral"}},
    {{"Nurse", "Enfermero", "Enfermeiro"},
     {"Painkillers and farmed food heal the group more", "Los analgésicos y la comida cultivada curan más al grupo", "Analgésicos e comida cultivada curam mais o grupo"}},
    {{"Soldier", "Soldado", "Soldado"},
     {"+5 damage with submachine guns and assault rifles", "+5 de daño con ametralladoras y rifles de asalto", "+5 de dano com metralhadoras e espingardas de assalto"}},
    {{"Farmer", "Granjero", "Fazendeiro"},
     {"Farms grow faster", "Las granjas crecen más rápido", "As fazendas crescem mais rápido"}},
    {{"Brawler", "Peleador", "Brigão"},
     {"+8 damage with melee weapons", "+8 de daño con armas cuerpo a cuerpo", "+8 de dano com armas corpo a corpo"}},
    {{"Philosopher", "Filósofo", "Filósofo"},
     {"His words lift the group's spirit", "Sus palabras levantan el ánimo del grupo", "Suas palavras levantam o ânimo do grupo"}},
    {{"Mechanic", "Mecánico", "Mecânico"},
     {"Gets more from scrapping items", "Obtiene más al desguazar objetos", "Obtém mais ao desmontar itens"}},
    {{"Politician", "Político", "Político"},
     {"Now and then talks the group into better spirits", "De vez en cuando convence al grupo de estar mejor", "De vez em quando convence o grupo a se animar"}},
    {{"Athlete", "Atleta", "Atleta"},
     {"Better chance to dodge zombie attacks", "Más probabilidad de esquivar ataques de zombis", "Mais chance de esquivar ataques de zumbis"}},
    {{"Architect", "Arquitecto", "Arquiteto"},
     {"Building, repairing and upgrading cost less", "Construir, reparar y mejorar cuesta menos", "Construir, reparar e melhorar custa menos"}},
    {{"Student", "Estudiante", "Estudante"},
     {"Gets 1 additional XP from actions", "Obtiene 1 XP adicional de las acciones", "Ganha 1 XP adicional das ações"}},
    {{"Chef", "Cocinero", "Cozinheiro"},
     {"Painkillers and farmed food heal the group more", "Los analgésicos y la comida cultivada curan más al grupo", "Analgésicos e comida cultivada curam mais o grupo"}},
    {{"Priest", "Sacerdote", "Padre"},
     {"His prayers comfort the group", "Sus oraciones consuelan al grupo", "Suas orações confortam o grupo"}},
}};

constexpr std::array<NamedEntry, kDogRaceCount> kDogRaces{{
    {{"Rottweiler", "Rottweiler", "Rottweiler"},
     {"+5 Min/Max Damage", "+5 de Daño Mínimo/Máximo", "+5 de Dano Mínimo/Máximo"}},
    {{"German Shepherd", "Pastor Alemán", "Pastor Alemão"},
     {"Widens the group's line of sight", "Amplía la línea de visión del grupo", "Amplia a linha de visão do grupo"}},
    {{"Husky", "Husky", "Husky"},
     {"More action points for the group", "Más puntos de acción para el grupo", "Mais pontos de ação para o grupo"}},
}};
// clang-format on

Text PerkListEntryName(int id) {
  if (id >= 0 && id < kPerkCount) return kPerkNames[static_cast<std::size_t>(id)];
  if (IsProfessionId(id)) return kProfessions[static_cast<std::size_t>(id - kFirstProfession)].name;
  if (IsDogRaceId(id)) return kDogRaces[static_cast<std::size_t>(id - kFirstDogRace)].name;
  return {};
}
