#include "forms/comum/DefinicaoTela.h"

// The quality measures of every company; no code check in the form.
extern const DefinicaoTela CadMedidas{
    .Classe = "TCadMedidas",
    .Caption = "Medidas",
    .Rotina = "AbreCadMedidas",
    .Modulo = "DMCadMedidas",
    .Provedor = "dspMedidas",
    .DataSet = "cdsMedidas",
    .Barra = {.Tabela = "MEDIDAS",
              .Generator = "G_MEDIDAS",
              .Numeracao = "MEDIDAS",
              .CampoChave = "Codigo",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Codigo|Código;Descricao|Descrição;MedidoEm|Medido Em;"},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 6},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 50, .Obrigatorio = true},
               {.Campo = "MedidoEm", .Caption = "Medido em", .Tamanho = 3},
               {.Campo = "InstrumentoMedicao", .Caption = "Instrumento de Medição", .Tamanho = 50,
                .Obrigatorio = true}},
};
