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

// A dog is called after its race until the player renames it; the texts name the races alike.
constexpr std::array<Text, kDogRaceCount> kDogRaceNames{{
    {"Rottweiler", "Rottweiler", "Rottweiler"},
    {"German Shepherd", "Pastor Alemán", "Pastor Alemão"},
    {"Husky", "Husky", "Husky"},
}};
// clang-format on
