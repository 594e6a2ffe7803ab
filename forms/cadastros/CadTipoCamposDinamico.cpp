// The user-defined field types with the values each offers, a value's code
// not repeated within its type.
#include "forms/comum/DefinicaoTela.h"

// Master and detail both have a Codigo, under different rules. The type's code carries a duplicate
// message and is not marked required; a value's code is required and has no message. CampoChave
// names the field that tells the values of one type apart, so two types may each have a value 1.
// The values travel inside the type's own record through the nested field QValoresTipoCampo and
// draw on their own generator. Datasets, fields and generators are named as text, so a misspelling
// still compiles.
extern const DefinicaoTela CadTipoCamposDinamico{
    .Classe = "TCadTipoCamposDinamico",
    .Caption = "Tipo de Campos Dinâmicos",
    .Rotina = "AbreCadTipoCamposDinamico",
    .Argumentos = "",
    .Modulo = "DMCadTipoCampoDinamico",
    .Provedor = "dspTipoCampoDinamico",
    .DataSet = "cdsTipoCampoDinamico",
    .Barra = {.Tabela = "TIPOCAMPODINAMICO",
              .Generator = "G_TIPOCAMPODINAMICO",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40}},
    .Detalhes = {{.Nome = "Valores",
                  .Caption = "Valores",
                  .DataSet = "cdsValoresTipoCampo",
                  .CampoAninhado = "QValoresTipoCampo",
                  .Generator = "G_VALORESTIPOCAMPODINAMICO",
                  .CampoChave = "Codigo",
                  .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Obrigatorio = true,
                              .Digitos = 6},
                             {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true}},
                  .Colunas = {{.Campo = "Codigo", .Titulo = "Código", .Largura = 6},
                              {.Campo = "Descricao", .Titulo = "Descrição", .Largura = 40}}}},
};
