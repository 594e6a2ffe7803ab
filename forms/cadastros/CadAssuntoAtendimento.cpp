/*
 * Declares, as data alone, the screen for the subjects of customer service: a numeric code and a
 * required description of up to 50 characters, with no events of its own.
 */
#include "forms/comum/DefinicaoTela.h"

// Without extern, a const at namespace scope would be visible in this source alone.
extern const DefinicaoTela CadAssuntoAtendimento{
    .Classe = "TCadAssuntoAtendimento",
    .Caption = "Assunto Atendimento Cliente",
    .Rotina = "AbreCadAssuntoAtendimento",
    .Modulo = "DMCadAssuntoAtendimento",
    .Provedor = "dspCadAssuntoAtendimento",
    .DataSet = "cdsAssuntoAtendimento",
    .Barra = {.Tabela = "ASSUNTOATENDIMENTO",
              .Generator = "G_ASSUNTOATENDIMENTO",
              .Numeracao = "ASSUNTO ATENDIMENTO",
              .CampoChave = "Codigo",
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Escopo = TEscopoEmpresa::Grupo,
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true}},
};
