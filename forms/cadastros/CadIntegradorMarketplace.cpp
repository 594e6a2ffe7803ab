#include "forms/comum/DefinicaoTela.h"

// The current company's own intermediaries; a code is unique among every company's.
extern const DefinicaoTela CadIntegradorMarketplace{
    .Classe = "TCadIntegradorMarketplace",
    .Caption = "Integrador Marketplace",
    .Rotina = "AbreCadIntegradorMarketplace",
    .Modulo = "DMCadIntegradorMarketplace",
    .Provedor = "dspIntegradorMarketPlace",
    .DataSet = "cdsIntegradorMarketPlace",
    .Barra = {.Tabela = "INTEGRADORMARKETPLACE",
              .Generator = "G_INTEGRADORMARKETPLACE",
              .Numeracao = "CAIXAS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;Identificador|Identificador;CNPJ|CNPJ;"},
    .Escopo = TEscopoEmpresa::Empresa,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 100, .TamanhoDigitado = 60,
                .Obrigatorio = true},
               {.Campo = "CNPJ", .Caption = "CNPJ", .Tipo = TTipoCampo::Cnpj, .Tamanho = 18, .Obrigatorio = true},
               {.Campo = "Identificador", .Caption = "Identificador", .Tamanho = 100, .TamanhoDigitado = 60,
                .Obrigatorio = true},
               {.Campo = "PlataformaPropria", .Caption = "Plataforma Própria", .Tipo = TTipoCampo::SimNao}},
    .Padroes = {{"PlataformaPropria", "N"}},
};
