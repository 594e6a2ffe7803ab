#include "forms/comum/DefinicaoTela.h"

// The packing types the delivery schedule's volumes take, of no company; a
// code is unique among them.
extern const DefinicaoTela CadTipoEmbalagem{
    .Classe = "TCadTipoEmbalagem",
    .Caption = "Tipo Embalagem",
    .Rotina = "AbreCadTipoEmbalagem",
    .Modulo = "DmCadTipoEmbalagem",
    .Provedor = "dspCadTipoEmbalagem",
    .DataSet = "cdsTipoEmbalagem",
    .Barra = {.Tabela = "TIPOEMBALAGEM",
              .Generator = "G_TIPOEMBALAGEM",
              .Numeracao = "TIPO EMBALAGEM",
              .CampoChave = "Codigo",
              .CamposPesquisa = "CODIGO|Código;DESCRICAO|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30, .Obrigatorio = true}},
    .Colunas = {{.Campo = "Codigo", .Titulo = "Código"}, {.Campo = "Descricao", .Titulo = "Descrição"}},
};
