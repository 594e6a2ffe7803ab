#include "forms/comum/DefinicaoTela.h"

// Currencies and indexes, shared by every company; their dated values have a
// screen of their own.
extern const DefinicaoTela CadMoedas{
    .Classe = "TCadMoedas",
    .Caption = "Moedas",
    .Rotina = "AbreCadMoedas",
    .Modulo = "DMCadMoedas",
    .Provedor = "dspMoedas",
    .DataSet = "cdsMoedas",
    .Barra = {.Tabela = "MOEDAS",
              .Generator = "G_MOEDAS",
              .Numeracao = "MOEDAS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;Abreviacao|Abreviação;ValorMensal|Valor Mensal;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "Abreviacao", .Caption = "Abreviação", .Tamanho = 5},
               {.Campo = "ValorMensal", .Caption = "Valor Mensal", .Tipo = TTipoCampo::SimNao},
               {.Campo = "IndiceMoeda", .Caption = "Tipo", .Tipo = TTipoCampo::Opcoes, .Obrigatorio = true,
                .Opcoes = {{"Índice", "I"}, {"Moeda", "M"}}}},
    .Padroes = {{"ValorMensal", "N"}},
};
