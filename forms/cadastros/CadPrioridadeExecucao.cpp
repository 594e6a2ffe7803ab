#include "forms/comum/DefinicaoTela.h"

extern const DefinicaoTela CadPrioridadeExecucao{
    .Classe = "TCadPrioridadeExecucao",
    .Caption = "CadPrioridadeExecucao",
    .Rotina = "AbreCadPrioridadeExecucao",
    .Modulo = "DMCadPrioridadeExecucao",
    .Provedor = "dspPrioridadeExecucao",
    .DataSet = "cdsPrioridadeExecucao",
    .Barra = {.Tabela = "PRIORIDADEEXECUCAO",
              .Generator = "G_PRIORIDADEEXECUCAO",
              .CampoChave = "Nivel",
              .SelectPrimeiro = true,
              .CamposPesquisa = "Nivel|Nível;Descricao|Descrição;"},
    .Campos = {{.Campo = "Nivel", .Caption = "Nível", .Tipo = TTipoCampo::Numero, .Digitos = 3,
                .MensagemCodigoExiste = "Nível já existe"},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 60, .Obrigatorio = true}},
};
