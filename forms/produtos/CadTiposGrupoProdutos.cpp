#include "forms/comum/DefinicaoTela.h"

// The types of product group of the company or its group.
extern const DefinicaoTela CadTiposGrupoProdutos{
    .Classe = "TCadTiposGrupoProdutos",
    .Caption = "Tipos de Grupo de Produto",
    .Rotina = "AbreCadTiposGrupoProdutos",
    .Modulo = "DMCadTiposGrupoProduto",
    .Provedor = "dspTiposGrupoProduto",
    .DataSet = "cdsTiposGrupoProdutos",
    .Barra = {.Tabela = "TIPOSGRUPOPRODUTO",
              .Generator = "G_TIPOSGRUPOPRODUTO",
              .Numeracao = "TIPOS GRUPO EMPRESAS",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Nome|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Picture = "999",
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Nome", .Caption = "Descrição", .Tamanho = 20, .Maiusculas = true, .Obrigatorio = true}},
};
