#include "forms/comum/DefinicaoTela.h"

// The reasons the production postings give for scrap and for stoppages,
// shared by every company; a code is unique among all reasons of its kind.
extern const DefinicaoTela CadMotivoRefugo{
    .Classe = "TCadMotivoRefugo",
    .Caption = "Cadastro de Motivo de Refugo",
    .Rotina = "AbreCadMotivoRefugo",
    .Modulo = "DMCadMotivoRefugo",
    .Provedor = "dspMotivoRefugo",
    .DataSet = "cdsMotivoRefugo",
    .Barra = {.Tabela = "MOTIVOREFUGO",
              .Numeracao = "MOTIVO REFUGO",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 100, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código"}, {.Campo = "Descricao", .Titulo = "Descrição"}},
};

extern const DefinicaoTela CadMotivoParadaProducao{
    .Classe = "TCadMotivoParadaProducao",
    .Caption = "Motivo de Parada da Produção",
    .Rotina = "AbreCadMotivoParadaProducao",
    .Modulo = "DMCadMotivoParadaProducao",
    .Provedor = "dspMotivoParadaProducao",
    .DataSet = "cdsMotivoParadaProducao",
    .Barra = {.Tabela = "MOTIVOPARADAPRODUCAO",
              .Numeracao = "MOTIVO PARADA PRODUÇÃO",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 100, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código"}, {.Campo = "Descricao", .Titulo = "Descrição"}},
};
