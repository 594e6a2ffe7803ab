#include "forms/comum/DefinicaoTela.h"

// Brands belong to every company: the code is unique in the whole database.
extern const DefinicaoTela CadMarcas{
    .Classe = "TCadMarcas",
    .Caption = "Marcas",
    .Rotina = "AbreCadMarcas",
    .Modulo = "DMCadMarcas",
    .Provedor = "dspMarcas",
    .DataSet = "cdsMarcas",
    .Barra = {.Tabela = "MARCAS",
              .Generator = "G_MARCAS",
              .Numeracao = "MARCAS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .Obrigatorio = true},
               {.Campo = "Sigla", .Caption = "Sigla", .Tamanho = 3}},
};
