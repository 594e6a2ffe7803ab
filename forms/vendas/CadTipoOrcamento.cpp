#include "forms/comum/DefinicaoTela.h"

// The quotation types of the company group, or of the company outside one;
// a code is unique among them.
extern const DefinicaoTela CadTipoOrcamento{
    .Classe = "TCadTipoOrcamento",
    .Caption = "Tipo Orçamento",
    .Rotina = "AbreCadTipoOrcamento",
    .Modulo = "DMCadTipoOrcamento",
    .Provedor = "dspTipoOrcamento",
    .DataSet = "cdsTipoOrcamento",
    .Barra = {.Tabela = "TIPOORCAMENTO",
              .Numeracao = "TIPO ORÇAMENTO",
              .CampoChave = "Codigo",
              .CamposPesquisa = "CODIGO|Código;DESCRICAO|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Codigo"}, {.Campo = "Descricao", .Titulo = "Descrição"}},
};
