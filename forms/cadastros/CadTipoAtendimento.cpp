/*
 * Describes as plain data a maintenance screen for TIPOATENDIMENTO, holding a code and a required
 * description; it binds no event handlers and sets no factory.
 */
#include "forms/comum/DefinicaoTela.h"

// The extern keyword is needed because a const object at namespace scope otherwise has internal
// linkage, and code elsewhere could not link to it.
extern const DefinicaoTela CadTipoAtendimento{
    .Classe = "TCadTipoAtendimento",
    .Caption = "Tipo Atendimento Cliente",
    .Rotina = "AbreCadTipoAtendimento",
    .Modulo = "DMCadTipoAtendimento",
    .Provedor = "dspCadTipoAtendimento",
    .DataSet = "cdsTipoAtendimento",
    .Barra = {.Tabela = "TIPOATENDIMENTO",
              .Generator = "G_TIPOATENDIMENTO",
              .Numeracao = "TIPO ATENDIMENTO",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true}},
};
