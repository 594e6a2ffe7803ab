#include "forms/comum/DefinicaoTela.h"

// The key of a new row comes from the table's generator.
extern const DefinicaoTela CadSindicatos{
    .Classe = "TCadSindicatos",
    .Caption = "Cadastro de Sindicatos",
    .Rotina = "AbreCadSindicatos",
    .Modulo = "DMCadSindicatos",
    .Provedor = "dspSindicatos",
    .DataSet = "cdsSindicatos",
    .Barra = {.Tabela = "SINDICATOS",
              .Generator = "G_SINDICATOS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6,
                .MensagemCodigoExiste = "Código já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 60, .Obrigatorio = true},
               {.Campo = "Sigla", .Caption = "Sigla", .Tamanho = 20, .Obrigatorio = true}},
};
