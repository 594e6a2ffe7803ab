#include "forms/comum/DefinicaoTela.h"

// The key of a new row comes from the table's generator.
extern const DefinicaoTela CadBeneficios{
    .Classe = "TCadBeneficios",
    .Caption = "Cadastro de Benefícios",
    .Rotina = "AbreCadBeneficios",
    .Modulo = "DMCadBeneficios",
    .Provedor = "dspBeneficios",
    .DataSet = "cdsBeneficios",
    .Barra = {.Tabela = "BENEFICIOS",
              .Generator = "G_BENEFICIOS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 80, .Obrigatorio = true},
               {.Campo = "DescontaDependente", .Caption = "Desconta por Dependentes", .Tipo = TTipoCampo::SimNao},
               {.Campo = "PercentualDesconto", .Caption = "% Desc.", .Tipo = TTipoCampo::Numero, .Picture = "999,99"},
               {.Campo = "ValorDesconto", .Caption = "Valor Desconto", .Tipo = TTipoCampo::Numero,
                .Picture = "999.999.999,99"},
               {.Campo = "Observacao", .Caption = "Observação", .Tipo = TTipoCampo::Memo, .Tamanho = 2048}},
    .Padroes = {{"DescontaDependente", "N"}},
};
