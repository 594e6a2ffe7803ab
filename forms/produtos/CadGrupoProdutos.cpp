#include "forms/comum/DefinicaoTela.h"

// The product groups of the company or its group, each of one group type.
extern const DefinicaoTela CadGrupoProdutos{
    .Classe = "TCadGrupoProdutos",
    .Caption = "Tabela de Grupo de Produtos",
    .Rotina = "AbreCadGrupoProdutos",
    .Modulo = "DMCadGrupoProdutos",
    .Provedor = "dspCadGrupoProdutos",
    .DataSet = "cdsGrupoProdutos",
    .Barra = {.Tabela = "GRUPOPRODUTOS",
              .Generator = "G_GRUPOPRODUTOS",
              .Numeracao = "GRUPO PRODUTOS",
              .CampoChave = "Codigo",
              .RotinaImpressao = "AbreSelRelatorioGrupoProdutos",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;DescricaoTipoGrupo|Tipo de Grupo;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Picture = "9999",
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "FK_TiposGrupoProdutos", .Caption = "Tipo de Grupo", .Tipo = TTipoCampo::Lookup,
                .Obrigatorio = true, .Lookup = "TiposGrupoProduto"},
               {.Campo = "Totalizador", .Caption = "Totalizador do Grupo", .Tipo = TTipoCampo::SimNao}},
    .Padroes = {{"Totalizador", "N"}},
};
